#pragma once

#include "engine/ui/Widgets.h"
#include "gymnast/replay/TouchData.h"

struct PlayerStores;

/// Draws a circle under each finger when the player has asked for that, and under the demonstrator's in a lesson.
/// During a replay the fingers are the recorded ones. It outlives scenes; a second one destroys its own object.
class TouchVisualizerManager final : public Component {
public:
    static constexpr int MaxTouches = std::tuple_size_v<TouchRecords>;
    static inline Ref<TouchVisualizerManager> singleton;

    explicit TouchVisualizerManager(const PlayerStores& stores) : stores(stores) {}

    const TouchRecords& CurrentTouches() const { return currentTouches; }

private:
    struct Circle {
        Ref<UiImage> image;
        bool wasActive = false;

        void Follow(const TouchData& touch);
        void Hide();
    };

    void Awake() override;
    void Update() override;

    const PlayerStores& stores;
    TouchRecords currentTouches;
    std::array<Circle, MaxTouches> circles;
};
