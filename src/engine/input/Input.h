#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/InputEvent.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen, or the mouse while its left button is down. It is reported as begun for one frame and
/// as ended for one, however short it was.
struct Touch {
    static constexpr int MouseId = -100;

    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;  ///< Pixels from the bottom left.
    Vector2 delta;     ///< Movement since the last frame.
    double startTime = 0;
    double lastEventTime = 0;

    bool IsMouse() const { return id == MouseId; }
    bool HasEnded() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
    /// From going down to the latest event, by the events' own timestamps: a slow frame does not stretch it.
    double Duration() const { return lastEventTime - startTime; }
};

/// This frame's touches, pointer and keys. Keys go by name: "Space", "E", "Left Shift", "Escape".
namespace Input {

/// Oldest first.
std::span<const Touch> Touches();

/// Nothing until the mouse has been seen.
std::optional<Vector2> MousePosition();
bool MouseMoved();
/// Notches to the right and up.
Vector2 Wheel();

/// Whether the latest thing that the player used was a touch screen, not a mouse or keys.
bool UsesTouchScreen();

/// A key is pressed for one frame and released in a later one, however short the stroke was.
bool IsKeyHeld(std::string_view key);
bool WasKeyPressed(std::string_view key);
bool WasKeyReleased(std::string_view key);

/// For text fields: the frame's `KeyDown` (with repeats), `Text` and `Composition` events in their order.
std::span<const InputEvent> Typing();
bool IsShiftHeld();
bool IsControlHeld();

/// While a text field has the keyboard, keys reach only `Typing()` and the two modifier tests.
void CaptureKeyboard(bool captured);

/// The event takes effect when the next frame begins.
void Queue(InputEvent event);

// For the frame loop.
void BeginFrame();
void Reset();

}  // namespace Input
