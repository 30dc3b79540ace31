/*
 * Serves as test fixture and scene controller at once, so what the gymnast tells its controller
 * lands in the overrides below and leaves counts and lists to check. A test spawns a gymnast,
 * changes input or places, calls Step and then reads hands, State or those records. Until the
 * first spawn, hands is empty.
 */
#pragma once

#include "engine/objects/Time.h"
#include "gymnast/GameSceneController.h"
#include "gymnast/GymnastTemplate.h"
#include "gymnast/Hands.h"
#include "gymnast/Tags.h"
#include "support/StoresTest.h"
#include "support/Thumbs.h"

/// A gymnast in an empty world, under a controller that notes what it is told.
class GymnastTest : public StoresTest, public GameSceneController {
protected:
    GymnastTest() {
        current = this;
        engine.Advance(1);  // Clear of the first moments, in which every tap is the second of two.
    }

    ~GymnastTest() override {
        // Shut down while the overrides and current are still in place, since an object that calls
        // the controller as it is destroyed needs both.
        engine.Shutdown();
        current = nullptr;
    }

    /// Spawns with the hands there and runs the first step.
    void Spawn(const Vector3& position, const Quaternion& rotation = {}) {
        // Hands sits on a child, so destroying its parent removes the whole former gymnast.
        // References into the old body must not be used after this.
        if (hands) hands->Object().Parent()->Destroy();
        hands = SceneObject::Instantiate(GymnastTemplate(stores->settings), nullptr, position, rotation)
                    .GetInChildren<Hands>();
        Step();
    }

    void SpawnWeightless() {
        // Gravity stays off for later spawns too, until a test sets it again.
        Physics::SetGravity({});
        Spawn({0, 50, 0});
    }

    void SpawnOnBar() {
        SceneObject& bar = Place(Tags::Bar, {0, 10, 0});
        bar.layer = Layer::Grabbable;
        bar.Add<SphereCollider>(0.03f);
        // The hands start at the center of the bar, so the step inside Spawn already catches it.
        Spawn(bar.Position(), Math::Euler(0, 0, 90));
    }

    static SceneObject& Place(std::string_view tag, const Vector3& position) {
        SceneObject& object = SceneObject::Create("Apparatus").CreateChild("Part");
        object.tag = tag;
        object.SetPosition(position);
        return object;
    }

    void Step(float seconds = Time::Step) { engine.Advance(seconds); }
    GymnastState& State() const { return hands->state; }

    Ref<Hands> hands;
    bool isControlAllowed = true;
    int restarts = 0;
    int sticks = 0;
    std::vector<PlayerState> sounds;
    Vector3 travelingHand;
    std::array<SwipeIndicator, 2> swipes;

private:
    bool IsControlAllowed() const override { return isControlAllowed; }
    void Restart() override { ++restarts; }
    void FadeHud(bool, bool, float) override {}
    void AddRegrab(bool, const Vector3&) override {}
    void AddStick() override { ++sticks; }
    void ReplaySound(PlayerState playerState, const Vector3&) override { sounds.push_back(playerState); }
    int IndexOfBar(const SceneObject&) const override { return -1; }
    void AddFootBall(Rigidbody&) override {}
    std::span<const Ref<SceneObject>> Bars() const override { return {}; }
    std::span<const Ref<Rigidbody>> FootBalls() const override { return {}; }
    TouchRecords CurrentTouches() const override { return {}; }
    void SetCameraIsReplay(bool) override {}
    void StartPommel() override {}
    void ExitPommel() override {}
    void SetIndicator(const Vector3& position, float) override { travelingHand = position; }
    void SetSwipeIndicator(Side thumb, const SwipeIndicator& indicator) override {
        // Side is used as the index, so its values have to be 0 and 1.
        swipes[static_cast<size_t>(thumb)] = indicator;
    }
};

MATCHER_P2(IsNear, expected, tolerance, "") {
    *result_listener << "is (" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    // A NaN distance compares false, so a broken vector fails the match.
    return glm::distance(arg, expected) <= tolerance;
}
