/*
 * Poses one arm from shoulder to hand in a single pass. Solve blends from the bones' present pose
 * towards the target, so repeated calls with a small lerpValue approach it gradually. It aims the
 * hand bone rather than the grip point, lets UpperArm find the elbow, and turns the hand last,
 * since that reads the elbow's new axis.
 */
#include "gymnast/arms/ArmIkSolver.h"

using glm::cross;
using glm::dot;

namespace {

constexpr float MaxReachPadding = 0.001f;
constexpr float HandOffsetDistance = 0.1f;
constexpr float FlipDirectionThreshold = -0.8f;
constexpr float FlipDirectionCorrection = 0.2f;
constexpr float ShoulderDirectionWeight = 0.4f;
constexpr float HandRotationDegrees = 135;

/// From the grip point to the hand bone.
Vector3 GetHandOffset(const ArmBones& arm) {
    return HandOffsetDistance * (arm.Side() * arm.hand.Up() - arm.hand.Forward());
}

/// A direction nearly opposite to the present one is nudged aside, so that the hand always turns the same way round.
Vector3 GuardAgainstFlip(const ArmBones& arm, const Vector3& direction, const Vector3& side) {
    // A cosine of -0.8 is about 143 degrees away from the present right axis of the hand or the
    // shoulder.
    const float agreement = std::min(dot(direction, arm.hand.Right()), dot(direction, arm.shoulder.Right()));
    return agreement < FlipDirectionThreshold ? Math::Normalized(direction - FlipDirectionCorrection * side)
                                              : direction;
}

/// Points a bone along `way` with its right axis towards `palm`.
Quaternion Along(const Vector3& way, const Vector3& palm) {
    return Math::LookRotation(way, cross(way, palm));
}

}  // namespace

Vector3 ArmBones::GripPoint() const {
    return hand.Position() - GetHandOffset(*this);
}

Vector3 SlerpVector(const Vector3& from, const Vector3& to, float t) {
    const Vector3 start = Math::Normalized(from);
    // A zero vector has no direction to turn. Otherwise, halfway from (2, 0, 0) to (0, 4, 0) is 45
    // degrees round with length 3.
    if (start == Vector3() || Math::Normalized(to) == Vector3()) return Math::Lerp(from, to, t);
    const Quaternion turn = Math::Slerp({}, Math::FromToRotation(from, to), t);
    return turn * start * Math::Lerp(glm::length(from), glm::length(to), t);
}

// The lengths are taken once from the present pose, so the arm must be stretched now; a bent one
// would shorten maxReach for good.
ArmIkSolver::ArmIkSolver(const SceneObject& armTransform, const ArmBones& arm)
    : armTransform(armTransform),
      upperLength(glm::distance(arm.shoulder.Position(), arm.elbow.Position())),
      lowerLength(glm::distance(arm.elbow.Position(), arm.hand.Position())),
      maxReach(glm::distance(arm.shoulder.Position(), arm.GripPoint()) - MaxReachPadding) {}

void ArmIkSolver::Solve(const ArmBones& arm, const HandTarget& target, float lerpValue) const {
    const Vector3 outward = arm.Side() * armTransform.Forward();
    const Vector3 side = Math::Normalized(outward + armTransform.Right());
    const Vector3 palm = SlerpVector(arm.hand.Right(), GuardAgainstFlip(arm, target.direction, side), lerpValue);

    const Vector3 shoulder = arm.shoulder.Position();
    const Vector3 goal = Math::Lerp(arm.hand.Position(), target.position + GetHandOffset(arm), lerpValue);
    const Vector3 reach = Math::ClampMagnitude(goal - shoulder, maxReach);
    const Vector3 upperArm = UpperArm(reach, side);

    const Vector3 rolled = Math::AngleAxis(target.armRoll, reach) * palm;
    // This has to come before the shoulder is turned, as it starts from the shoulder's old right
    // axis.
    const Vector3 forearmPalm = SlerpVector(arm.shoulder.Right(), rolled, ShoulderDirectionWeight);
    arm.shoulder.SetRotation(Along(upperArm, Math::ProjectOnPlane(rolled, reach)));
    arm.elbow.SetPose(shoulder + upperArm, Along(reach - upperArm, forearmPalm));

    const Vector3 fingers = target.mirrorHandRoll ? outward - armTransform.Right() : arm.elbow.Forward();
    const Vector3 across = cross(palm, fingers);
    // The hand's right axis lies along the palm's facing, so a roll about it leaves that facing
    // unchanged.
    const Quaternion roll = Math::AngleAxis(arm.Side() * HandRotationDegrees, Axis::Right);
    arm.hand.SetPose(shoulder + reach, Math::LookRotation(cross(palm, across), across) * roll);
}

Vector3 ArmIkSolver::UpperArm(const Vector3& reach, const Vector3& side) const {
    const float distance = glm::length(reach);
    // With the hand at the shoulder the arm is folded flat, and its direction is free.
    if (distance <= Math::NegligibleLength) return side * upperLength;

    const float cosine =
        (distance * distance + upperLength * upperLength - lowerLength * lowerLength) / (2 * distance * upperLength);
    // With both bones 0.3 long, a reach of 0.3 gives a cosine of 0.5 and 60 degrees at the
    // shoulder. A reach of 0.7 would give 1.17, which the clamp turns into a straight arm instead
    // of a NaN.
    const float degrees = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * Math::RadToDeg;
    const Vector3 direction = reach / distance;
    return Math::AngleAxis(degrees, cross(direction, side)) * direction * upperLength;
}
