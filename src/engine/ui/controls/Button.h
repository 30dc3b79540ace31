#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Label.h"

/// A control that is tapped. It swells a little under the mouse and sinks under a finger.
class Button final : public Control {
public:
    Event<> clicked;

    /// Null when the button has none.
    Ref<Label> label;
    Ref<Label> icon;

private:
    void OnClick(const PointerEvent&) override { clicked.Raise(); }

    float Zoom() const override {
        constexpr float HoverGrowth = 5;
        constexpr float PressShrink = 9;
        constexpr float SmallestSide = 80;
        const float side = std::max({Rect().Size().x, Rect().Size().y, SmallestSide});
        return face ? 1 + Math::Lerp(HoverGrowth * hoverAmount, -PressShrink, pressAmount) / side : 1;
    }
};
