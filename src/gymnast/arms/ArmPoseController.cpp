/*
 * Works out where two hands go when the physics has one arm, and drives the bones there.
 * GetFreePose makes the targets, ProcessArmCollision may pull one of them back, and SolveArms and
 * SetHandGrips apply them. gripWeight carries the blend to the shins from one call to the next, so
 * GetFreePose should run once a step with that step's dt.
 */
#include "gymnast/arms/ArmPoseController.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gymnast/Tags.h"

namespace {

// Grabbing the shins.
constexpr float GripSliderThreshold = 0.45f;
constexpr float GripArmThreshold = 0.1f;
constexpr float GripTransitionSpeed = 4;
constexpr float GrabbingLegsWeight = 0.05f;
constexpr float FullGripTibiaThreshold = 0.9f;
constexpr float FullGripTibiaOffset = 0.3f;
constexpr float PartialGripTibiaOffset = 0.15f;
constexpr float ShinSideOffset = 0.23f;
constexpr float TuckPalmTurn = 80;

// In a twist the hands cross in front of the body, this far along the arm from its middle.
constexpr float BentLeftHandOffset = 0.2f;
constexpr float BentRightHandOffset = -0.1f;

constexpr float GripPoseLerpSpeed = 10;
constexpr float MaxHeadNod = 45;
constexpr float HandCollisionRadius = 0.06f;
constexpr float MinArmDistance = 0.05f;
constexpr float ShortestArmRay = 0.001f;

Vector3 InFrameOf(const SceneObject& frame, const Vector3& point) {
    return glm::inverse(frame.Rotation()) * (point - frame.Position());
}

bool WantsToGrabLegs(const GymnastState& state) {
    return state.sliderValue > GripSliderThreshold && state.armValue < GripArmThreshold && !state.isStraddle &&
           !state.isSticked && !state.twistEnabled;
}

void SetHandGrip(const ArmBones& arm, float grip, float dt) {
    // Closing from 0 to 1 turns the left hand from (-20, -120, -40) to (20, -70, -40) and the
    // right from (10, -110, 40) to (-30, -60, 40).
    const Quaternion curl = arm.isLeft ? Math::Euler(40 * grip - 20, 50 * grip - 120, -40)
                                       : Math::Euler(10 - 40 * grip, 50 * grip - 110, 40);
    arm.grip.SetLocalRotation(Math::Lerp(arm.grip.LocalRotation(), curl, GripPoseLerpSpeed * dt));
}

}  // namespace

// Members are built in the order of their declaration, so left and right must stay declared before
// armIkSolver and the default hand positions, which measure them.
ArmPoseController::ArmPoseController(const Bones& bones, const SceneObject& armTransform)
    : left{bones[Bone::LeftShoulder], bones[Bone::LeftElbow], bones[Bone::LeftHand], bones[Bone::LeftGrip], true},
      right{bones[Bone::RightShoulder], bones[Bone::RightElbow], bones[Bone::RightHand], bones[Bone::RightGrip], false},
      head(bones[Bone::Head]),
      armTransform(armTransform),
      armIkSolver(armTransform, left),
      defaultLeftHandPosition(InFrameOf(armTransform, left.GripPoint())),
      defaultRightHandPosition(InFrameOf(armTransform, right.GripPoint())) {}

bool ArmPoseController::IsGrabbingLegs() const {
    // Stays true while the hands come away, until the weight is down to the threshold.
    return gripWeight > GrabbingLegsWeight;
}

HandTargets ArmPoseController::GetFreePose(const SceneObject& torso, const SceneObject& tibia,
                                           const GymnastState& state, float dt) {
    const float wanted = WantsToGrabLegs(state) ? 1 : 0;
    // At 4 a second the hands take a quarter of a second each way, whatever the step length;
    // SmoothStep then eases both ends.
    gripWeight = Math::MoveTowards(gripWeight, wanted, GripTransitionSpeed * dt);
    const float onShins = Math::SmoothStep(gripWeight);

    const Quaternion frame = (state.twistEnabled ? TwistFrame(torso) : Quaternion()) * armTransform.Rotation();
    const Vector3 across = armTransform.Forward();
    // Follows the wish rather than the eased weight: 40 degrees at a slider of 0.7, 80 from 0.95,
    // and 0 as soon as the grab is no longer wanted.
    const float palmTurn = wanted * TuckPalmTurn * Math::Clamp01(2 * (state.sliderValue - GripSliderThreshold));
    const Vector3 palm = Math::AngleAxis(palmTurn, across) * frame * Axis::Right;
    const float upShin = state.sliderValue > FullGripTibiaThreshold ? FullGripTibiaOffset : PartialGripTibiaOffset;

    const auto target = [&](const ArmBones& arm, const Vector3& stretched, float bentOffset) {
        // Fully bent, the left hand lies at 0.2 and the right at -0.1 along the arm's axis, so
        // they end up 0.3 apart.
        const Vector3 rest =
            armTransform.Position() + frame * Math::Lerp(stretched, Axis::Up * bentOffset, state.armBentValue);
        const Vector3 shin = tibia.Position() + upShin * tibia.Up() + arm.Side() * ShinSideOffset * across;
        return HandTarget{Math::Lerp(rest, shin, onShins), SlerpVector(palm, -arm.Side() * across, onShins), onShins};
    };
    return {target(left, defaultLeftHandPosition, BentLeftHandOffset),
            target(right, defaultRightHandPosition, BentRightHandOffset)};
}

/// Turns the arm in line with the torso, up or down, whichever is nearer.
Quaternion ArmPoseController::TwistFrame(const SceneObject& torso) const {
    const Vector3 arm = armTransform.Up();
    const Vector3 line = torso.Up() * Math::Sign(glm::dot(arm, torso.Up()));
    return Math::AngleAxis(Math::SignedAngle(arm, line, torso.Forward()), torso.Forward());
}

const Collider* ArmPoseController::ProcessArmCollision(const ArmBones& arm, LayerMask surfaces, HandTarget& target) {
    const Vector3 shoulder = arm.shoulder.Position();
    const float length = glm::distance(shoulder, target.position);
    if (length < ShortestArmRay) return nullptr;

    const Ray ray{shoulder, (target.position - shoulder) / length};
    // The ray runs past the target by the hand's radius, so that a surface just behind the target
    // counts too.
    const auto hit = Physics::Raycast(ray, length + HandCollisionRadius, surfaces, Physics::Triggers::Ignore);
    // A hit on the gymnast counts as no surface, and the target stays as it was.
    if (!hit || hit->collider->Object().tag == Tags::Player) return nullptr;

    // A wall at 0.5 stops the hand at 0.44; one nearer than 0.11 leaves it at 0.05, still in front
    // of the shoulder.
    target.position = ray.PointAt(std::max(std::min(hit->distance - HandCollisionRadius, length), MinArmDistance));
    target.direction = -hit->normal;
    target.mirrorHandRoll = true;
    return hit->collider;
}

void ArmPoseController::SolveArms(const HandTargets& targets, float leftLerpValue, float rightLerpValue) const {
    armIkSolver.Solve(left, targets.left, leftLerpValue);
    armIkSolver.Solve(right, targets.right, rightLerpValue);
}

void ArmPoseController::SetHandGrips(const HandTargets& targets, float dt) const {
    SetHandGrip(left, targets.left.grip, dt);
    SetHandGrip(right, targets.right.grip, dt);
}

void ArmPoseController::SetDefaultHeadPose(float sliderValue, float armValue, float dt) const {
    // With an arm value of 0 the nod begins at a slider of about 0.13 and reaches 45 degrees at
    // 0.8; an arm value of 0.5 halves it.
    const float nod = (1 - armValue) * Math::Clamp01(1.5f * sliderValue - 0.2f) * MaxHeadNod;
    head.SetLocalRotation(Math::Lerp(head.LocalRotation(), Math::Euler(nod, 90, 0), dt));
}
