#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <functional>
#include <optional>

#include "gymnast/GameSceneController.h"

class GymnastBody;
class Hands;

/// Plays the gymnast as a person would: through the driver, a physics step to a frame, with thumbs that need time to
/// move. The shaping thumb takes a quarter of a second for its full travel.
class Performer {
public:
    enum class Device { TouchScreen, MouseAndKeys };

    /// Executes a command of the `Driver` and gives its answer.
    using Commands = std::function<nlohmann::json(const std::string&)>;

    explicit Performer(Commands commands, Device device = Device::TouchScreen)
        : commands(std::move(commands)), device(device) {}

    /// Called after every step.
    std::function<void()> watch;

    static Hands& Gymnast();
    static const GymnastBody& Body();
    /// The torso's place around the hands: 0 hanging, 90 level on the side that the hanging gymnast faces, 180 in a
    /// handstand.
    static float SwingAngle();
    /// Where in the right half, in fractions of the screen, a finger gives these control values.
    static Vector2 PlaceFor(float sliderValue, float armValue = 0);

    // These begin an input and return at once.

    void Shape(float sliderValue, float armValue = 0) { shapeGoal = {sliderValue, armValue}; }
    void HoldRelease(bool isDown);
    void HoldStraddle(bool isDown);
    /// On the pommel horse. The drag is in screen heights; keys give only its direction. Empty lifts the thumb.
    void Drag(Side thumb, const std::optional<Vector2>& drag);

    // These take the steps that they need.

    void TapRelease();
    void LockShoulders();
    void DoubleTap(Side thumb);
    void Restart();
    /// Anywhere that is no button.
    void TapScene();
    /// Lets go of everything, and waits until the next touch is no double tap.
    void LiftAll();

    /// Throws when the driver refuses the command.
    void Run(const std::string& command);
    void Step(float seconds = 0.02f);
    /// False when the time runs out first.
    bool StepUntil(const std::function<bool()>& condition, float seconds = 8);
    /// Makes a condition that holds once the swing has passed that angle forwards, or with -1 backwards.
    static std::function<bool()> SwingPasses(float degrees, float direction = 1);

private:
    enum Finger { Shaping = 1, Releasing, Straddling, LeftThumb, RightThumb, Tapping };

    struct Thumb {
        std::optional<Vector2> goal;
        Vector2 drag;
    };

    void Touch(Finger finger, const std::optional<Vector2>& place);
    void Key(std::string_view key, bool isDown);
    void Tap(Finger finger, const Vector2& place);
    void MoveThumbs();

    Commands commands;
    Device device;
    std::optional<Vector2> shapeGoal;
    Vector2 shape;
    std::array<Thumb, 2> thumbs;
    std::array<bool, Tapping + 1> isFingerDown{};
};
