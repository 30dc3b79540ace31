#pragma once

#include "gymnast/arms/ArmIkSolver.h"

/// A hand on a bar.
struct BarHoldPose {
    Vector3 position;
    Vector3 direction;  ///< The way that the palm faces.

    /// The other hand's place, across the swing plane.
    BarHoldPose MirroredDepth() const { return {{position.x, position.y, -position.z}, direction}; }
};

/// Changes the grip on a bar between front and back, one hand after the other, as the swing changes direction.
class GiantRegrabController {
public:
    /// Puts both hands on one side at once.
    void Reset(bool front);
    void SetLeadHand(bool withLeft) { leadWithLeft = withLeft; }
    bool IsSwitching() const { return left.IsSwitching() || right.IsSwitching(); }

    /// `barSpin` is the swing around the bar in radians a second; a faster one changes grip faster.
    void Tick(bool desiredFront, float barSpin, float dt);

    /// A changing hand opens, lifts along `retractDirection` and turns half way round the bar.
    HandTarget GetHandPose(bool isLeft, const BarHoldPose& frontPose, const BarHoldPose& backPose,
                           const Vector3& barAxis, const Vector3& retractDirection) const;

private:
    static constexpr float MaxSwitchDuration = 0.3f;

    struct HandState {
        bool front = true;
        bool targetFront = true;
        float time = 0;  ///< Into the change; negative while the hand waits for the other.

        bool IsSwitching() const { return front != targetFront; }
    };

    void UpdateTurnSign(float barSpin, float dt);
    void Advance(HandState& hand, float dt) const;
    float SweepSign(const Vector3& fromDirection, const Vector3& barAxis, const Vector3& retractDirection) const;

    HandState left;
    HandState right;
    bool leadWithLeft = true;
    float turnSign = 1;     ///< The settled direction of the swing.
    float reversedFor = 0;  ///< How long the swing has run against it.
    float activeDuration = MaxSwitchDuration;
};
