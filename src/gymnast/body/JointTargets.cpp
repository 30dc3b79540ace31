/*
 * Turns the player's slider and arm input into target angles for the shoulder, hip, knee and ankle
 * springs. MeasureArmAngle tracks the real shoulder angle, around which Shoulder limits its
 * target. UpdateHolding and UpdateFlight set shoulder and ankle for a held or a free body, with
 * balancing and spin damping added while holding; UpdateLegs sets hip and knee.
 */
#include "gymnast/body/JointTargets.h"

using Math::Clamp01;
using Math::InverseLerp;
using Math::Lerp;

namespace {

constexpr float GRABBED_SHOULDER_MIN_ANGLE = -90;
constexpr float GRABBED_SHOULDER_MAX_ARM_ANGLE = 230;
constexpr float GRABBED_SHOULDER_MAX_LOCK_ANGLE = 160;
/// A target further from the arm than this would make the spring pull the wrong way round.
constexpr float GRABBED_MAX_SPRING_DEFLECTION = 85;

constexpr float FreeShoulderMinAngle = -110;
constexpr float ARM_DEFAULT_FREE_ANGLE_RANGE = 190;
constexpr float ARM_LOCKED_FREE_ANGLE_RANGE = 250;

// The arm's spin on an apparatus, in radians a second.
constexpr float GRABBED_MAX_ANGULAR_VELOCITY_FREE = 26;
constexpr float GRABBED_MAX_ANGULAR_VELOCITY_PULLED = 18;
constexpr float GRABBED_MAX_ANGULAR_VELOCITY_LOCKED = 12;
constexpr float GRABBED_TUCK_RADIUS_MIN = 0.35f;
constexpr float GRABBED_TUCK_RADIUS_MAX = 0.95f;
constexpr float GRABBED_ANGULAR_SOFT_KNEE = 0.75f;
constexpr float GRABBED_ANGULAR_DAMPING_RATE = 2;
constexpr float GRABBED_ANGULAR_EXCESS_GAIN = 1.5f;

// The handstand on an apparatus.
constexpr float BalanceMaxLean = 0.8f;
constexpr float BalanceTorsoGain = 6;
constexpr float BalanceBarGain = 10;
constexpr float BalanceRingsUprightGain = 4;

constexpr float FeetLevelingDistance = 1.5f;
constexpr float ArmStraighteningDistance = 1;
constexpr float ArmBendSpeed = 5;

float ShoulderWhileHolding(const GymnastState& state) {
    const float farthest = state.isLockingShoulders ? GRABBED_SHOULDER_MAX_LOCK_ANGLE : GRABBED_SHOULDER_MAX_ARM_ANGLE;
    const float fromSlider = Lerp(GRABBED_SHOULDER_MIN_ANGLE, 0, InverseLerp(0.2f, 0.4f, state.sliderValue));
    // The input that opens the shoulder further wins. Half arm input gives 70, or 35 with locked
    // shoulders; a slider at 0.3 gives -45.
    return std::max(fromSlider, Lerp(GRABBED_SHOULDER_MIN_ANGLE, farthest, state.armValue));
}

float ShoulderInFlight(const GymnastState& state) {
    const float slider = state.sliderValue;
    const float range = state.isLockingShoulders ? ARM_LOCKED_FREE_ANGLE_RANGE : ARM_DEFAULT_FREE_ANGLE_RANGE;
    const float fromArm = FreeShoulderMinAngle + state.armValue * range - 180 * InverseLerp(0.1f, 1, slider);
    const float fromSlider = slider < 0.4f ? Lerp(FreeShoulderMinAngle, 70, InverseLerp(0.2f, 0.4f, slider))
                                           : Lerp(70, 40, InverseLerp(0.4f, 0.6f, slider));
    // With full arm input and a slider at 0.55, the arm side gives -10, or 50 when locked, and the
    // slider side 47.5. The slider decides in the first case and the arm in the second.
    return std::max(fromArm, fromSlider);
}

/// Steers the torso over the grip, and a grip that can move under the torso.
void BalanceHandstand(const GymnastBody& body, const Vector3& grip) {
    const Vector3 offset = body.torso.Position() - grip;
    if (body.arm.Up().y >= 0 || std::abs(Math::Normalized(offset).x) >= BalanceMaxLean) return;

    const auto setVelocityX = [](Rigidbody& part, float x) {
        part.SetVelocity({x, part.Velocity().y, part.Velocity().z});
    };
    // The root keeps the pull firm near the middle: an offset of 0.04 gives a speed of 1.2, and
    // 0.25 gives 3. The sideways velocity is replaced, not added to.
    setVelocityX(body.torso, -BalanceTorsoGain * Math::Sign(offset.x) * std::sqrt(std::abs(offset.x)));
    for (Rigidbody* part : std::span(body.chain).subspan(1)) part->SetAngularVelocity(part->AngularVelocity() / 2.0f);

    Rigidbody& held = *body.armHingeJoint.ConnectedBody();
    const Vector3 forward = held.Forward();
    setVelocityX(held, BalanceBarGain * offset.x - (forward.y <= 0 ? BalanceRingsUprightGain * forward.x : 0));
}

float SpinLimit(const GymnastState& state, float torsoRadius) {
    if (state.isLockingShoulders) return GRABBED_MAX_ANGULAR_VELOCITY_LOCKED;
    // Tucking lowers the limit: 26 with the torso 0.95 from the grip, 22 at 0.65 and 18 at 0.35.
    const float pulledIn = 1 - InverseLerp(GRABBED_TUCK_RADIUS_MIN, GRABBED_TUCK_RADIUS_MAX, torsoRadius);
    return Lerp(GRABBED_MAX_ANGULAR_VELOCITY_FREE, GRABBED_MAX_ANGULAR_VELOCITY_PULLED, Math::SmoothStep(pulledIn));
}

void SoftenArmSpin(Rigidbody& arm, float limit, float armValue, float dt) {
    const float speed = glm::length(arm.AngularVelocity());
    // Damping begins at three quarters of the limit: at 22.75 of 26 the strength is 0.5 with full
    // arm input, and without arm input it is 0. The early return also covers an arm at rest, since
    // its speed is a divisor below.
    const float strength = InverseLerp(GRABBED_ANGULAR_SOFT_KNEE, 1, speed / limit) * Clamp01(armValue);
    if (strength <= 0) return;
    const float excess = std::max(speed / limit - 1, 0.0f);
    const float rate = GRABBED_ANGULAR_DAMPING_RATE * strength * (1 + GRABBED_ANGULAR_EXCESS_GAIN * excess);
    const float softened = Lerp(speed, GRABBED_ANGULAR_SOFT_KNEE * limit, Math::SmoothingFactor(rate, dt));
    arm.SetAngularVelocity(arm.AngularVelocity() * (softened / speed));
}

float AnkleInFlight(const GymnastBody& body, const GymnastState& state, Surroundings& surroundings) {
    if (state.isSticked) return 30 * state.sliderValue * state.sliderValue;
    const bool expectsLanding =
        !state.hadGroundHandstandLocked && surroundings.IsSurfaceNear(body.feet.Position(), FeetLevelingDistance);
    return expectsLanding ? 0 : JointTargets::POINT_FEET_ANGLE;
}

}  // namespace

float JointTargets::Shoulder(const GymnastState& state) {
    const float wanted = state.IsGrabbed() ? ShoulderWhileHolding(state) : ShoulderInFlight(state);
    // Clamped before wrapping, because armAngleValue is continuous and can pass a half turn: with
    // the arm at 200, a wanted 230 is within reach and becomes -130.
    return Math::WrapAngle(std::clamp(wanted, state.armAngleValue - GRABBED_MAX_SPRING_DEFLECTION,
                                      state.armAngleValue + GRABBED_MAX_SPRING_DEFLECTION));
}

float JointTargets::Hip(const GymnastState& state) {
    const float slider = state.sliderValue;
    if (state.isSticked) return 120 * slider;

    const float armInFlight = state.IsGrabbed() ? 0 : state.armValue;
    if (slider < 0.3f) return Lerp(-10 - 20 * armInFlight, 0, InverseLerp(0.1f, 0.2f, slider));
    const float pike =
        slider < 0.6f ? Lerp(0, 155, InverseLerp(0.35f, 0.6f, slider)) : Lerp(155, 145, InverseLerp(0.6f, 1, slider));
    // Arm input in flight opens the pike by up to half, so 155 becomes 77.5; on an apparatus the
    // pike is kept in full.
    return pike * (1 - std::min(armInFlight, 0.5f));
}

float JointTargets::Knee(const GymnastState& state) {
    if (state.isSticked) return -120 * state.sliderValue;
    return -130 * InverseLerp(0.6f, 1, state.sliderValue) * (1 - state.straddleValue);
}

void JointTargets::MeasureArmAngle(const GymnastBody& body, GymnastState& state) {
    const Vector3 arm = body.arm.Up();
    const float angle = Math::Angle(body.torso.Right(), arm) * (glm::dot(body.torso.Up(), arm) <= 0 ? 1.0f : -1.0f);
    // Adds the shortest turn to the last value, so that the angle runs on past a half turn: 170
    // followed by a measured -175 becomes 185.
    state.armAngleValue += Math::WrapAngle(angle - state.armAngleValue);
}

void JointTargets::UpdateHolding(const GymnastBody& body, GymnastState& state, float dt) {
    const Vector3 grip = state.lastBarTransform->Position();
    if (state.isLockingShoulders) BalanceHandstand(body, grip);
    // Catch made the hand kinematic, so it has to be carried along with a moving grip at each
    // step.
    body.hand.SetPosition(grip);
    SoftenArmSpin(body.arm, SpinLimit(state, glm::distance(body.torso.Position(), grip)), state.armValue, dt);
    body.SetTarget(body.torsoHingeJoint, Shoulder(state));
    body.SetTarget(body.feetHingeJoint, POINT_FEET_ANGLE);
    state.armBentValue = 0;
}

void JointTargets::UpdateFlight(const GymnastBody& body, GymnastState& state, Surroundings& surroundings, float dt) {
    body.SetTarget(body.torsoHingeJoint, Shoulder(state));
    body.SetTarget(body.feetHingeJoint, AnkleInFlight(body, state, surroundings));

    if (state.twistEnabled && !surroundings.IsSurfaceNear(body.hand.Position(), ArmStraighteningDistance)) {
        const float goal = InverseLerp(-0.1f, 0.5f, state.sliderValue);
        // Bends at 5 a second up to a goal set by the slider, such as 0.5 at 0.2. When the slider
        // drops, the value falls to the new goal at once.
        state.armBentValue = std::min(state.armBentValue + ArmBendSpeed * dt, goal);
    } else {
        state.armBentValue = std::max(state.armBentValue - ArmBendSpeed * dt, 0.0f);
    }
}

void JointTargets::UpdateLegs(const GymnastBody& body, const GymnastState& state) {
    body.SetTarget(body.legHingeJoint, Hip(state));
    // Moves the knee's limits along with its spring, while the hip gets only a spring target.
    body.SetKneeTarget(Knee(state));
}
