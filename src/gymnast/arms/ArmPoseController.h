#pragma once

#include "cosmetics/builder/Skeleton.h"
#include "gymnast/GymnastState.h"
#include "gymnast/arms/ArmIkSolver.h"

class Collider;

/// The rig of the two visible arms, the fingers and the head, on top of the single physical arm.
class ArmPoseController {
public:
    /// The bones' present pose is the one that free hands return to.
    ArmPoseController(const Bones& characterTransforms, const SceneObject& armTransform);

    const ArmBones left;
    const ArmBones right;
    SceneObject& head;

    float MaxReach() const { return armIkSolver.MaxReach(); }
    bool IsGrabbingLegs() const;
    void ResetGripTransition() { gripWeight = 0; }

    /// Where empty hands go: at the end of the arm, pulled in for a twist, or on the shins in a tuck.
    HandTargets GetFreePose(const SceneObject& torso, const SceneObject& tibia, const GymnastState& state, float dt);

    /// Stops a hand short of the scenery in its way and lays it flat on it. Returns what it met.
    static const Collider* ProcessArmCollision(const ArmBones& arm, LayerMask surfaces, HandTarget& target);

    void SolveArms(const HandTargets& targets, float leftLerpValue, float rightLerpValue) const;
    void SetHandGrips(const HandTargets& targets, float dt) const;
    /// Nods the head as the body tucks.
    void SetDefaultHeadPose(float sliderValue, float armValue, float dt) const;

private:
    Quaternion TwistFrame(const SceneObject& torso) const;

    const SceneObject& armTransform;
    ArmIkSolver armIkSolver;
    // From the arm body, in its frame.
    Vector3 defaultLeftHandPosition;
    Vector3 defaultRightHandPosition;
    float gripWeight = 0;  ///< How far the hands have gone to the shins.
};
