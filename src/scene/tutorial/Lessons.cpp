/*
 * Each rule is given the hands once a frame and answers whether its lesson is passed. Rules that
 * need a memory keep it in small trackers for turned angle, unbroken time or grip. These have to
 * be advanced on every challenge frame, so they are called before any test that could cut the
 * expression short. A restart clears them through Reset.
 */
#include "scene/tutorial/Lessons.h"

#include "engine/objects/Time.h"
#include "gymnast/Hands.h"

namespace {

constexpr float FullTurn = 360;
constexpr float LeastTwist = 90;
constexpr float HoldSeconds = 1;
constexpr float ShapeSeconds = 0.5f;
/// How far from the bar, along X, a release has to carry the gymnast.
constexpr float ReleaseDistance = 2;
/// Where the end of the horse begins, along X.
constexpr float HorseEnd = 1.7f;
constexpr float StoopArmAngle = 130;
constexpr float FullArm = 0.99f;
constexpr float FullStraddle = 0.9f;
constexpr float UpsideDownCosine = 0.8f;

float SwingAngle(const Hands& hands) {
    return Math::EulerAngles(hands.Torso().Rotation()).z;
}

bool IsLockedHandstand(const Hands& hands) {
    // The cosine 0.8 allows about 37 degrees off the vertical.
    return hands.IsLockingShoulders() && -hands.Torso().Up().y > UpsideDownCosine;
}

bool HasTurnedOnce(TurnCounter& turns, const Hands& hands, bool counts) {
    turns.Follow(SwingAngle(hands), counts);
    return std::abs(turns.total) >= FullTurn;
}

}  // namespace

void TurnCounter::Follow(float angle, bool counts) {
    // From 170 to -170 the difference is -340, which wraps to 20. The sum is signed, so swinging
    // back takes away again.
    if (lastAngle && counts) total += Math::WrapAngle(angle - *lastAngle);
    // Noted even when it does not count, so the skipped stretch is not added once counting
    // resumes.
    lastAngle = angle;
}

float HoldTimer::Follow(bool isHeld) {
    return seconds = isHeld ? seconds + Time::Delta() : 0;
}

void GripHistory::Follow(const Hands& hands) {
    hasGrabbedInitially |= hands.IsGrabbed();
    hasReleased |= hasGrabbedInitially && !hands.IsGrabbed();
}

bool GiantTutorial::Validate(const Hands& hands) {
    state.Follow(SwingAngle(hands));
    // Two whole turns in the positive direction; unlike in HasTurnedOnce, the sign matters.
    return state.total >= 2 * FullTurn;
}

bool ReleaseTutorial::Validate(const Hands& hands) {
    state.Follow(hands);
    return state.hasReleased && !hands.IsGrabbed() && hands.Torso().Position().x > ReleaseDistance;
}

bool StickTutorial::Validate(const Hands& hands) {
    return HasTurnedOnce(state, hands, true) && hands.IsSticked() && hands.Torso().Position().x > 0;
}

bool RegrabTutorial::Validate(const Hands& hands) {
    state.Follow(hands);
    return state.hasReleased && hands.IsGrabbed();
}

bool TwistTutorial::Validate(const Hands& hands) {
    state.grip.Follow(hands);
    if (!state.grip.hasReleased) return false;
    if (!hands.IsGrabbed()) {
        state.twist.Follow(Math::EulerAngles(hands.Torso().Rotation()).y);
        return false;
    }
    if (std::abs(state.twist.total) >= LeastTwist) return true;
    // Too little twist: the next flight starts from zero, so 60 and then 40 degrees do not make
    // 90. The bar is in hand, so the new attempt counts as grabbed.
    state = {.grip = {.hasGrabbedInitially = true}};
    return false;
}

bool ArmTutorial::Validate(const Hands& hands) {
    return HasTurnedOnce(state, hands, hands.ArmValue() >= FullArm);
}

bool StraddleTutorial::Validate(const Hands& hands) {
    return HasTurnedOnce(state, hands, hands.StraddleValue() >= FullStraddle);
}

bool LockShouldersTutorial::Validate(const Hands& hands) {
    // value_or keeps the first moment of the hold; a single frame out of the handstand clears it.
    state = IsLockedHandstand(hands) ? std::optional(state.value_or(Time::Game())) : std::nullopt;
    return state && Time::Game() - *state >= HoldSeconds;
}

bool KipTutorial::Validate(const Hands& hands) {
    // Once set, this stays, so the straddle can close before the handstand is reached, as the last
    // test demands.
    state |= hands.ArmValue() > 0 && hands.StraddleValue() > 0;
    return state && hands.StraddleValue() <= 0 && IsLockedHandstand(hands);
}

bool DismountLesson::Validate(const Hands& hands) {
    const bool isHeld = !hands.IsGrabbed() && IsInShape(hands.SliderValue(), hands.ArmValue());
    // Half a second in shape is enough; opening up for the landing does not undo it.
    state.positionHeld |= state.timer.Follow(isHeld) >= ShapeSeconds;
    return state.positionHeld && hands.IsSticked();
}

bool StoopEntryTutorial::Validate(const Hands& hands) {
    return state.Follow(std::abs(hands.ArmAngleValue()) > StoopArmAngle) >= HoldSeconds;
}

bool PommelTransportTutorial::Validate(const Hands& hands) {
    return hands.Torso().Position().x > HorseEnd;
}

bool PommelRussianTutorial::Validate(const Hands& hands) {
    return state.Follow(hands.IsRussian()) >= HoldSeconds;
}

bool PommelFlairsTutorial::Validate(const Hands& hands) {
    return state.Follow(hands.IsPommel() && hands.StraddleValue() > FullStraddle) >= HoldSeconds;
}
