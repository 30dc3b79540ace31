#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"
#include "engine/ui/UiRect.h"

/// Makes an object below a `Canvas` a widget: a rectangle in canvas units. The object's local scale and its turn
/// about Z apply around the pivot; its position is not used.
///
/// The two anchors are fractions of the parent's rectangle. Along an axis on which they differ the widget stretches
/// with the parent and `sizeDelta` is added. Where they coincide, `sizeDelta` is the size, and 0 fits the content.
/// Inside a layout group the anchors do not count, and `anchoredPosition` shifts the widget from its place.
class RectTransform final : public Component {
public:
    Vector2 anchorMin = Anchor::Center;
    Vector2 anchorMax = Anchor::Center;
    Vector2 pivot = Anchor::Center;
    Vector2 anchoredPosition;
    Vector2 sizeDelta;

    /// Bounds for a size that fits the content or stretches; 0 for none.
    Vector2 minSize;
    Vector2 maxSize;

    /// In a row or column, this widget's share of the room that the others leave.
    float flex = 0;
    /// Follows its anchors even inside a layout group.
    bool ignoresLayout = false;
    /// Hides whatever of its descendants lies outside it.
    bool masksChildren = false;
    /// Touches stop here instead of reaching what lies behind. A control catches them without this.
    bool catchesTouches = false;

    /// Places the edges at these distances from the anchors.
    void SetOffsets(const Vector2& offsetMin, const Vector2& offsetMax);

    // The outcome of the last layout. It runs after each frame's movement.

    Vector2 Size() const { return size; }
    UiRect LocalRect() const { return {{0, 0}, size}; }
    /// The bottom left corner within the parent, before scaling and turning.
    Vector2 Corner() const { return corner; }
    const UiTransform& ToScreen() const { return toScreen; }
    UiRect ScreenRect() const { return toScreen.Bounds(LocalRect()); }
    /// The part of the screen that the masks above leave to this widget.
    const UiRect& Clip() const { return clip; }
    const Appearance& Inherited() const { return appearance; }

    /// In canvas units from the bottom left corner.
    Vector2 ScreenToLocal(const Vector2& screenPoint) const { return toScreen.Inverse(screenPoint); }
    bool ContainsScreenPoint(const Vector2& screenPoint) const;

    /// Moves the pivot to a point on the screen.
    void SetScreenPosition(const Vector2& screenPoint);

    /// Lays out this widget's whole canvas, for those who need a size before the frame ends.
    void LayOutNow() const;

    // For layout groups.

    float Preferred(int axis) const { return preferred[axis]; }
    bool HasFixedSize(int axis) const { return sizeDelta[axis] > 0; }
    void Assign(int axis, float start, float length);

private:
    friend class Canvas;

    void LayOutAsRoot(const Vector2& screenSize, float pixelsPerUnit);
    void Collect();
    void Measure(int axis);
    void Arrange(int axis);
    void FollowAnchors(int axis, float parentLength);
    float Bounded(int axis, float length) const;
    void Place(const RectTransform& parent);
    void PlaceChildren();

    // Valid during a layout only.
    std::vector<UiComponent*> parts;
    std::vector<RectTransform*> children;
    std::vector<RectTransform*> flowing;  ///< The children that layout groups may place.

    Vector2 preferred;
    Vector2 corner;
    Vector2 size;
    UiTransform toScreen;
    UiRect clip;
    Appearance appearance;
};
