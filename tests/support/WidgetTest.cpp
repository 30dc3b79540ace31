/*
 * Turns a test's gestures into queued input events and runs a frame after each, so that the engine
 * meets them one at a time. Tap runs a frame before it looks the label up, which gives the test's
 * latest changes a frame to take effect.
 */
#include "support/WidgetTest.h"

#include "engine/input/Input.h"
#include "engine/objects/Screen.h"

using Kind = InputEvent::Kind;

WidgetTest::WidgetTest() {
    Screen::Current() = {.width = 1920, .height = 1080};
}

void WidgetTest::Send(InputEvent event) {
    Input::Queue(std::move(event));
    Frame();
}

void WidgetTest::TapAt(const Vector2& point) {
    Drag(point, point, 0);
}

void WidgetTest::Tap(std::string_view label) {
    Frame();
    TapAt(VisibleWidgets::PointToTap(label));
}

void WidgetTest::Drag(const Vector2& from, const Vector2& to, int frames) {
    Frame();
    Send({Kind::FingerDown, from});
    // At 10 frames the first step goes a tenth of the way and the last lands on `to`. TapAt passes
    // 0, which skips the loop and so the division.
    for (int frame = 1; frame <= frames; ++frame) Send({Kind::FingerDown, glm::mix(from, to, 1.0f * frame / frames)});
    Send({Kind::FingerUp});
}

// The held key goes down first and up last, so both events of `key` fall while it is held.
void WidgetTest::Press(const std::string& key, const std::string& heldKey) {
    if (!heldKey.empty()) Send({.kind = Kind::KeyDown, .text = heldKey});
    Send({.kind = Kind::KeyDown, .text = key});
    Send({.kind = Kind::KeyUp, .text = key});
    if (!heldKey.empty()) Send({.kind = Kind::KeyUp, .text = heldKey});
}

void WidgetTest::Type(const std::string& text) {
    Send({.kind = Kind::Text, .text = text});
}

std::optional<VisibleWidget> WidgetTest::Find(std::string_view label) const {
    for (const VisibleWidget& widget : VisibleWidgets::List()) {
        if (widget.name == label || widget.text == label) return widget;
    }
    return std::nullopt;
}
