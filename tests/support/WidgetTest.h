#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/Engine.h"
#include "engine/ui/VisibleWidgets.h"
#include "engine/ui/Widgets.h"
#include "platform/InputEvent.h"

/// An empty canvas on a screen of 1920 by 1080, where a unit is a pixel, and a finger and keys to work it with. Each
/// action runs the frames that it takes. Nothing is drawn.
class WidgetTest : public testing::Test {
protected:
    WidgetTest();

    void Frame() { engine.Advance(0.02); }
    void Send(InputEvent event);

    void TapAt(const Vector2& point);
    void Tap(std::string_view label);
    /// Moves a finger in even steps, one a frame, and lifts it while it still moves.
    void Drag(const Vector2& from, const Vector2& to, int frames = 10);
    void Press(const std::string& key, const std::string& heldKey = {});
    void Type(const std::string& text);

    /// The visible widget with that name or text.
    std::optional<VisibleWidget> Find(std::string_view label) const;
    bool Shows(std::string_view label) const { return Find(label).has_value(); }

    Engine engine;
    Widget<Canvas> canvas = AddCanvas("Canvas");
};
