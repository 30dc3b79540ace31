#pragma once

#include "engine/ui/controls/Control.h"

/// Reports what a finger does on its widget, for knobs, pads and handles with rules of their own.
class TouchArea final : public Control {
public:
    explicit TouchArea(DragAxis dragAxis = DragAxis::Any) : dragAxis(dragAxis) {}

    Event<const PointerEvent&> pressed;
    Event<const PointerEvent&> dragged;
    Event<const PointerEvent&> released;
    Event<const PointerEvent&> clicked;

private:
    DragAxis Drags() const override { return dragAxis; }
    void OnPress(const PointerEvent& event) override { pressed.Raise(event); }
    void OnDrag(const PointerEvent& event) override { dragged.Raise(event); }
    void OnRelease(const PointerEvent& event) override { released.Raise(event); }
    void OnClick(const PointerEvent& event) override { clicked.Raise(event); }

    DragAxis dragAxis;
};
