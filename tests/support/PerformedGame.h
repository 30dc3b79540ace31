#pragma once

#include "app/drive/Performer.h"
#include "gymnast/Hands.h"
#include "scene/level/LevelData.h"
#include "support/LocalGame.h"

/// A game in this process with a performer at its controls.
class PerformedGame : public Performer {
public:
    explicit PerformedGame(Device device = Device::TouchScreen);

    LocalGame game;

    /// Lets go of everything first.
    void Open(const std::string& builtInMap);
    void Open(const LevelData& map);

    /// Throws when the swing does not get there.
    void SwingTo(float degrees, float direction = 1);
    /// Closes the body on every upswing.
    void Pump(float seconds, float sliderValue = 0.45f);

    /// The torso's turn about Z since the map was opened. A forward somersault towards +X is -360.
    float Turned() const { return turned; }

private:
    nlohmann::json Ask(const std::string& command);

    float turned = 0;
};
