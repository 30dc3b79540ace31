/*
 * Turns a queue of raw events into a picture that holds still for one frame. `Queue` only appends;
 * `BeginFrame` first ages what the last frame left, then applies events from the front until one
 * of them refuses. The readers at the bottom then answer from the single `state` object without
 * changing it. Ended touches and released keys keep their entries for one frame, so that their end
 * can be seen, and the next ageing drops them. Returned spans point into `state`, so read them
 * anew after each `BeginFrame`.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <deque>
#include <vector>

namespace {

using Kind = InputEvent::Kind;

struct Key {
    std::string name;
    bool pressed = true;
    bool released = false;
    bool captured = false;  ///< It went down for a text field, so the game hears nothing of this stroke.
};

/// Turns queued events into the state of one frame. An event that would hide an earlier one of the same frame,
/// such as the lift of a finger that has just gone down, waits for the next frame with all that follows it.
struct InputState {
    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::vector<Key> keys;
    std::vector<InputEvent> typing;
    std::optional<Vector2> mouse;
    Vector2 wheel;
    bool mouseMoved = false;
    bool usesTouchScreen = false;
    // Read only when a key goes down: changing it in the middle of a stroke does not alter that
    // stroke.
    bool keyboardCaptured = false;

    void BeginFrame() {
        Age();
        while (!queue.empty() && Apply(queue.front())) queue.pop_front();
    }

    // The entries that have ended must go before the phases are reset, or an ended touch would
    // turn stationary and live on.
    void Age() {
        std::erase_if(touches, [](const Touch& touch) { return touch.HasEnded(); });
        for (Touch& touch : touches) {
            touch.phase = TouchPhase::Stationary;
            touch.delta = {};
        }
        std::erase_if(keys, [](const Key& key) { return key.released; });
        for (Key& key : keys) key.pressed = false;
        typing.clear();
        wheel = {};
        mouseMoved = false;
    }

    /// False when the event has to wait.
    bool Apply(const InputEvent& event) {
        switch (event.kind) {
            case Kind::FingerDown: usesTouchScreen = true; return Press(event.fingerId, event);
            case Kind::FingerUp: return Lift(event.fingerId, event);
            case Kind::MouseMove: MoveMouse(event); return true;
            // When `Press` or `Lift` refuses, the same event passes through `MoveMouse` again next
            // frame. The position is then unchanged, so no movement is counted twice.
            case Kind::MouseDown: MoveMouse(event); return Press(Touch::MouseId, event);
            case Kind::MouseUp: MoveMouse(event); return Lift(Touch::MouseId, event);
            case Kind::Wheel: wheel += event.position; return true;
            case Kind::KeyDown: return PressKey(event);
            case Kind::KeyUp: return ReleaseKey(event.text);
            case Kind::Text:
            case Kind::Composition: typing.push_back(event); return true;
            case Kind::FocusLost: CancelTouches(); return true;
        }
        return true;
    }

    Touch* FindTouch(int id) {
        const auto found = std::ranges::find(touches, id, &Touch::id);
        return found == touches.end() ? nullptr : &*found;
    }

    Key* FindKey(std::string_view name) {
        const auto found = std::ranges::find(keys, name, &Key::name);
        return found == keys.end() ? nullptr : &*found;
    }

    // A touch that began this frame stays `Began` even when it moves, so readers do not miss its
    // start. The delta adds up over the frame: from x 10, events at 13 and 18 give 3 + 5 = 8.
    static void Move(Touch& touch, const InputEvent& event) {
        if (touch.phase == TouchPhase::Stationary && event.position != touch.position) touch.phase = TouchPhase::Moved;
        touch.delta += event.position - touch.position;
        touch.position = event.position;
        touch.lastEventTime = event.time;
    }

    bool Press(int id, const InputEvent& event) {
        Touch* touch = FindTouch(id);
        // The ended touch still has to be seen under this id, so the new one waits until ageing
        // has removed it.
        if (touch && touch->HasEnded()) return false;
        if (touch) {
            Move(*touch, event);
        } else {
            touches.push_back({id, TouchPhase::Began, event.position, {}, event.time, event.time});
        }
        return true;
    }

    // A tap whose down and up arrive together takes three frames: the first shows `Began` and
    // leaves the lift queued, the second ages the touch and ends it, the third drops it. A lift
    // without a live touch counts as done, since refusing it would block the queue.
    bool Lift(int id, const InputEvent& event) {
        Touch* touch = FindTouch(id);
        if (!touch || touch->HasEnded()) return true;
        if (touch->phase == TouchPhase::Began) return false;
        touch->phase = TouchPhase::Ended;
        touch->lastEventTime = event.time;
        return true;
    }

    void MoveMouse(const InputEvent& event) {
        usesTouchScreen = false;
        // An empty `mouse` differs from any position, so the first sighting counts as a move. The
        // flag also stays set if the pointer returns to where it was within the frame.
        mouseMoved |= mouse != event.position;
        mouse = event.position;
        if (Touch* touch = FindTouch(Touch::MouseId); touch && !touch->HasEnded()) Move(*touch, event);
    }

    bool PressKey(const InputEvent& event) {
        const Key* key = FindKey(event.text);
        // Refuses before anything is recorded; otherwise the retry next frame would enter the
        // event into `typing` twice.
        if (key && key->released) return false;
        // A repeat finds the key already there, so `pressed` is not set again and `captured` keeps
        // its value from the start of the stroke.
        if (!key) keys.push_back({.name = event.text, .captured = keyboardCaptured});
        usesTouchScreen = false;
        typing.push_back(event);
        return true;
    }

    bool ReleaseKey(std::string_view name) {
        Key* key = FindKey(name);
        if (key && key->pressed) return false;
        if (key) key->released = true;
        return true;
    }

    void CancelTouches() {
        for (Touch& touch : touches) touch.phase = TouchPhase::Cancelled;
    }
} state;

// Null also for a key that went down for a text field, which hides its whole stroke, release
// included, from the three key tests.
const Key* GameKey(std::string_view name) {
    const Key* key = state.FindKey(name);
    return key && !key->captured ? key : nullptr;
}

}  // namespace

std::span<const Touch> Input::Touches() {
    return state.touches;
}

std::optional<Vector2> Input::MousePosition() {
    return state.mouse;
}

bool Input::MouseMoved() {
    return state.mouseMoved;
}

Vector2 Input::Wheel() {
    return state.wheel;
}

bool Input::UsesTouchScreen() {
    return state.usesTouchScreen;
}

bool Input::IsKeyHeld(std::string_view name) {
    const Key* key = GameKey(name);
    return key && !key->released;
}

bool Input::WasKeyPressed(std::string_view name) {
    const Key* key = GameKey(name);
    return key && key->pressed;
}

bool Input::WasKeyReleased(std::string_view name) {
    const Key* key = GameKey(name);
    return key && key->released;
}

std::span<const InputEvent> Input::Typing() {
    return state.typing;
}

// Asks `FindKey` rather than `GameKey`, so that Shift also counts while a text field has the
// keyboard.
bool Input::IsShiftHeld() {
    return state.FindKey("Left Shift") || state.FindKey("Right Shift");
}

bool Input::IsControlHeld() {
    return state.FindKey("Left Ctrl") || state.FindKey("Right Ctrl");
}

void Input::CaptureKeyboard(bool captured) {
    state.keyboardCaptured = captured;
}

void Input::Queue(InputEvent event) {
    state.queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    state.BeginFrame();
}

// Also drops events still in the queue, the keyboard capture and the last mouse position.
void Input::Reset() {
    state = {};
}
