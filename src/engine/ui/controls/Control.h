#pragma once

#include <cstdint>

#include "core/Event.h"
#include "engine/ui/graphics/UiImage.h"

/// A finger or the mouse on a control. Positions are pixels from the bottom left.
struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;  ///< Since the last frame.
};

/// Which drags a control takes. Along one axis it takes them once the finger has clearly moved that way, also from
/// the controls inside it; `Any` takes the slightest movement of a finger that went down on the control itself.
enum class DragAxis { None, Horizontal, Vertical, Any };

/// A widget that answers touches. Of the controls under a finger only the topmost hears of it.
class Control : public UiComponent {
public:
    /// Lights up under the mouse and under a finger.
    Ref<UiImage> face;

    /// A control that is not interactable is dimmed; it still stops touches.
    void SetInteractable(bool value) { interactable = value; }
    bool IsInteractable() const { return interactable && IsActiveAndEnabled() && Rect().Inherited().interactable; }

    bool IsPressed() const { return pressed; }
    bool IsHovered() const { return hovered; }

protected:
    /// Subclasses that override it call this one, too.
    void Update() override;

    /// These follow `IsPressed` and `IsHovered` smoothly, from 0 to 1.
    float pressAmount = 0;
    float hoverAmount = 0;

private:
    friend class PointerRouter;

    virtual void OnPress(const PointerEvent&) {}
    /// The finger has lifted, or another control has taken it over.
    virtual void OnRelease(const PointerEvent&) {}
    /// It lifted over the control without having dragged.
    virtual void OnClick(const PointerEvent&) {}

    virtual DragAxis Drags() const { return DragAxis::None; }
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

    /// True takes a press away from the controls inside, as a gliding list does.
    virtual bool InterceptsPress() const { return false; }
    /// False passes the wheel on outwards.
    virtual bool OnWheel(const Vector2& /*notches*/) { return false; }
    /// After this control was the last one pressed, a press has gone elsewhere.
    virtual void OnPressElsewhere() {}

    void Restyle(Appearance& appearance) const override;

    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
    int64_t lastUpdateFrame = 0;
};
