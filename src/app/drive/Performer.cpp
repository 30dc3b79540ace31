/*
 * Turns a player's intentions into driver commands, for a touch screen or for mouse and keys.
 * Shape and a touch Drag only store a goal: MoveThumbs brings the thumbs a bit nearer before each
 * physics step, so nothing moves until Step runs. Touch, Key and Run send the commands, and a
 * refused one throws. Places are fractions of the screen, with y growing upwards. The timed
 * methods step the game between an input's down and its up, and the other thumbs keep moving
 * meanwhile.
 */
#include "app/drive/Performer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/objects/Screen.h"
#include "engine/objects/Time.h"
#include "gymnast/DesktopKeys.h"
#include "gymnast/Hands.h"
#include "scene/Spawner.h"

namespace {

// How far a thumb moves in a step: in the two control values, and in screen heights on the pommel horse.
constexpr float SliderStep = 0.08f;
// The arm value gets from 0 to 1 in 5 steps, the slider in 13: 1 / 0.08 is 12.5, and the last step
// stops at the goal.
constexpr float ArmStep = 0.2f;
constexpr float DragStep = 0.04f;

constexpr float TapSeconds = 0.06f;
constexpr float ButtonPressSeconds = 0.2f;
constexpr float BeyondDoubleTapSeconds = 0.4f;

// In fractions of the screen.
constexpr float BelowTopButtons = 0.88f;
const Vector2 ReleasePlace{0.14f, 0.5f};
const Vector2 StraddlePlace{0.32f, 0.4f};
const std::array<Vector2, 2> ThumbPlaces{{{0.18f, 0.42f}, {0.8f, 0.42f}}};

// Rounds, because a float quotient such as 0.06 / 0.02 may come out just below 3, and cutting it
// off would lose a step.
long StepsIn(float seconds) {
    return std::lround(seconds / Time::Step);
}

size_t IndexOf(Side thumb) {
    return static_cast<size_t>(thumb);
}

const DesktopKeys::Thumb& KeysOf(Side thumb) {
    return thumb == Side::Left ? DesktopKeys::LeftThumb : DesktopKeys::RightThumb;
}

}  // namespace

Hands& Performer::Gymnast() {
    Hands* hands = Spawner::singleton ? Spawner::singleton->Gymnast() : nullptr;
    if (!hands) throw std::runtime_error("There is no gymnast");
    return *hands;
}

const GymnastBody& Performer::Body() {
    return Gymnast().body;
}

// Measures the line from hand to torso against straight down. A torso below the hand gives
// atan2(0, 1) = 0, one level in front atan2(1, 0) = 90, one above atan2(0, -1) = 180. Behind, the
// angle is negative, so it jumps between 180 and -180 at the top.
float Performer::SwingAngle() {
    const Vector3 offset = Body().torso.Position() - Body().hand.Position();
    return std::atan2(offset.x * Math::Sign(Body().torso.Forward().z), -offset.y) * Math::RadToDeg;
}

// The condition remembers its last call, so it has to be asked at every step. For 90 degrees
// forwards, 85 gives past = -5 and arms it, then 92 gives 2 and it holds. A swing already beyond
// the angle has to come round first. The limits of 90 keep the jump of the wrapped angle on the
// opposite side from counting as a pass.
std::function<bool()> Performer::SwingPasses(float degrees, float direction) {
    return [=, wasBefore = false]() mutable {
        const float past = direction * Math::WrapAngle(SwingAngle() - degrees);
        if (wasBefore && past >= 0 && past < 90) return true;
        wasBefore = past < 0 && past > -90;
        return false;
    };
}

Vector2 Performer::PlaceFor(float sliderValue, float armValue) {
    // The arms are fully down a little short of the end of the travel, as a thumb would overshoot.
    return {armValue > 0 ? 0.775f - 0.076f * armValue : 0.82f, 0.9f - 0.8f * sliderValue};
}

void Performer::HoldRelease(bool isDown) {
    if (device == Device::MouseAndKeys) return Key(DesktopKeys::Release, isDown);
    Touch(Releasing, isDown ? std::optional(ReleasePlace) : std::nullopt);
}

void Performer::HoldStraddle(bool isDown) {
    if (device == Device::MouseAndKeys) return Key(DesktopKeys::Straddle, isDown);
    Touch(Straddling, isDown ? std::optional(StraddlePlace) : std::nullopt);
}

void Performer::Drag(Side thumb, const std::optional<Vector2>& drag) {
    if (device == Device::MouseAndKeys) {
        const Vector2 way = drag.value_or(Vector2());
        const DesktopKeys::Thumb& keys = KeysOf(thumb);
        Key(keys.left, way.x < 0);
        Key(keys.right, way.x > 0);
        Key(keys.down, way.y < 0);
        Key(keys.up, way.y > 0);
        return;
    }
    Thumb& state = thumbs[IndexOf(thumb)];
    // A thumb that is already down goes on from where it is; one that was up starts without any
    // drag.
    state = {drag, state.goal ? state.drag : Vector2()};
    if (!drag) Touch(thumb == Side::Left ? LeftThumb : RightThumb, std::nullopt);
}

void Performer::TapRelease() {
    HoldRelease(true);
    Step(TapSeconds);
    HoldRelease(false);
}

void Performer::LockShoulders() {
    if (device == Device::MouseAndKeys) {
        // As long as the touch sequence below takes: one wait and a tap of two.
        Step(3 * TapSeconds);
        return Key(DesktopKeys::LockShoulders, true);
    }
    // Without a goal, MoveThumbs leaves the finger up during the steps below; otherwise it would
    // put it down again at once.
    const Vector2 goal = std::exchange(shapeGoal, std::nullopt).value_or(shape);
    Touch(Shaping, std::nullopt);
    Step(TapSeconds);
    shape = goal;  // The thumb has moved there through the air.
    Tap(Shaping, PlaceFor(shape.x, shape.y));
    // The next step puts the finger down again here, which is the second tap, and it stays down.
    shapeGoal = goal;
}

void Performer::DoubleTap(Side thumb) {
    if (device == Device::MouseAndKeys) {
        Key(KeysOf(thumb).doubleTap, true);
        Step(TapSeconds);
        return Key(KeysOf(thumb).doubleTap, false);
    }
    // Clears the thumb's goal too, so that no drag goes on under the two taps.
    Drag(thumb, std::nullopt);
    for (int tap = 0; tap < 2; ++tap) Tap(Tapping, ThumbPlaces[IndexOf(thumb)]);
}

void Performer::Restart() {
    const Vector2 button = Spawner::singleton->hud.restart->Rect().ScreenRect().Center() / Screen::Current().Size();
    device == Device::MouseAndKeys ? Key(DesktopKeys::Restart, true) : Touch(Tapping, button);
    Step(ButtonPressSeconds);
    device == Device::MouseAndKeys ? Key(DesktopKeys::Restart, false) : Touch(Tapping, std::nullopt);
    Step();
}

void Performer::TapScene() {
    if (device == Device::TouchScreen) return Tap(Tapping, ReleasePlace);
    // Where the pointer leaves the body stretched.
    const Vector2 place = PlaceFor(0.05f);
    for (const char* button : {"down", "up"}) {
        Run(fmt::format("mouse {} {} {}", place.x, place.y, button));
        Step(TapSeconds);
    }
}

void Performer::LiftAll() {
    // The goal has to go before the finger is lifted, or the next step would bring the finger
    // back.
    shapeGoal.reset();
    shape = {};
    for (const Side thumb : {Side::Left, Side::Right}) Drag(thumb, std::nullopt);
    HoldRelease(false);
    HoldStraddle(false);
    device == Device::MouseAndKeys ? Key(DesktopKeys::LockShoulders, false) : Touch(Shaping, std::nullopt);
    Run(fmt::format("step {}", BeyondDoubleTapSeconds));
}

void Performer::Step(float seconds) {
    for (long left = StepsIn(seconds); left > 0; --left) {
        MoveThumbs();
        Run("step 0.02");
        if (watch) watch();
    }
}

bool Performer::StepUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is asked before the first step and once more after the last, so one that holds
    // already takes no step. 8 seconds are at most 400 steps of 0.02.
    for (long left = StepsIn(seconds); !condition(); --left) {
        if (left == 0) return false;
        Step();
    }
    return true;
}

void Performer::MoveThumbs() {
    if (shapeGoal) {
        shape = {Math::MoveTowards(shape.x, shapeGoal->x, SliderStep),
                 Math::MoveTowards(shape.y, shapeGoal->y, ArmStep)};
        const Vector2 place = PlaceFor(shape.x, shape.y);
        device == Device::MouseAndKeys ? Run(fmt::format("mouse {} {}", place.x, place.y)) : Touch(Shaping, place);
    }
    const Vector2 screen = Screen::Current().Size();
    for (const Side side : {Side::Left, Side::Right}) {
        Thumb& thumb = thumbs[IndexOf(side)];
        if (!thumb.goal) continue;
        // Touches before it moves on, so a new thumb lands on its resting place and drags from
        // there. The drag is in screen heights: on a 1920 by 1080 screen, 0.16 sideways becomes
        // 0.16 * 1080 / 1920 = 0.09 of the width.
        Touch(side == Side::Left ? LeftThumb : RightThumb, ThumbPlaces[IndexOf(side)] + thumb.drag * screen.y / screen);
        thumb.drag = Math::MoveTowards(thumb.drag, *thumb.goal, DragStep);
    }
}

void Performer::Run(const std::string& command) {
    const nlohmann::json answer = commands(command);
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.dump());
}

void Performer::Touch(Finger finger, const std::optional<Vector2>& place) {
    const bool wasDown = std::exchange(isFingerDown[finger], place.has_value());
    if (place) {
        // Only a landing finger is kept below the buttons. Slider 0 thus lands at 0.88 and slides
        // to 0.9 with the next touch.
        const float y = wasDown ? place->y : std::min(place->y, BelowTopButtons);
        Run(fmt::format("touch {} {} {}", static_cast<int>(finger), place->x, y));
    } else if (wasDown) {
        Run(fmt::format("lift {}", static_cast<int>(finger)));
    }
}

void Performer::Key(std::string_view key, bool isDown) {
    Run(fmt::format("key {} {}", key, isDown ? "down" : "up"));
}

void Performer::Tap(Finger finger, const Vector2& place) {
    Touch(finger, place);
    Step(TapSeconds);
    Touch(finger, std::nullopt);
    Step(TapSeconds);
}
