#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/controls/Control.h"

/// Hands each finger to the topmost control under it and keeps it there until it lifts. When the finger moves, a
/// scroll view around that control may take it over, and the control then gets no click.
class PointerRouter {
public:
    /// Finds the topmost widget that stops a touch at a screen point.
    using HitTest = std::function<RectTransform*(const Vector2&)>;

    explicit PointerRouter(HitTest hitTest) : hitTest(std::move(hitTest)) {}

    void Update();

    /// The control that a finger at this point would press, interactable or not.
    Control* ControlAt(const Vector2& screenPoint) const;

    /// Whether the touch went down on the user interface. It is known until the frame after it has ended.
    bool Owns(int touchId) const;

    /// Makes this the control that was pressed last; the one before hears of it.
    void Focus(Control* control);

private:
    struct Pointer {
        int id = 0;
        PointerEvent event;
        Ref<Control> origin;  ///< Where it went down. The search for a scroll view starts here.
        Ref<Control> holder;
        bool dragging = false;
        bool ended = false;
    };

    void Press(const Touch& touch);
    void Move(Pointer& pointer);
    void Lift(Pointer& pointer, bool isCancelled);
    void HandTo(Pointer& pointer, Control* control);
    Control* FindDragTaker(const Pointer& pointer) const;
    bool IsHeld(const Control& control) const;
    void FollowMouse();

    HitTest hitTest;
    std::vector<Pointer> pointers;
    Ref<Control> focused;
    Ref<Control> hovered;
};
