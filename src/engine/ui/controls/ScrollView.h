#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/layout/StackLayout.h"

/// Shows a part of a larger child and moves it by dragging and by the wheel. A flung content glides on, and one that
/// is pulled past an end springs back.
class ScrollView final : public Control {
public:
    /// The content and the thumb, which shows the position, are children of this widget.
    ScrollView(Direction direction, RectTransform& content, RectTransform& thumb)
        : axis(static_cast<int>(direction)), content(content), thumb(thumb) {}

    Event<> dragBegan;
    Event<> dragEnded;

    SceneObject& Content() const { return content.Object(); }
    bool IsDragging() const { return dragging; }

    /// Canvas units from the top, or from the left.
    float Offset() const { return offset; }
    /// By how much the content was larger than the view in the last layout.
    float MaxOffset() const { return maxOffset; }
    /// Jumps there and stops any movement. The next layout holds it within the content.
    void SetOffset(float value);

    /// From 0 at the top or the left to 1 at the other end.
    float NormalizedPosition() const { return maxOffset > 0 ? offset / maxOffset : 0; }
    void SetNormalizedPosition(float position) { SetOffset(position * maxOffset); }

    void StopMovement();

private:
    DragAxis Drags() const override;
    bool InterceptsPress() const override;
    void OnPress(const PointerEvent&) override { StopMovement(); }
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent&) override;
    bool OnWheel(const Vector2& notches) override;

    void Update() override;
    void Glide(float seconds);
    float Overshoot() const { return offset - std::clamp(offset, 0.0f, maxOffset); }

    float Measure(int along, Children) override { return content.Preferred(along); }
    void Arrange(int along, Children) override;
    void ArrangeThumb(float viewLength);

    int axis;
    RectTransform& content;
    RectTransform& thumb;

    float offset = 0;
    float maxOffset = 0;
    float velocity = 0;
    float wheelRest = 0;      ///< What is left of the wheel's distance.
    float draggedOffset = 0;  ///< Where the finger would have the content if its ends did not hold it back.
    float lastOffset = 0;
    bool dragging = false;
    bool springing = false;
};
