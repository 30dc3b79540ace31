/*
 * Turns touches or keys for one half of the screen into a drag in pixels. `Read` looks for a
 * finger first and falls back to the keys only without one, and `ShowIndicator` draws what the
 * last `Read` left behind. A position is stored only for a real finger, which is how the two
 * sources are told apart.
 */
#include "gymnast/pommel/PommelThumbs.h"

#include "engine/objects/Screen.h"
#include "engine/ui/UiSystem.h"
#include "gymnast/Elapsed.h"

namespace {

constexpr double DoubleTapSeconds = 0.3;

// A held key drags as a thumb would, in full swipes: briefly held it nudges, and held on it starts a russian.
constexpr float KeyDragLength = 1.2f;
constexpr float KeyDragSpeed = 6;

constexpr float IndicatorLengthShare = 1.45f;
constexpr float IndicatorWidthShare = 0.2f;
constexpr float MaxIndicatorWidth = 100;

float KeyAxis(std::string_view negative, std::string_view positive) {
    return static_cast<float>(Input::IsKeyHeld(positive) - Input::IsKeyHeld(negative));
}

}  // namespace

// A quarter of the width or half of the height, whichever is less: on 1920 by 1080, min(960, 1080)
// / 2 = 480 pixels.
float PommelThumb::ScreenBasedThreshold() {
    const Vector2 screen = Screen::Current().Size();
    return std::min(screen.x / 2, screen.y) / 2;
}

bool PommelThumb::Read() {
    const Touch* finger = FindFinger();
    if (finger) {
        hasTouch = true;
        input += finger->delta;
        fingerPosition = finger->position;
    } else {
        ReadKeys();
    }
    return (finger && IsDoubleTap(*finger)) || Input::WasKeyPressed(keys.doubleTap);
}

/// A finger stays the thumb for as long as it is down, but acts only while it is on its own half.
const Touch* PommelThumb::FindFinger() {
    const auto isTheThumb = [this](const Touch& touch) { return touch.id == touchId && !touch.HasEnded(); };
    if (std::ranges::none_of(Input::Touches(), isTheThumb)) touchId.reset();

    for (const Touch& touch : Input::Touches()) {
        const Side half = touch.position.x < Screen::Current().Size().x / 2 ? Side::Left : Side::Right;
        if (half != side || touch.HasEnded() || UiSystem::Current().OwnsTouch(touch.id)) continue;
        if (!touchId) {
            touchId = touch.id;
            // A newly claimed finger starts from nothing, not from where the last drag ended.
            input = {};
        }
        if (touch.id == touchId) return &touch;
    }
    return nullptr;
}

bool PommelThumb::IsDoubleTap(const Touch& finger) {
    if (finger.phase != TouchPhase::Began) return false;
    if (SecondsSince(lastTapTime) < DoubleTapSeconds) return true;
    lastTapTime = Time::Game();
    return false;
}

void PommelThumb::ReadKeys() {
    const Vector2 way{KeyAxis(keys.left, keys.right), KeyAxis(keys.down, keys.up)};
    const bool wasOnKeys = hasTouch && !fingerPosition;
    hasTouch = way != Vector2() || Input::IsKeyHeld(keys.doubleTap);
    fingerPosition.reset();
    if (!hasTouch) return;

    const float swipe = ScreenBasedThreshold();
    // After a finger or a pause the drag restarts at zero. At 480 pixels a swipe it then grows by
    // 2880 a second towards 576, which takes 0.2 seconds.
    input = Math::MoveTowards(wasOnKeys ? input : Vector2(), Math::Normalized(way) * KeyDragLength * swipe,
                              KeyDragSpeed * swipe * Time::Delta());
}

void PommelThumb::Release() {
    hasTouch = false;
    input = {};
    touchId.reset();
    fingerPosition.reset();
}

void PommelThumb::ShowIndicator() const {
    auto* spawner = GameSceneController::current;
    if (!spawner) return;
    // The drag began at the finger's position minus `input`, so taking off half of that gives its
    // middle. The width stops growing at a drag of 500 pixels.
    const float length = glm::length(input);
    spawner->SetSwipeIndicator(
        side, {.isVisible = fingerPosition.has_value(),
               .center = fingerPosition.value_or(Vector2()) - input / 2.0f,
               .angle = std::atan2(input.y, input.x) * Math::RadToDeg + 180,
               .size = {IndicatorLengthShare * length, std::min(IndicatorWidthShare * length, MaxIndicatorWidth)}});
}
