/*
 * Drives a russian by advancing the travel's progress and turning the body's axis to match. Each
 * phase latches a start axis, a start value and a sweep, from which the axis is computed afresh
 * for the present `pommelValue`. An empty `pommelGripTarget` tells `Advance` that a new travel has
 * begun, so it must be cleared between travels. On one handle, the leading phase also latches an
 * arc for the hand.
 */
#include "gymnast/pommel/RussianTurn.h"

#include "gymnast/pommel/Pommel.h"

using namespace PlanView;

namespace {

constexpr float russianQuarterSweep = 90;
constexpr float russianHalfSweep = 180;

}  // namespace

bool RussianTurn::CanStartRussian(const PommelStance& stance) {
    return !Pommel::IsOnHandle(stance.Anchored()) || Pommel::IsSameHandle(stance.pommelLeft, stance.pommelRight);
}

RussianTurn::RussianTurn(IPommel& pommel, PommelStance& stance) : pommel(pommel), stance(stance) {
    BeginPhase();
}

void RussianTurn::Advance(float dt) {
    if (!stance.pommelGripTarget) BeginPhase();
    TurnBody();
    // Until the hand starts to reach, the thumb may still steer it to another spot.
    if (!isRussianCarry && !russianAnchorTarget && stance.pommelValue <= PommelTuning::GripAimStart) {
        // Banks what has been turned, so that the new latch asks only for the rest. With a sweep
        // of 90 and a quarter of it done, 22.5 are banked and the same landing leaves 67.5.
        russianAnchoredSweep += PhaseProgress() * russianSweep;
        LatchRussianPhase();
    }

    const float sweep = std::max<float>(PommelTuning::RussianMinSweep, std::abs(russianSweep));
    // The factor (1 - start) keeps a new latch from changing the pace: 0.75 * 90 / 67.5 is 1, just
    // like 1 * 90 / 90 before it.
    const float speed =
        PommelTuning::HandSpeed * PommelTuning::RussianSpeed * (1 - russianStartValue) * russianQuarterSweep / sweep;
    const float time = russianRemainingTime + dt;
    // A phase that was latched at its very end has no speed, and nothing left to do.
    const float needed = speed > 0 ? (1 - stance.pommelValue) / speed : 0;
    stance.pommelValue = time >= needed ? 1 : stance.pommelValue + time * speed;
    // Time beyond the landing goes to the next phase, so the turn does not stall for part of a
    // step.
    russianRemainingTime = std::max(time - needed, 0.0f);
    TurnBody();
}

bool RussianTurn::CountPlacement() {
    // `SlideAnchor` only approaches the target, so the rest is made up here, while this hand is
    // still the anchored one.
    if (russianAnchorTarget) stance.Anchored() = *russianAnchorTarget;
    russianAnchorTarget.reset();
    return ++russianPlacements % 2 == 0;
}

void RussianTurn::SlideAnchor(float dt) {
    if (!russianAnchorTarget) return;
    const float share = Math::SmoothingFactor(PommelTuning::RussianAnchorSlideRate, dt);
    stance.Anchored() = Math::Lerp(stance.Anchored(), *russianAnchorTarget, share);
}

void RussianTurn::GuideHand() {
    if (!isSameHandleRussian || !stance.pommelGripTarget) return;
    stance.Traveling() = russianAnchorTarget ? GetRussianArcPosition()
                                             : pommel.EnforceSeparation(*stance.pommelGripTarget, stance.Anchored(),
                                                                        PommelTuning::MinHandGap);
}

void RussianTurn::BeginPhase() {
    russianAnchoredSweep = 0;
    russianPhaseAxis = stance.HandAxis();
    russianPhaseBodyAxis = stance.pommelOtherDirection;
    LatchRussianPhase();
}

void RussianTurn::LatchRussianPhase() {
    russianAnchorTarget.reset();
    if (stance.IsLeadingPhase()) {
        isSameHandleRussian = Pommel::IsSameHandle(stance.Traveling(), stance.Anchored());
        if (isSameHandleRussian) russianAnchorTarget = Pommel::GetHandleCenter(stance.Anchored());
    }
    isRussianCarry = isSameHandleRussian && !stance.IsLeadingPhase();
    if (isRussianCarry) stance.pommelGripTarget = stance.Traveling();

    russianSweep = (isRussianCarry ? russianCarrySweep : ChooseLanding()) - russianAnchoredSweep;
    russianStartAxis = stance.pommelOtherDirection;
    russianStartValue = stance.pommelValue;
}

/// Returns the turn that the body makes in this phase.
float RussianTurn::ChooseLanding() {
    HandTravel travel = stance.Travel(russianPhaseAxis, -stance.direction);
    travel.anchorHand = russianAnchorTarget.value_or(travel.anchorHand);
    const float minSweep = russianAnchorTarget ? russianHalfSweep : russianQuarterSweep;
    const IPommel::SweptGrip landing = pommel.GetSweptGripTarget(travel, minSweep, russianHalfSweep);

    stance.pommelGripTarget = landing.position;
    russianCarrySweep = russianAnchorTarget ? landing.sweep * PommelTuning::RussianCarryShare : 0;
    if (russianAnchorTarget) LatchRussianArc(landing.sweep);
    // The first term closes the gap between body and hands. With a gap of 10, a sweep of 180 and a
    // share of 0.5, the body turns 10 + 180 - 90 = 100 degrees now and 90 in the trailing phase.
    return Turn(russianPhaseBodyAxis, russianPhaseAxis) + landing.sweep - russianCarrySweep;
}

void RussianTurn::LatchRussianArc(float totalSweep) {
    russianArcStartOffset = stance.Traveling() - *russianAnchorTarget;
    russianArcTargetOffset = *stance.pommelGripTarget - *russianAnchorTarget;
    // A hand right over the pivot has no heading, so it is taken to start opposite its landing.
    if (IsShort(russianArcStartOffset)) {
        russianArcStartOffset = Axis::Up * russianArcStartOffset.y - Flatten(russianArcTargetOffset);
    }
    russianArcAngle = Turn(Flatten(russianArcStartOffset), Flatten(russianArcTargetOffset));
    // Goes the long way round if the short one is against the sweep: -170 becomes 190 for a sweep
    // of 180.
    if (russianArcAngle * totalSweep < 0) russianArcAngle += 360 * Math::Sign(totalSweep);
}

Vector3 RussianTurn::GetRussianArcPosition() const {
    const float t = PhaseProgress();
    const Vector3& from = russianArcStartOffset;
    const Vector3& to = russianArcTargetOffset;
    // Radius, angle and height are blended separately, since a straight line to a spot half way
    // round would run through the pivot hand.
    const float radius =
        std::max<float>(PommelTuning::MinHandGap, Math::Lerp(glm::length(Flatten(from)), glm::length(Flatten(to)), t));
    const Vector3 offset = Turned(Heading(from), t * russianArcAngle) * radius + Axis::Up * Math::Lerp(from.y, to.y, t);
    return pommel.ClampHandPosition(*russianAnchorTarget + offset);
}

float RussianTurn::PhaseProgress() const {
    return Math::InverseLerp(russianStartValue, 1, stance.pommelValue);
}

void RussianTurn::TurnBody() {
    stance.SetBodyAxis(Turned(russianStartAxis, PhaseProgress() * russianSweep));
}
