#pragma once

#include "gymnast/GymnastState.h"
#include "gymnast/arms/GiantRegrabController.h"
#include "gymnast/body/GymnastBody.h"

/// Where the visible hands sit on the apparatus that is held.
class HoldPoses {
public:
    HoldPoses(const GymnastBody& body, const GymnastState& state) : body(body), state(state) {}

    void SetLeadHand(bool leadWithLeft) { giantRegrab.SetLeadHand(leadWithLeft); }

    /// Takes the grip side that suits the swing, at a catch.
    void ChooseHold();

    HandTargets GetGrabbedArmPose(float dt);

private:
    HandTargets GetBendingBarArmPose(float dt);
    HandTargets GetRingsArmPose() const;
    HandTargets GetFixedBarArmPose() const;

    void UpdateHandsHold(float barSpin);
    BarHoldPose GetBarHoldPose(bool front) const;
    /// The whole body's angular velocity around the bar, in radians a second.
    float GetBarOrbitSpin() const;

    const GymnastBody& body;
    const GymnastState& state;
    GiantRegrabController giantRegrab;
    bool isFrontGiantHold = true;
};
