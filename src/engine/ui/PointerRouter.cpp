/*
 * Turns the touches of a frame into presses, drags and clicks on controls. `Update` goes through
 * them in order: a new touch gets a pointer if it hits a widget, a movement may pass that pointer
 * to another control, and the end of the touch releases it. Each change of holder goes through
 * `HandTo`, which keeps the `pressed` flags in step with the callbacks. The mouse comes last,
 * since hovering depends on what is pressed by then.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

namespace {

/// A finger that moves less than this, in canvas units, is still tapping.
constexpr float DragThreshold = 14;

/// The nearest control from this one outwards that is interactable and passes the test.
template <class Test>
Control* FindOutwards(Control* control, Test test) {
    // The test is called on interactable controls only and the search ends at the first success,
    // which matters for a test that acts, as the wheel's does.
    while (control && !(control->IsInteractable() && test(*control))) {
        const SceneObject* parent = control->Object().Parent();
        control = parent ? parent->GetInParents<Control>() : nullptr;
    }
    return control;
}

}  // namespace

void PointerRouter::Update() {
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.ended; });
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Press(touch);
        const auto pointer = std::ranges::find(pointers, touch.id, &Pointer::id);
        // A touch that began beside the user interface has no pointer and is ignored for as long
        // as it lasts.
        if (pointer == pointers.end()) continue;

        // The exchange stores the new position and yields the old one, so moving from x 10 to 14
        // gives a delta of 4.
        pointer->event.delta = touch.position - std::exchange(pointer->event.position, touch.position);
        if (pointer->event.delta != Vector2(0)) Move(*pointer);
        // Lifting comes after moving, so a touch that crosses the threshold in its last frame ends
        // as a drag and not as a click.
        if (touch.HasEnded()) Lift(*pointer, touch.phase == TouchPhase::Cancelled);
    }
    FollowMouse();
}

Control* PointerRouter::ControlAt(const Vector2& screenPoint) const {
    const RectTransform* hit = hitTest(screenPoint);
    return hit ? hit->Object().GetInParents<Control>() : nullptr;
}

bool PointerRouter::Owns(int touchId) const {
    return std::ranges::find(pointers, touchId, &Pointer::id) != pointers.end();
}

void PointerRouter::Focus(Control* control) {
    Control* before = std::exchange(focused, control);
    if (before && before != control) before->OnPressElsewhere();
}

void PointerRouter::Press(const Touch& touch) {
    Focus(ControlAt(touch.position));
    if (!hitTest(touch.position)) return;

    // `Focus` may have called `OnPressElsewhere`, which can change what is shown, so the point is
    // tested again.
    Control* control = ControlAt(touch.position);
    // The pointer is kept even without a control, so that `Owns` also answers for a touch on a
    // plain panel.
    Pointer& pointer = pointers.emplace_back(Pointer{touch.id, {touch.position, touch.position, {}}, control});
    if (Control* interceptor = FindOutwards(control, [](const Control& outer) { return outer.InterceptsPress(); })) {
        control = interceptor;
    }
    // A control has one finger at a time. A second one stays without a holder, but may still start
    // a drag from its origin.
    if (control && control->IsInteractable() && !IsHeld(*control)) HandTo(pointer, control);
}

void PointerRouter::Move(Pointer& pointer) {
    if (!pointer.dragging) {
        Control* taker = FindDragTaker(pointer);
        if (!taker) return;
        HandTo(pointer, taker);
        pointer.dragging = true;
        taker->OnDragBegin(pointer.event);
    }
    if (pointer.holder && pointer.holder->IsInteractable()) pointer.holder->OnDrag(pointer.event);
}

Control* PointerRouter::FindDragTaker(const Pointer& pointer) const {
    // Such a control takes the drag at the first movement, without a threshold.
    if (pointer.holder && pointer.holder->Drags() == DragAxis::Any) return pointer.holder;
    if (!pointer.origin) return nullptr;

    const Vector2 moved = glm::abs(pointer.event.position - pointer.event.pressPosition);
    // The threshold grows with the scale on screen: at 1.5 pixels per unit, 14 units are 21
    // pixels.
    if (glm::length(moved) < DragThreshold * pointer.origin->Rect().ToScreen().PixelsPerUnit()) return nullptr;
    const DragAxis axis = moved.x > moved.y ? DragAxis::Horizontal : DragAxis::Vertical;
    return FindOutwards(pointer.origin, [&](const Control& control) {
        // `IsHeld` also counts this pointer, so its own holder has to be let through first.
        return control.Drags() == axis && (&control == pointer.holder || !IsHeld(control));
    });
}

void PointerRouter::Lift(Pointer& pointer, bool isCancelled) {
    pointer.ended = true;
    // Kept here because `HandTo` clears the holder, while the click is decided after the release.
    const Ref<Control> control = pointer.holder;
    if (control && pointer.dragging) control->OnDragEnd(pointer.event);
    HandTo(pointer, nullptr);

    const bool isClick = control && !isCancelled && !pointer.dragging && control->IsInteractable();
    // The finger must still be over the control, so sliding off before lifting avoids the click.
    if (isClick && ControlAt(pointer.event.position) == control) control->OnClick(pointer.event);
}

void PointerRouter::HandTo(Pointer& pointer, Control* control) {
    Control* before = std::exchange(pointer.holder, control);
    if (before == control) return;
    if (before) {
        before->pressed = false;
        before->OnRelease(pointer.event);
    }
    if (pointer.holder) {
        control->pressed = true;
        control->OnPress(pointer.event);
    }
}

bool PointerRouter::IsHeld(const Control& control) const {
    return std::ranges::any_of(pointers, [&](const Pointer& pointer) { return pointer.holder == &control; });
}

void PointerRouter::FollowMouse() {
    const std::optional<Vector2> mouse = Input::UsesTouchScreen() ? std::nullopt : Input::MousePosition();
    if (hovered) hovered->hovered = false;
    hovered = mouse ? ControlAt(*mouse) : nullptr;
    if (!hovered) return;

    // While a touch is down, only a pressed control is shown as hovered.
    hovered->hovered = Input::Touches().empty() || hovered->pressed;
    if (Input::Wheel() != Vector2(0)) {
        // The wheel goes outwards until a control returns true from `OnWheel`.
        FindOutwards(hovered, [](Control& control) { return control.OnWheel(Input::Wheel()); });
    }
}
