/*
 * Sorts each frame's fingers into three zones and compares them with the zones of the frame
 * before, so that presses and lifts show up as changes. Presses write to the gymnast's state or
 * let go through the grip, and ReadLifts undoes what a lifted finger had switched on. Keys and
 * pointer come last and give way to a finger in the zone they stand for.
 */
#include "gymnast/control/SwingControl.h"

#include "engine/objects/Screen.h"
#include "engine/ui/UiSystem.h"
#include "gymnast/DesktopKeys.h"
#include "gymnast/Elapsed.h"

namespace {

// Fractions of the screen's height.
constexpr float SLIDER_INPUT_TOP = 0.9f;
constexpr float SLIDER_INPUT_BOTTOM = 0.1f;

// In half screen widths from the left edge.
constexpr float StraddleZoneStart = 0.5f;
constexpr float RightZoneStart = 1;
constexpr float ARM_INPUT_START_X = 1.55f;
constexpr float ARM_INPUT_END_X = 1.4f;
constexpr float ARM_INPUT_LOCKED_END_X = 1;

constexpr float ARM_LOCKED_MAX_VALUE = 1.5f;
constexpr double LOCK_SHOULDERS_DOUBLE_TAP_TIME = 0.3;
/// A shorter press on an apparatus only lets go.
constexpr double TwistDelaySeconds = 0.1;

constexpr int ReleaseKeyTouchId = Touch::MouseId - 1;

float HalfWidthsFromLeft(const Vector2& screenPosition) {
    return screenPosition.x / (Screen::Current().Size().x / 2);
}

/// Visits the frame's touches but those that came down on a button, and the release key as one more in the left
/// quarter.
template <class Visitor>
void ForEachFinger(Visitor&& visit) {
    for (const Touch& touch : Input::Touches()) {
        if (!UiSystem::Current().OwnsTouch(touch.id)) visit(touch);
    }
    const bool isHeld = Input::IsKeyHeld(DesktopKeys::Release);
    if (isHeld || Input::WasKeyReleased(DesktopKeys::Release)) {
        // The key is also visited in the frame of its release, so that a remembered hold can be
        // forgotten.
        visit(Touch{.id = ReleaseKeyTouchId, .phase = isHeld ? TouchPhase::Stationary : TouchPhase::Ended});
    }
}

bool HasChanged(std::string_view key) {
    return Input::WasKeyPressed(key) || Input::WasKeyReleased(key);
}

}  // namespace

void SwingControl::IgnoreTapsInProgress() {
    ForEachFinger([this](const Touch& touch) {
        RememberHeldTouch(touch);
        // With the time emptied, the next press on the right cannot count as the second of a
        // double tap.
        if (!touch.HasEnded() && HalfWidthsFromLeft(touch.position) >= RightZoneStart) lastRightInputTime.reset();
    });
}

void SwingControl::UpdateMovementInput(bool canControl) {
    // The old zones must be saved before any touch is read, or no press or lift could be told from
    // a finger that stays.
    lastZones = std::exchange(zones, {});
    if (canControl) {
        ForEachFinger([this](const Touch& touch) { ReadTouch(touch); });
    } else {
        // The list is rebuilt every frame without control, so fingers lifted meanwhile drop out
        // and none is listed twice.
        touchesHeldBeforeControl.Clear();
        ForEachFinger([this](const Touch& touch) { RememberHeldTouch(touch); });
    }
    // Runs without control too. The zones are empty then, so losing control ends a lock, straddle
    // or twist as lifting the fingers would.
    ReadLifts();
    state.hasLeftInput = zones.hasLeftInput;
    if (canControl) ReadDesktopInput();
}

void SwingControl::RememberHeldTouch(const Touch& touch) {
    // Fingers in the right half are not remembered, so they shape the body as soon as control
    // begins.
    if (touch.HasEnded() || HalfWidthsFromLeft(touch.position) >= RightZoneStart) return;
    touchesHeldBeforeControl.Remember(touch.id);
}

void SwingControl::ReadTouch(const Touch& touch) {
    if (touchesHeldBeforeControl.IsHeldFromBefore(touch.id, touch.HasEnded())) return;
    const float x = HalfWidthsFromLeft(touch.position);
    if (x >= RightZoneStart) {
        // An ended finger does not fill the zone, which ReadLifts then sees as a lift, unless
        // another finger there takes over in the same frame.
        if (!zones.hasRightInput && !touch.HasEnded()) ReadRightTouch(touch);
    } else if (x >= StraddleZoneStart) {
        zones.hasStraddleInput = true;
        state.isStraddle |= !lastZones.hasStraddleInput;
    } else if (!zones.hasLeftInput && !touch.HasEnded()) {
        ReadLeftTouch();
    }
}

void SwingControl::ReadRightTouch(const Touch& touch) {
    zones.hasRightInput = true;
    if (!lastZones.hasRightInput) {
        // Presses at 10.0 and 10.2 seconds lock the shoulders; presses at 10.0 and 10.4 do not.
        state.isLockingShoulders |=
            lastRightInputTime && SecondsSince(*lastRightInputTime) < LOCK_SHOULDERS_DOUBLE_TAP_TIME;
        // After an emptied time this press stores 0 instead of now, so it does not open a double
        // tap either.
        lastRightInputTime = lastRightInputTime ? Time::Game() : 0;
    }
    ShapeBody(touch.position);
}

void SwingControl::ReadLeftTouch() {
    zones.hasLeftInput = true;
    if (!lastZones.hasLeftInput) {
        lastLeftInputTime = Time::Game();
        // Must be read before LetGo, which is there to end the grab. A press in flight twists at
        // once.
        const bool wasInFlight = !state.IsGrabbed();
        grip.LetGo();
        state.twistEnabled |= wasInFlight;
    }
    // Checked on every frame of the press. One that lets go of a bar at 5.0 seconds starts to
    // twist once 5.1 has passed.
    state.twistEnabled |= SecondsSince(lastLeftInputTime) > TwistDelaySeconds;
}

void SwingControl::ReadLifts() {
    if (lastZones.hasRightInput && !zones.hasRightInput) state.isLockingShoulders = false;
    if (lastZones.hasStraddleInput && !zones.hasStraddleInput) state.isStraddle = false;
    if (lastZones.hasLeftInput && !zones.hasLeftInput) EndTwist();
}

void SwingControl::ReadDesktopInput() {
    using namespace DesktopKeys;
    // Keys act only when they change, so an idle key does not overwrite each frame what a finger
    // has set.
    if (HasChanged(LockShoulders)) LockShouldersInput(Input::IsKeyHeld(LockShoulders));
    if (HasChanged(Straddle)) StraddleInput(Input::IsKeyHeld(Straddle));
    if (HasChanged(Twist)) TwistInput(Input::IsKeyHeld(Twist));
    if (Input::MouseMoved()) MousePositionInput(Input::MousePosition().value_or(Vector2()));
}

void SwingControl::MousePositionInput(const Vector2& position) {
    // An unknown pointer position arrives as the default vector and is ignored.
    if (!zones.hasRightInput && position != Vector2()) ShapeBody(position);
}

void SwingControl::LockShouldersInput(bool isHeld) {
    state.isLockingShoulders = isHeld;
}

void SwingControl::StraddleInput(bool isHeld) {
    if (!zones.hasStraddleInput) state.isStraddle = isHeld;
}

void SwingControl::TwistInput(bool isHeld) {
    if (zones.hasLeftInput) return;
    if (!isHeld) return EndTwist();
    // Unlike a finger, the key twists without delay, even from an apparatus.
    grip.LetGo();
    state.twistEnabled = true;
}

void SwingControl::ShapeBody(const Vector2& screenPosition) {
    const float x = HalfWidthsFromLeft(screenPosition);
    const float y = screenPosition.y / Screen::Current().Size().y;
    // Runs downwards: a height of 0.9 gives 0, 0.5 gives 0.5 and 0.1 gives 1.
    state.sliderValue = Math::InverseLerp(SLIDER_INPUT_TOP, SLIDER_INPUT_BOTTOM, y);
    // Locked in flight, the arms have a longer way and a larger range: x = 1.275 gives 1.5 * 0.5 =
    // 0.75, and 1 gives 1.5. Otherwise 1.4 already gives 1.
    state.armValue = state.isLockingShoulders && !state.IsGrabbed()
                         ? ARM_LOCKED_MAX_VALUE * Math::InverseLerp(ARM_INPUT_START_X, ARM_INPUT_LOCKED_END_X, x)
                         : Math::InverseLerp(ARM_INPUT_START_X, ARM_INPUT_END_X, x);
}

void SwingControl::EndTwist() {
    state.twistEnabled = false;
    body.SetBodyConstraints(Constraints::FreezePositionZ);
}
