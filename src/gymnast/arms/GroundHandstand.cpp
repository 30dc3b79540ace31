/*
 * Turns contact between the hands and a plain surface into a held handstand, one step at a time.
 * Update checks the contacts, softens the first braced contact and tests the pose, then either
 * freezes the hand and balances the torso above it or ends the hold through Unlock. The lock flag
 * lives in the shared GymnastState, while each hand's landing spot is kept here until Unlock
 * clears it.
 */
#include "gymnast/arms/GroundHandstand.h"

#include "gymnast/Tags.h"

namespace {

constexpr float HANDSTAND_BALANCE_DEADZONE = 0.03f;
constexpr float HANDSTAND_BALANCE_GAIN = 7;
constexpr float HANDSTAND_BALANCE_MAX_SPEED = 2.5f;
constexpr float HANDSTAND_BALANCE_BLEND_RATE = 14;
constexpr float HANDSTAND_ANGULAR_DAMPING_RATE = 6;
constexpr float HANDSTAND_ARM_DAMPING_RATE = 14;

constexpr float MinTorsoHeight = 0.2f;
constexpr float MinInversion = 0.2f;
constexpr float MaxLean = 0.8f;
/// What a step leaves of the speed at which the torso sinks.
constexpr float SinkingShare = 0.2f;

bool IsValidHandstandSurface(const Collider* surface) {
    constexpr LayerMask Grabbable = LayerMask::Of(Layer::Grabbable, Layer::GrabbableNoPhysics);
    return surface && surface->Object().tag != Tags::Bar && !Grabbable.Contains(surface->Object().layer);
}

}  // namespace

void GroundHandstand::Hand::ApplyLatch(HandTarget& target) {
    // The first contact fixes the spot, which then stays even if contact is lost, until Unlock.
    // Only the grip value still follows the incoming target.
    if (!latched && hasContact) latched = target;
    if (latched) target = {latched->position, latched->direction, target.grip, true};
}

void GroundHandstand::Update(HandTargets& targets, const Collider* leftSurface, const Collider* rightSurface,
                             float dt) {
    left.hasContact = IsValidHandstandSurface(leftSurface);
    right.hasContact = IsValidHandstandSurface(rightSurface);
    const bool isBraced = (left.hasContact || right.hasContact) && state.isLockingShoulders;
    if (!std::exchange(hadHandCollided, isBraced) && isBraced) AbsorbImpact();

    const auto applyLatchedHands = [&] {
        left.ApplyLatch(targets.left);
        right.ApplyLatch(targets.right);
    };
    // A hold from an earlier step replaces the targets before the pose test, so that the support
    // is measured from where the hands stand. The second call, after the test, latches the hands
    // in the step that starts a hold.
    if (state.hadGroundHandstandLocked) applyLatchedHands();
    if (!isBraced || !ApplyGroundHandstandLockHelp(targets, dt)) return Unlock();
    applyLatchedHands();
    state.hadGroundHandstandLocked = true;
}

void GroundHandstand::Interrupt() {
    hadHandCollided = false;
    Unlock();
}

void GroundHandstand::AbsorbImpact() const {
    if (body.hand.GetConstraints() == Constraints::FreezeAll) return;
    body.hand.SetVelocity({});
    body.hand.SetAngularVelocity({});
    body.arm.SetVelocity({});
    for (Rigidbody* part : std::span(body.chain).subspan(2)) part->SetVelocity(part->Velocity() / 2.0f);
}

bool GroundHandstand::ApplyGroundHandstandLockHelp(const HandTargets& targets, float dt) {
    // With one hand in contact both terms are that hand's position, so the mean is that hand
    // alone; with two it is the midpoint.
    const Vector3 support = ((left.hasContact ? targets.left : targets.right).position +
                             (right.hasContact ? targets.right : targets.left).position) /
                            2.0f;
    const Vector3 offset = body.torso.Position() - support;
    const bool isInverted = body.arm.Up().y < 0 || -body.torso.Up().y > MinInversion;
    if (offset.y <= MinTorsoHeight || !isInverted || std::abs(Math::Normalized(offset).x) >= MaxLean) return false;

    body.hand.SetConstraints(Constraints::FreezeAll);
    if (body.IsWristResting()) body.PivotWristOn(body.hand);
    const float armShare = 1 - Math::Clamp01(HANDSTAND_ARM_DAMPING_RATE * dt);
    body.arm.SetVelocity(body.arm.Velocity() * armShare);
    body.arm.SetAngularVelocity(body.arm.AngularVelocity() * armShare);
    Balance(offset.x, dt);
    return true;
}

void GroundHandstand::Balance(float sideways, float dt) const {
    // An offset of 0.1 leaves an error of 0.07 and a goal of -0.49, back toward the support.
    // Beyond about 0.39 the speed stays at 2.5.
    const float error = std::max(0.0f, std::abs(sideways) - HANDSTAND_BALANCE_DEADZONE);
    const float goal = -Math::Sign(sideways) * std::min(HANDSTAND_BALANCE_GAIN * error, HANDSTAND_BALANCE_MAX_SPEED);
    Vector3 velocity = body.torso.Velocity();
    velocity.x = Math::Lerp(velocity.x, goal, HANDSTAND_BALANCE_BLEND_RATE * dt);
    if (velocity.y < 0) velocity.y *= SinkingShare;
    body.torso.SetVelocity(velocity);

    const float inversion = Math::Clamp01(-body.torso.Up().y);
    const float spinShare = 1 - Math::Clamp01(HANDSTAND_ANGULAR_DAMPING_RATE * inversion * dt);
    for (Rigidbody* part : std::span(body.chain).subspan(2)) {
        part->SetAngularVelocity(part->AngularVelocity() * spinShare);
    }
}

void GroundHandstand::Unlock() {
    // Does its work only once after a hold, so Update can call it every step.
    if (!std::exchange(state.hadGroundHandstandLocked, false)) return;
    left.latched.reset();
    right.latched.reset();
    body.hand.SetConstraints(state.twistEnabled ? Constraints::None : Constraints::FreezePositionZ);
    // Grip::Catch makes the hand kinematic and lets the arm swing freely; resting the wrist then
    // would undo the catch.
    if (!body.hand.IsKinematic()) body.RestWrist();
}
