/*
 * Blends both visible legs between the closed pose, measured at construction, and a fixed open
 * one, and hangs their bones on the hinges of the single physical leg. Advance moves the shared
 * `straddleValue`, and ApplyStraddlePose turns a value into bone poses and, when it has changed,
 * into a new shape for the physical leg. The left leg alone supplies the measures for that shape,
 * since the right one mirrors it.
 */
#include "gymnast/body/Straddle.h"

namespace {

constexpr float STRADDLE_VALUE_SPEED = 5;

const Quaternion StraddleThighOpen = Math::Euler(30, 0, -87.063f);
const Quaternion StraddleShinOpen = Math::Euler(151.169f, 171.325f, 72.442f);
const Quaternion StraddleFootOpen = Math::Euler(13.889f, 26.861f, -25.358f);
// Mirrors the left leg: Y becomes 180 - Y and Z changes sign. A change to one side needs the same
// change on the other.
const Quaternion StraddleThighOpenRight = Math::Euler(30, 180, 87.063f);
const Quaternion StraddleShinOpenRight = Math::Euler(151.169f, 8.675f, -72.442f);
const Quaternion StraddleFootOpenRight = Math::Euler(13.889f, 153.139f, 25.358f);

/// From the parent to the child in the parent's frame, as the skeleton was made.
Vector3 BindOffset(Bone parent, Bone child) {
    const Skeleton::BindBone& from = Skeleton::BindPose()[static_cast<size_t>(parent)];
    const Skeleton::BindBone& to = Skeleton::BindPose()[static_cast<size_t>(child)];
    return glm::inverse(from.rotation) * (to.position - from.position);
}

VisibleLeg MeasureLeg(const Bones& bones, Bone thigh, Bone shin, Bone foot, const LegPose& open) {
    const LegPose closed{bones[thigh].LocalRotation(), bones[shin].LocalRotation(), bones[foot].LocalRotation()};
    return {bones[thigh], bones[shin], bones[foot], closed, open, BindOffset(thigh, shin), BindOffset(shin, foot)};
}

/// The target, but with the current position's place along the free axis.
Vector3 PreserveAxisPosition(const Vector3& target, const Vector3& current, const Vector3& freeAxis) {
    // `freeAxis` must have length 1. With the axis along Z, target (1, 2, 0) and current (5, 5,
    // 0.3) give (1, 2, 0.3).
    return target - freeAxis * glm::dot(target - current, freeAxis);
}

/// Puts a bone on the axis of a hinge, as far to the side as `current` is.
void PlaceOnHinge(SceneObject& bone, const HingeJoint& hinge, const Vector3& current, const Quaternion& rotation) {
    bone.SetPosition(PreserveAxisPosition(hinge.WorldAnchor(), current, hinge.Body().Forward()));
    bone.SetLocalRotation(rotation);
}

}  // namespace

LegPose VisibleLeg::PoseAt(float straddleValue) const {
    return {Math::Lerp(closed.thigh, open.thigh, straddleValue), Math::Lerp(closed.shin, open.shin, straddleValue),
            Math::Lerp(closed.foot, open.foot, straddleValue)};
}

// The projections read `left`, so it must stay declared before them in the class. The foot has no
// further joint to give it an offset, so it uses the direction that its closed rotation turns onto
// the X axis.
Straddle::Straddle(const GymnastBody& body, const Bones& bones, SceneObject& legBlocker)
    : left(MeasureLeg(bones, Bone::LeftThigh, Bone::LeftShin, Bone::LeftFoot,
                      {StraddleThighOpen, StraddleShinOpen, StraddleFootOpen})),
      right(MeasureLeg(bones, Bone::RightThigh, Bone::RightShin, Bone::RightFoot,
                       {StraddleThighOpenRight, StraddleShinOpenRight, StraddleFootOpenRight})),
      body(body),
      legBlocker(legBlocker),
      legStraddleProjection(body.legHingeJoint, &body.tibiaHingeJoint, left.tibiaOffset, left.closed.thigh, Axis::Up),
      tibiaStraddleProjection(body.tibiaHingeJoint, &body.feetHingeJoint, left.feetOffset, left.closed.shin, Axis::Up),
      feetStraddleProjection(body.feetHingeJoint, nullptr, glm::inverse(left.closed.foot) * Axis::Right,
                             left.closed.foot, Axis::Right) {}

void Straddle::Advance(GymnastState& state, float dt) {
    // At 5 per second a full opening or closing takes 0.2 seconds.
    state.straddleValue = Math::MoveTowards(state.straddleValue, state.isStraddle ? 1 : 0, STRADDLE_VALUE_SPEED * dt);
}

void Straddle::ApplyStraddlePose(float value) {
    // At exactly one half the blocker stays as it was.
    if (value != 0.5f) legBlocker.SetActive(value > 0.5f);
    const LegPose leftPose = left.PoseAt(value);
    // The physical leg is reshaped only for a new value, but the visible bones are placed on every
    // call because the hinges move with the body.
    if (std::exchange(lastProjectedStraddleValue, value) != value) Reshape(leftPose);
    Place(left, leftPose);
    Place(right, right.PoseAt(value));
}

void Straddle::ClosePhysicalLeg() {
    Reshape(left.closed);
    // Lies outside the range 0 to 1, so the next ApplyStraddlePose reshapes the leg whatever its
    // value.
    lastProjectedStraddleValue = -1;
    legBlocker.SetActive(false);
}

void Straddle::Reshape(const LegPose& pose) const {
    legStraddleProjection.Apply(pose.thigh);
    tibiaStraddleProjection.Apply(pose.shin);
    feetStraddleProjection.Apply(pose.foot);
}

void Straddle::Place(const VisibleLeg& leg, const LegPose& pose) const {
    // The order runs from hip to foot: Knee reads the thigh just placed, and Ankle the shin.
    PlaceOnHinge(leg.thigh, body.legHingeJoint, leg.thigh.Position(), pose.thigh);
    PlaceOnHinge(leg.shin, body.tibiaHingeJoint, leg.Knee(), pose.shin);
    PlaceOnHinge(leg.foot, body.feetHingeJoint, leg.Ankle(), pose.foot);
}
