/*
 * Queues input events for fingers, keys and the pointer, turning fractions of the screen into
 * positions on it.
 */
#include "support/Thumbs.h"

#include <map>

#include "engine/input/Input.h"
#include "engine/objects/Screen.h"

namespace {

using Kind = InputEvent::Kind;

/// A finger lifts where it last was.
std::map<int, Vector2> positions;

}  // namespace

void Thumbs::Put(int finger, const Vector2& place) {
    // On a screen of 1000 by 600, {0.1, 0.5} becomes {100, 300}. The result is stored, so a lift
    // is unaffected by a later change of size.
    positions[finger] = place * Screen::Current().Size();
    Input::Queue({.kind = Kind::FingerDown, .position = positions[finger], .fingerId = finger});
}

void Thumbs::Lift(int finger) {
    Input::Queue({.kind = Kind::FingerUp, .position = positions[finger], .fingerId = finger});
}

void Thumbs::SetKey(std::string_view key, bool isDown) {
    Input::Queue({.kind = isDown ? Kind::KeyDown : Kind::KeyUp, .text = std::string(key)});
}

void Thumbs::MovePointer(const Vector2& place) {
    Input::Queue({.kind = Kind::MouseMove, .position = place * Screen::Current().Size()});
}
