/*
 * Each step takes targets from the hold poses or the free pose, then has the rig solve arms, head
 * and fingers. Free targets first pass through the scenery check and then the ground handstand,
 * which is given the surfaces found.
 */
#include "gymnast/arms/ArmPosing.h"

#include "gymnast/body/Surroundings.h"

namespace {

constexpr float ARM_POSE_LERP_SPEED = 10;

}  // namespace

ArmPosing::ArmPosing(GymnastBody& body, GymnastState& state, const Bones& characterTransforms)
    : armPoseController(characterTransforms, body.arm.Object()),
      holdPoses(body, state),
      groundHandstand(body, state),
      body(body),
      state(state) {}

void ArmPosing::UpdateArmPose(float dt) {
    const HandTargets targets = state.IsGrabbed() ? HoldingTargets(dt) : FreeTargets(dt);
    // With steps of 0.02 seconds a hand covers a fifth of the remaining way each time, so it
    // closes in on a moving target smoothly.
    armPoseController.SolveArms(targets, ARM_POSE_LERP_SPEED * dt, ARM_POSE_LERP_SPEED * dt);
    armPoseController.SetDefaultHeadPose(state.sliderValue, state.armValue, dt);
    armPoseController.SetHandGrips(targets, dt);
}

HandTargets ArmPosing::HoldingTargets(float dt) {
    groundHandstand.Interrupt();
    // After a release the way to the shins starts from nothing again.
    armPoseController.ResetGripTransition();
    return holdPoses.GetGrabbedArmPose(dt);
}

HandTargets ArmPosing::FreeTargets(float dt) {
    ArmPoseController& rig = armPoseController;
    HandTargets targets = rig.GetFreePose(body.torso.Object(), body.tibia.Object(), state, dt);

    const auto meet = [&](const ArmBones& arm, HandTarget& target) -> const Collider* {
        // Reads the grip weight that GetFreePose has just updated, so it has to run after it.
        if (state.twistEnabled || rig.IsGrabbingLegs()) return nullptr;
        return ArmPoseController::ProcessArmCollision(arm, Surroundings::surfaceLayerMask, target);
    };
    const Collider* leftSurface = meet(rig.left, targets.left);
    const Collider* rightSurface = meet(rig.right, targets.right);
    groundHandstand.Update(targets, leftSurface, rightSurface, dt);
    return targets;
}
