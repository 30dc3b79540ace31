#pragma once

#include "gymnast/arms/ArmPoseController.h"
#include "gymnast/arms/GroundHandstand.h"
#include "gymnast/arms/HoldPoses.h"

/// Decides each step where the two visible hands go, off the pommel horse, and has the rig put them there.
class ArmPosing {
public:
    ArmPosing(GymnastBody& body, GymnastState& state, const Bones& characterTransforms);

    ArmPoseController armPoseController;
    HoldPoses holdPoses;
    GroundHandstand groundHandstand;

    void UpdateArmPose(float dt);

private:
    HandTargets HoldingTargets(float dt);
    HandTargets FreeTargets(float dt);

    const GymnastBody& body;
    const GymnastState& state;
};
