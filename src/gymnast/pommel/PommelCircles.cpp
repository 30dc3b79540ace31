/*
 * Runs the alternation of two hands, one traveling while the other is the anchor, with pommelValue
 * as the progress of the travel from 0 to 1. Each Step first advances that value, through the
 * russian if one runs and through Circle otherwise. It then either lands the hand and swaps roles,
 * or draws it towards a cached grip target. The thumb's steering comes after that, and a limit on
 * the turn of the hand axis has the last word in a plain circle. Stance and thumbs are shared by
 * these stages, so their order matters.
 */
#include "gymnast/pommel/PommelCircles.h"

#include "engine/objects/Screen.h"

using namespace PlanView;

namespace {

// How far one travel may turn the hand axis, with the circles and against them.
constexpr float maxHandRotation = 450;
constexpr float maxHandUnwind = 360;
constexpr float handLimitAngleTolerance = 1;
constexpr int handLimitCorrectionSteps = 6;

// How fast the hand closes on its landing spot, per second, when it starts to reach and when it lands.
constexpr float EarlyAimRate = 5;
constexpr float LateAimRate = 25;

}  // namespace

PommelCircles::PommelCircles(const Vector3& center, const Vector3& hand, const Vector3& sideways, float maxReach)
    : pommel(center), maxReach(maxReach) {
    // The stance holds positions relative to the centre, while the touching hand comes in world
    // coordinates.
    const IPommel::HandPair hands = pommel.GetStartHandPositions(hand - center, sideways, PommelTuning::MinHandGap);
    stance.pommelLeft = hands.left;
    stance.pommelRight = hands.right;
    stance.SetBodyAxis(Math::Normalized(hands.right - hands.left));
}

void PommelCircles::Step(bool wantsHandstand, float dt) {
    // Taken once, before a hand moves, so that the stages below work from the same axis even if
    // PlaceHand swaps the hands.
    const Vector3 axis = stance.HandAxis();
    if (StartsRussian(wantsHandstand)) russian.emplace(pommel, stance);
    russian ? russian->Advance(dt) : Circle(axis, dt);

    stance.pommelValue >= 1 ? PlaceHand(axis, wantsHandstand) : AimHand(axis, dt);
    if (russian) russian->SlideAnchor(dt);
    // Comes after PlaceHand, which may have started a new travel, and before SteerHand, which
    // weakens its help by the handstand's value.
    handstand.Update(stance, wantsHandstand && !russian);

    SteerHand(axis, dt);
    russian ? russian->GuideHand() : EnforceHandRotationLimit();
}

bool PommelCircles::StartsRussian(bool wantsHandstand) const {
    const bool isInWindow = stance.IsLeadingPhase() && stance.pommelValue < PommelTuning::RussianEntryWindow;
    const bool isCircling = !russian && !wantsHandstand && handstand.handstandValue <= 0;
    return isInWindow && isCircling && RussianTurn::CanStartRussian(stance) && IsRussianInputHeld();
}

/// A full swipe of the leading hand's thumb, upwards and not away to its own side.
bool PommelCircles::IsRussianInputHeld() const {
    const PommelThumb& thumb = stance.direction > 0 ? thumbs.right : thumbs.left;
    // With direction 1 a drag of (30, 50) passes and (60, 50) fails, while (-60, 50) passes
    // because it leads to the other side.
    return thumb.hasTouch && thumb.input.y > 0 && stance.direction * thumb.input.x < thumb.input.y &&
           glm::length(thumb.input) > PommelThumb::ScreenBasedThreshold();
}

/// Steering the hands round the way that the circles run hurries the travel; against it, holds it back.
void PommelCircles::Circle(const Vector3& axis, float dt) {
    const Vector3 facedBefore = stance.pommelDirection;
    stance.SetBodyAxis(axis);
    const float turn = stance.direction * Turn(facedBefore, stance.pommelDirection);
    currentHandAngle += turn;
    const float byTurn = std::abs(currentHandAngle) <= maxHandRotation ? turn / 360 : 0;
    // Turning by 36 degrees with the circles adds a tenth of a travel on top of the steady speed.
    // Beyond the rotation limit further turning adds nothing, and turning back cannot take the
    // value below 0.
    stance.pommelValue = std::max(stance.pommelValue + byTurn + PommelTuning::HandSpeed * dt, 0.0f);
}

void PommelCircles::PlaceHand(const Vector3& axis, bool wantsHandstand) {
    const bool russianMayEnd = russian && russian->CountPlacement();
    // The landing must be stored before isPommelLeft flips, which makes the other hand the
    // traveling one. Dropping the cached target then lets the next travel choose its own.
    stance.Traveling() = ResolvePommelGripTarget(axis);
    stance.pommelGripTarget.reset();
    stance.isPommelLeft = !stance.isPommelLeft;
    // Subtracting 1 keeps the overshoot: a value of 1.03 carries 0.03 into the next travel.
    stance.pommelValue -= 1;
    currentHandAngle = 0;

    // A russian goes on past a placement at which it may end for as long as the swipe is held. It
    // is settled here first, because the handstand below depends on whether one still runs.
    if (russianMayEnd && !IsRussianInputHeld()) russian.reset();
    if (stance.IsLeadingPhase()) handstand.BeginLeadingPhase(wantsHandstand && !russian);
}

void PommelCircles::AimHand(const Vector3& axis, float dt) {
    if (stance.pommelValue > PommelTuning::GripAimStart && !(russian && russian->AnchorTarget())) {
        const float aim = Math::InverseLerp(PommelTuning::GripAimStart, 1, stance.pommelValue);
        // The share of the remaining gap closed in this step, so the pull grows towards the
        // landing: at a dt of 0.02 it rises from 0.1 to 0.5.
        const float share = Math::Lerp(EarlyAimRate, LateAimRate, aim) * dt;
        stance.Traveling() = Math::Lerp(stance.Traveling(), ResolvePommelGripTarget(axis), share);
    } else if (!russian) {
        // Turning back can take the value below the aiming start again, and the target is then
        // chosen afresh when aiming resumes.
        stance.pommelGripTarget.reset();
    }
}

Vector3 PommelCircles::ResolvePommelGripTarget(const Vector3& axis) {
    // The choice is made once and kept, so the hand doesn't waver between spots. Separation is
    // applied anew on each call, as the anchor may have moved since.
    if (!stance.pommelGripTarget) stance.pommelGripTarget = pommel.GetGripTarget(stance.Travel(axis, stance.direction));
    return pommel.EnforceSeparation(*stance.pommelGripTarget, stance.Anchored(), PommelTuning::MinHandGap);
}

void PommelCircles::SteerHand(const Vector3& axis, float dt) {
    if (russian && russian->IsSameHandle()) {
        for (PommelThumb* thumb : {&thumbs.left, &thumbs.right}) {
            // UpdateHandPosition is skipped here, so the drag of a lifted thumb has to be
            // forgotten by hand.
            if (!thumb->hasTouch) thumb->input = {};
        }
        return;
    }
    const float help = russian ? PommelTuning::HelpDuringRussian : PommelTuning::HelpWhenIdle;
    // Dividing by the screen's height makes the same share of the screen move the hand equally far
    // on any resolution. The idle drift grows with the travel and fades to nothing in a full
    // handstand.
    pommel.UpdateHandPosition(stance.Traveling(), stance.Anchored(), TravelingThumb().input,
                              {.hasTouch = TravelingThumb().hasTouch,
                               .direction = stance.pommelDirection,
                               .otherDirection = stance.pommelOtherDirection,
                               .fallbackDirection = stance.isPommelLeft ? -axis : axis,
                               .speedMultiplier = PommelTuning::SwipeSensitivity / Screen::Current().Size().y * dt,
                               .minLeftRightDistance = PommelTuning::MinHandGap,
                               .maxReach = maxReach,
                               .helperAmount = stance.pommelValue * help * (1 - handstand.handstandValue),
                               .handIndex = stance.isPommelLeft ? 0 : 1});
}

void PommelCircles::EnforceHandRotationLimit() {
    if (IsShort(stance.pommelRight - stance.pommelLeft)) return;
    // Adds the turn that steering has made in this step to what Circle has counted. A total of 460
    // is cut to 450, which asks for a correction of 10 degrees back.
    const float total = currentHandAngle + stance.direction * Turn(stance.pommelOtherDirection, stance.HandAxis());
    const float limited = std::clamp(total, -maxHandUnwind, maxHandRotation);
    if (limited == total) return;

    if (const auto corrected = TryRotateHandAbout((limited - total) * stance.direction)) {
        stance.Traveling() = *corrected;
        // Without this the same drag would push the hand over the limit again in the next step.
        TravelingThumb().input = {};
    }
}

/// Where the traveling hand is after the largest part of that turn around the other which the horse allows.
std::optional<Vector3> PommelCircles::TryRotateHandAbout(float degrees) const {
    const Vector3& anchor = stance.Anchored();
    // Tries the full turn first, then five sixths and so on down to one sixth.
    for (int step = handLimitCorrectionSteps; step > 0; --step) {
        const Vector3 wanted = Turned(stance.Traveling() - anchor, degrees * step / handLimitCorrectionSteps);
        const Vector3 spot =
            pommel.EnforceSeparation(pommel.ClampHandPosition(anchor + wanted), anchor, PommelTuning::MinHandGap);
        if (IsShort(spot - anchor)) continue;
        // Clamping and separation can bend the hand off the wanted bearing, so a spot counts only
        // if it still lies within a degree of it.
        if (std::abs(Turn(Heading(wanted), Heading(spot - anchor))) <= handLimitAngleTolerance) return spot;
    }
    return std::nullopt;
}
