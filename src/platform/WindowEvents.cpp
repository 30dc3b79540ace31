/*
 * Drains SDL's event queue into one `WindowEvents` batch. Each event is looked at in up to three
 * ways: as a request to close, as a change of the window's state, and as input for the game.
 * Positions leave here in pixels with y pointing up, whereas SDL counts from the top.
 */
#include "platform/WindowEvents.h"

#include <SDL.h>

#include "platform/Window.h"

namespace {

using Kind = InputEvent::Kind;

// The half aims at the middle of a point. With 1280x720 points on 2560x1440 pixels, point (0, 0)
// becomes (1, 1) from the top and so (1, 1439) here.
Vector2 FromPoints(const Window& window, int x, int y) {
    const Vector2 size = window.Size();
    const Vector2 pixels = (Vector2(x, y) + 0.5f) * size / Vector2(window.SizeInPoints());
    return {pixels.x, size.y - pixels.y};
}

// SDL gives finger positions as fractions of the window, from 0 to 1. A moving finger is reported
// as `FingerDown` again, and the mask keeps the id within a non-negative int.
InputEvent FromFinger(const Window& window, const SDL_TouchFingerEvent& finger) {
    return {.kind = finger.type == SDL_FINGERUP ? Kind::FingerUp : Kind::FingerDown,
            .position = Vector2(finger.x, 1 - finger.y) * Vector2(window.Size()),
            .fingerId = static_cast<int>(finger.fingerId & SDL_MAX_SINT32)};
}

/// Letters go by what is printed on the key, as the HUD's labels do; on a layout without Latin letters, by place.
std::string KeyName(const SDL_Keysym& key) {
    return key.sym >= SDLK_a && key.sym <= SDLK_z ? SDL_GetKeyName(key.sym) : SDL_GetScancodeName(key.scancode);
}

/// The mouse events that SDL makes up from touches are left out: the touches themselves are reported.
std::optional<InputEvent> Translate(const Window& window, const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // Only touch screens count; a trackpad's fingers do not point at places in the window.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) break;
            return FromFinger(window, event.tfinger);
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            return InputEvent{Kind::MouseMove, FromPoints(window, event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            return InputEvent{event.button.state == SDL_PRESSED ? Kind::MouseDown : Kind::MouseUp,
                              FromPoints(window, event.button.x, event.button.y)};
        case SDL_MOUSEWHEEL: return InputEvent{Kind::Wheel, {event.wheel.preciseX, event.wheel.preciseY}};
        case SDL_KEYDOWN: return InputEvent{.kind = Kind::KeyDown, .text = KeyName(event.key.keysym)};
        case SDL_KEYUP: return InputEvent{.kind = Kind::KeyUp, .text = KeyName(event.key.keysym)};
        case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
        case SDL_TEXTEDITING: return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
        case SDL_WINDOWEVENT:
            // Losing focus is reported twice, as input here and as state in `NoteWindowChange`.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return InputEvent{Kind::FocusLost};
    }
    return std::nullopt;
}

// Later changes in a batch overwrite earlier ones, and a state that was not reported stays empty
// rather than false.
void NoteWindowChange(WindowEvents& events, Uint8 change) {
    switch (change) {
        case SDL_WINDOWEVENT_MINIMIZED: events.minimized = true; break;
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: events.minimized = false; break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: events.focused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST: events.focused = false; break;
    }
}

}  // namespace

WindowEvents WindowEvents::Poll(const Window& window) {
    WindowEvents events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        events.closeRequested |= event.type == SDL_QUIT;
        if (event.type == SDL_WINDOWEVENT) NoteWindowChange(events, event.window.event);
        if (std::optional<InputEvent> input = Translate(window, event)) {
            // Milliseconds to seconds: 1500 becomes 1.5.
            input->time = event.common.timestamp / 1000.0;
            events.input.push_back(std::move(*input));
        }
    }
    return events;
}
