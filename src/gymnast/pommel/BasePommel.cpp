/*
 * Chooses where a hand grips next and moves hands under a finger. Both grip searches clamp each
 * candidate, drop those that TurnTo rejects and keep the lowest score; one prefers short travel
 * and little turning, the other a turn within a given range. Steering moves a hand at a speed that
 * depends on the gap between the hands, limits how fast the line between them turns, then forces
 * the gap back into its allowed range.
 */
#include "gymnast/pommel/BasePommel.h"

#include <limits>

#include "gymnast/pommel/PlanView.h"
#include "gymnast/pommel/PommelTuning.h"

using namespace PlanView;

namespace {

constexpr float START_HAND_SPREAD = 0.5f;
constexpr float WorstScore = std::numeric_limits<float>::max();

// Shortens a step that would turn the line between the hands too far; one that turns it by twice
// the limit is halved. Hands too close together give no usable heading, so their step passes
// unchanged.
Vector3 LimitTurnRate(const Vector3& mainHand, const Vector3& otherHand, const Vector3& movement) {
    const Vector3 before = mainHand - otherHand;
    const Vector3 after = before + movement;
    if (IsShort(before) || IsShort(after)) return movement;
    const float angle = std::abs(Turn(Heading(before), Heading(after)));
    return angle > PommelTuning::MaxTurnPerStep ? movement * (PommelTuning::MaxTurnPerStep / angle) : movement;
}

}  // namespace

std::optional<float> BasePommel::TurnTo(const Vector3& spot, const HandTravel& travel) {
    // The axis runs from the left hand to the right whichever of them moves, so that it can be
    // compared with `currentAxis`.
    const Vector3 axis = travel.movingHandIsRight ? spot - travel.anchorHand : travel.anchorHand - spot;
    if (XZDistance(spot, travel.anchorHand) < travel.minLeftRightDistance || IsShort(axis)) return std::nullopt;
    // Without a current axis there is no turn to measure, and every spot counts as no turn.
    return IsShort(travel.currentAxis) ? 0 : Turn(travel.currentAxis, Heading(axis));
}

float BasePommel::Reach(const Vector3& spot, const HandTravel& travel) const {
    // Distance in grip spans. The lower bound keeps a narrow grip from inflating it.
    return glm::distance(spot, travel.movingHand) / std::max(GripSpan(), travel.minLeftRightDistance);
}

Vector3 BasePommel::GetGripTarget(const HandTravel& travel) {
    std::optional<Vector3> best;
    float bestScore = WorstScore;
    for (const Vector3& candidate : CollectGripCandidates(travel.movingHand, false)) {
        const Vector3 spot = ClampHandPosition(candidate);
        const std::optional<float> turn = TurnTo(spot, travel);
        if (!turn) continue;

        const float swing = std::abs(*turn) / 180;
        // Turning against the travel costs extra: -90 degrees with direction 1 is a swing of 0.5,
        // and that 0.5 is charged a second time with its own weight.
        const float counterTurn = *turn * travel.turnDirection < 0 ? swing * PommelTuning::GripCounterTurnWeight : 0;
        const float reach = Reach(spot, travel);
        // Reach is squared, so twice the distance costs four times as much.
        const float score =
            reach * reach * PommelTuning::GripTravelWeight + swing * PommelTuning::GripSwingWeight + counterTurn;
        // On a tie the earlier candidate stays, so the order of the candidates matters.
        if (score >= bestScore) continue;
        bestScore = score;
        best = spot;
    }
    return best ? *best : GetClosestVector(travel.movingHand, travel.anchorHand, false, travel.minLeftRightDistance);
}

IPommel::SweptGrip BasePommel::GetSweptGripTarget(const HandTravel& travel, float minSweep, float maxSweep) {
    // The answer if no candidate qualifies: the hand stays at its own clamped place with no sweep.
    SweptGrip best{ClampHandPosition(travel.movingHand), 0};
    float bestScore = WorstScore;
    for (const Vector3& candidate : CollectGripCandidates(travel.movingHand, true)) {
        const Vector3 spot = ClampHandPosition(candidate);
        const std::optional<float> turn = TurnTo(spot, travel);
        if (!turn || !IsSameGripSurface(travel.anchorHand, spot)) continue;

        float sweep = *turn * travel.turnDirection;
        // Counts the turn the long way round in the travel direction: -90 degrees with direction 1
        // becomes 270. Against a range of 90 to 180 that misses by 90, which adds 0.5 to the
        // score.
        if (sweep < 0) sweep += 360;
        const float miss = sweep < minSweep ? minSweep - sweep : std::max(0.0f, sweep - maxSweep);
        const float score = miss / 180 + Reach(spot, travel) * PommelTuning::SweptGripTravelWeight;
        if (score >= bestScore) continue;
        bestScore = score;
        best = {spot, sweep * travel.turnDirection};
    }
    return best;
}

IPommel::HandPair BasePommel::GetStartHandPositions(const Vector3& target, const Vector3& forward,
                                                    float minLeftRightDistance) const {
    const Vector3 spread = START_HAND_SPREAD * forward;
    const Vector3 left = GetClosestVector(target + spread, std::nullopt, false, minLeftRightDistance);
    // The right hand is placed second, because it must keep its distance from where the left one
    // ended up.
    return {left, GetClosestVector(target - spread, left, false, minLeftRightDistance)};
}

void BasePommel::UpdateHandPosition(Vector3& mainHand, const Vector3& otherHand, Vector2& input,
                                    const HandSteering& steering) {
    if (!steering.hasTouch) {
        // Dropping the saved factor lets the next touch start from the gap it finds, not from the
        // previous touch.
        savedSpeedFactor.at(steering.handIndex).reset();
        input = {};
        mainHand = Math::Lerp(mainHand, GetHelperPosition(mainHand, otherHand), steering.helperAmount);
        return;
    }
    const float speed = SpeedFactor(XZDistance(mainHand, otherHand), steering) * steering.speedMultiplier;
    const Vector3 movement = speed * (steering.direction * input.y + steering.otherDirection * input.x);
    mainHand = ClampHandPosition(mainHand + LimitTurnRate(mainHand, otherHand, movement));

    const float gap = XZDistance(mainHand, otherHand);
    // `minLeftRightDistance` must not exceed twice `maxReach`, or the clamp has no valid range.
    const float allowedGap = std::clamp(gap, steering.minLeftRightDistance, 2 * steering.maxReach);
    // An exact comparison works here, since the clamp returns a gap within the range unchanged.
    if (gap == allowedGap) return;
    const Vector3 away = Heading(mainHand - otherHand);
    // Hands directly above each other have no heading, so the fallback decides which way they
    // part.
    mainHand = ClampHandPosition(otherHand + (away == Vector3() ? steering.fallbackDirection : away) * allowedGap);
}

float BasePommel::SpeedFactor(float handGap, const HandSteering& steering) {
    const float openness = (handGap - steering.minLeftRightDistance) / steering.maxReach;
    const float factor = Math::Lerp(PommelTuning::ClosedHandsSpeed, 1, openness);
    std::optional<float>& saved = savedSpeedFactor.at(steering.handIndex);
    // A drop in the factor is spread over several calls, while a rise counts at once because the
    // larger value wins. With a step of 0.1, a fall from 1 to 0.4 gives 0.9, then 0.8.
    saved =
        Math::MoveTowards(saved.value_or(factor), factor, PommelTuning::ClosedHandsRecovery * steering.speedMultiplier);
    return std::max(factor, *saved);
}
