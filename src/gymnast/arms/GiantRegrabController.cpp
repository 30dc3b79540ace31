/*
 * Runs a grip change as one timeline per hand. Tick starts both at once but gives the second hand
 * a negative time, so that it still holds while the first one moves. GetHandPose changes nothing;
 * it turns the timelines into a pose, so Tick has to run each step for the hands to advance.
 */
#include "gymnast/arms/GiantRegrabController.h"

namespace {

constexpr float SwitchSweep = 1;  // Half turns.
constexpr float MinSwitchDuration = 0.12f;
constexpr float SecondHandDelayRatio = 0.67f;
constexpr float RetractDistance = 0.06f;
constexpr float ReleasedGrip = 0.35f;
constexpr float MinSpinForTurn = 0.05f;
constexpr float SignHoldTime = 0.1f;
constexpr float SweepSideDeadzone = 0.05f;

}  // namespace

void GiantRegrabController::Reset(bool front) {
    left = right = {front, front, 0};
    reversedFor = 0;
    activeDuration = MaxSwitchDuration;
}

void GiantRegrabController::Tick(bool desiredFront, float barSpin, float dt) {
    UpdateTurnSign(barSpin, dt);
    // Outside a change both hands are on the same side, so the left speaks for both. A wish that
    // comes during a change waits until both have finished.
    if (!IsSwitching() && desiredFront != left.front) {
        left.targetFront = right.targetFront = desiredFront;
        // The time for one radian, held between 0.12 and 0.3 seconds: a spin of 5 gives 0.2, and
        // the second hand starts 0.134 later. Clamping the spin keeps a still bar from dividing by
        // zero.
        activeDuration = 1 / std::clamp(std::abs(barSpin), 1 / MaxSwitchDuration, 1 / MinSwitchDuration);
        (leadWithLeft ? left : right).time = 0;
        (leadWithLeft ? right : left).time = -SecondHandDelayRatio * activeDuration;
    }
    Advance(left, dt);
    Advance(right, dt);
}

void GiantRegrabController::UpdateTurnSign(float barSpin, float dt) {
    const bool isReversed = std::abs(barSpin) >= MinSpinForTurn && Math::Sign(barSpin) != turnSign;
    reversedFor = isReversed ? reversedFor + dt : 0;
    // The count goes on during a change, but the sign waits for its end, so that a moving palm
    // doesn't reverse its turn.
    if (reversedFor < SignHoldTime || IsSwitching()) return;
    turnSign = -turnSign;
    reversedFor = 0;
}

void GiantRegrabController::Advance(HandState& hand, float dt) const {
    if (!hand.IsSwitching()) return;
    hand.time += dt;
    if (hand.time >= activeDuration) hand = {hand.targetFront, hand.targetFront, 0};
}

HandTarget GiantRegrabController::GetHandPose(bool isLeft, const BarHoldPose& frontPose, const BarHoldPose& backPose,
                                              const Vector3& barAxis, const Vector3& retractDirection) const {
    const HandState& hand = isLeft ? left : right;
    const BarHoldPose& from = hand.front ? frontPose : backPose;
    const BarHoldPose& to = hand.targetFront ? frontPose : backPose;
    // A waiting hand's negative time clamps to 0, which leaves it closed at its old place.
    const float progress = hand.IsSwitching() ? Math::Clamp01(hand.time / activeDuration) : 0;
    const float eased = Math::SmoothStep(progress);
    const float lift = std::sin(Math::Pi * progress);

    const float sweep = SweepSign(from.direction, barAxis, retractDirection) * 180 * SwitchSweep;
    // The palm turns half round from its old direction instead of blending to the new one, so the
    // two poses must face opposite ways to join up. Halfway, the hand is lifted by 0.06 and the
    // grip is 0.35.
    return {.position = Math::Lerp(from.position, to.position, eased) + retractDirection * RetractDistance * lift,
            .direction = Math::AngleAxis(sweep * eased, barAxis) * from.direction,
            .grip = Math::Lerp(1, ReleasedGrip, lift)};
}

/// The way round in which the palm passes the bar's far side from the body.
float GiantRegrabController::SweepSign(const Vector3& fromDirection, const Vector3& barAxis,
                                       const Vector3& retractDirection) const {
    const float side = glm::dot(glm::cross(fromDirection, Math::Normalized(barAxis)), retractDirection);
    return std::abs(side) < SweepSideDeadzone ? turnSign : Math::Sign(side);
}
