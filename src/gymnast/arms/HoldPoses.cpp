/*
 * Works out where the two visible hands sit on the apparatus and which way the palms face, from
 * the arm's frame and the held object's transform. Rings and parallel bars depend on the current
 * pose alone. Other bars also carry a grip side from step to step: ChooseHold sets it at a catch,
 * then each pose request may change it by the body's spin around the bar before the regrab
 * controller places the hands.
 */
#include "gymnast/arms/HoldPoses.h"

using glm::dot;

namespace {

// In radians a second around the bar.
constexpr float giantHoldSwitchVelocity = 1;
constexpr float giantCatchFrontBuffer = 0.5f;

constexpr float minimumGiantOrbitInertia = 0.0001f;
/// The grip changes only while the arm points down at least this steeply: in a handstand, where the hands are light.
constexpr float GripChangeArmHeight = -0.9f;
constexpr float NegligibleRadiusSquared = 0.000001f;

// From the swing plane to each hand.
constexpr float BarHandSpread = 0.3f;
constexpr float RingsHandSpread = 0.25f;
constexpr float RailsHandSpread = 0.4f;

// From the middle of what is held back to the palm.
constexpr float BarPalmOffset = 0.03f;
constexpr float RingsPalmOffset = 0.1f;
constexpr float RailsPalmOffset = 0.05f;
constexpr float RingsRise = 0.06f;

// The threshold depends on the current side, so a slow swing does not flip the grip back and
// forth: at 0.4 front stays front and back stays back. Front is lost at -1 or below, and won back
// only above 1.
bool GetDesiredGiantHold(bool currentFront, float barSpin) {
    return barSpin > (currentFront ? -giantHoldSwitchVelocity : giantHoldSwitchVelocity);
}

Vector3 MirrorDepth(const Vector3& value) {
    return {value.x, value.y, -value.z};
}

HandTargets Symmetric(const Vector3& leftPosition, const Vector3& leftDirection) {
    return {{leftPosition, leftDirection, 1}, {MirrorDepth(leftPosition), MirrorDepth(leftDirection), 1}};
}

}  // namespace

void HoldPoses::ChooseHold() {
    const float spin = GetBarOrbitSpin();
    // A slow catch, up to 0.5 either way, takes the front grip whatever the arm's attitude.
    isFrontGiantHold = std::abs(spin) <= giantCatchFrontBuffer || GetDesiredGiantHold(body.arm.Right().y <= 0, spin);
    giantRegrab.Reset(isFrontGiantHold);
}

HandTargets HoldPoses::GetGrabbedArmPose(float dt) {
    switch (state.grabState) {
        case GrabState::Rings: return GetRingsArmPose();
        case GrabState::ParallelBars: return GetFixedBarArmPose();
        default: return GetBendingBarArmPose(dt);
    }
}

HandTargets HoldPoses::GetBendingBarArmPose(float dt) {
    const float spin = GetBarOrbitSpin();
    UpdateHandsHold(spin);
    giantRegrab.Tick(isFrontGiantHold, spin, dt);

    const Vector3 barAxis = body.arm.Forward();
    Vector3 toBody = Math::ProjectOnPlane(body.arm.Position() - state.lastBarTransform->Position(), barAxis);
    // With the arm's center on the bar's axis there is no direction to normalize, so the reverse
    // of the arm's up direction is used.
    if (dot(toBody, toBody) <= NegligibleRadiusSquared) toBody = Math::ProjectOnPlane(-body.arm.Up(), barAxis);
    const Vector3 retract = Math::Normalized(toBody);

    const BarHoldPose front = GetBarHoldPose(true);
    const BarHoldPose back = GetBarHoldPose(false);
    return {giantRegrab.GetHandPose(true, front, back, barAxis, retract),
            giantRegrab.GetHandPose(false, front.MirroredDepth(), back.MirroredDepth(), barAxis, retract)};
}

HandTargets HoldPoses::GetRingsArmPose() const {
    const SceneObject& rings = *state.lastBarTransform;
    // Goes from 0 at an arm height of 0.125 to 1 at -0.125, which turns the palms downward as the
    // body comes to stand over the rings.
    const float support = Math::Clamp01(0.5f - 4 * body.arm.Up().y);
    const Vector3 palm = -support * Axis::Up - body.arm.Forward();
    const Vector3 rise = Axis::Up * RingsRise * (rings.Forward().y - 1.2f * support);
    return Symmetric(rings.Position() + rise + RingsHandSpread * body.arm.Forward() - RingsPalmOffset * palm, palm);
}

HandTargets HoldPoses::GetFixedBarArmPose() const {
    const SceneObject& rails = *state.lastBarTransform;
    const Vector3 outward = body.arm.Forward();
    // Reaches 0 at a dot product of -0.25 and 1 at 0.25, and is 0.5 when the arm is square to the
    // rails' forward direction.
    const float turnedIn = Math::Clamp01(2 * dot(body.arm.Up(), rails.Forward()) + 0.5f);
    const Vector3 palm = (1 - turnedIn) * outward + Math::Normalized(turnedIn * (0.5f * rails.Forward() - outward));
    return Symmetric(rails.Position() + RailsHandSpread * outward - RailsPalmOffset * palm, palm);
}

void HoldPoses::UpdateHandsHold(float barSpin) {
    // A switch under way is left to finish, and locked shoulders keep the side they have.
    if (giantRegrab.IsSwitching() || state.isLockingShoulders || body.arm.Up().y >= GripChangeArmHeight) return;
    isFrontGiantHold = GetDesiredGiantHold(isFrontGiantHold, barSpin);
}

BarHoldPose HoldPoses::GetBarHoldPose(bool front) const {
    const Vector3 palm = front ? body.arm.Right() : -body.arm.Right();
    return {state.lastBarTransform->Position() + BarHandSpread * body.arm.Forward() - BarPalmOffset * palm, palm};
}

float HoldPoses::GetBarOrbitSpin() const {
    const Vector3 axis = body.arm.Forward();
    const Vector3 center = state.lastBarTransform->Position();
    const Vector3 barVelocity = body.armHingeJoint.ConnectedBody()->PointVelocity(center);

    // Angular momentum over inertia, with each part taken as a point mass: a mass of 10 at radius
    // 1, moving across it at 3, gives 30 / 10 = 3. Kinematic parts are left out, and a body
    // gathered on the axis gives 0 instead of a division by almost nothing.
    float momentum = 0;
    float inertia = 0;
    for (const Rigidbody* part : body.chain) {
        if (part->IsKinematic()) continue;
        const Vector3 radius = Math::ProjectOnPlane(part->Position() - center, axis);
        momentum += part->Mass() * dot(axis, glm::cross(radius, part->Velocity() - barVelocity));
        inertia += part->Mass() * dot(radius, radius);
    }
    return inertia > minimumGiantOrbitInertia ? momentum / inertia : 0;
}
