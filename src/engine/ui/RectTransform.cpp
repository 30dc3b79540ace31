/*
 * Computes where each widget of a canvas lies on the screen. `LayOutAsRoot` first collects the
 * tree, then for each axis measures from the leaves up and arranges from the root down, and at
 * last places the widgets from the root down, handing on transform, clip and appearance. Each pass
 * reads what the one before has stored, so their order is fixed.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"

RectTransform& UiComponent::Rect() const {
    if (!rect) rect = &Object().GetOrAdd<RectTransform>();
    return *rect;
}

void RectTransform::SetOffsets(const Vector2& offsetMin, const Vector2& offsetMax) {
    sizeDelta = offsetMax - offsetMin;
    // With a centered pivot, offsets of (10, 10) and (110, 50) give a size of (100, 40) and a
    // position of (60, 30).
    anchoredPosition = offsetMin + sizeDelta * pivot;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) const {
    return clip.Contains(screenPoint) && LocalRect().Contains(ScreenToLocal(screenPoint));
}

void RectTransform::SetScreenPosition(const Vector2& screenPoint) {
    const RectTransform* parent = Object().Parent() ? Object().Parent()->Get<RectTransform>() : nullptr;
    if (!parent) return;
    // A parent that has not been laid out yet has an empty rectangle, and the conversion below
    // needs its size and transform.
    if (parent->LocalRect().IsEmpty()) LayOutNow();
    // The reverse of `FollowAnchors`: the mix is the point between the anchors from which
    // `anchoredPosition` counts.
    anchoredPosition = parent->ScreenToLocal(screenPoint) - parent->size * glm::mix(anchorMin, anchorMax, pivot);
}

void RectTransform::LayOutNow() const {
    if (Canvas* canvas = Object().GetInParents<Canvas>()) canvas->LayOut();
}

void RectTransform::Assign(int axis, float start, float length) {
    corner[axis] = start + anchoredPosition[axis];
    size[axis] = length;
}

void RectTransform::LayOutAsRoot(const Vector2& screenSize, float pixelsPerUnit) {
    size = screenSize / pixelsPerUnit;
    toScreen = {{0, 0}, {pixelsPerUnit, 0}, {0, pixelsPerUnit}};
    clip = {{0, 0}, screenSize};
    Collect();
    for (const int axis : {0, 1}) {
        Measure(axis);
        Arrange(axis);
    }
    // The root inherits nothing. Its object's scale and turn and the zoom of its parts are left
    // out too, so it keeps covering the screen.
    appearance = {};
    for (const UiComponent* part : parts) part->Restyle(appearance);
    PlaceChildren();
}

void RectTransform::Collect() {
    parts.clear();
    for (const auto& component : Object().Components()) {
        if (component.get() == this || !component->IsEnabled()) continue;
        if (auto* part = dynamic_cast<UiComponent*>(component.get())) parts.push_back(part);
    }
    children.clear();
    flowing.clear();
    for (const SceneObject* object : Object().Children()) {
        RectTransform* child = Canvas::WidgetOn(*object);
        if (!child) continue;
        children.push_back(child);
        if (!child->ignoresLayout) flowing.push_back(child);
        child->Collect();
    }
}

void RectTransform::Measure(int axis) {
    for (RectTransform* child : children) child->Measure(axis);
    float content = 0;
    // The parts do not add up: the one that asks for the most room decides.
    for (UiComponent* part : parts) content = std::max(content, part->Measure(axis, flowing));
    preferred[axis] = HasFixedSize(axis) ? sizeDelta[axis] : Bounded(axis, content);
}

void RectTransform::Arrange(int axis) {
    // The order matters: anchors give every child a place, the parts may then replace it through
    // `Assign`, and only then do the children arrange their own children within their final size.
    for (RectTransform* child : children) child->FollowAnchors(axis, size[axis]);
    for (UiComponent* part : parts) part->Arrange(axis, flowing);
    for (RectTransform* child : children) child->Arrange(axis);
}

void RectTransform::FollowAnchors(int axis, float parentLength) {
    const float span = anchorMax[axis] - anchorMin[axis];
    // Stretched over a parent of 500 with a `sizeDelta` of -40, the widget is 460 long. With a
    // centered pivot and no shift its corner is at 250 - 230 = 20.
    size[axis] = span == 0 ? preferred[axis] : Bounded(axis, span * parentLength + sizeDelta[axis]);
    const float pivotAt = (anchorMin[axis] + span * pivot[axis]) * parentLength + anchoredPosition[axis];
    corner[axis] = pivotAt - size[axis] * pivot[axis];
}

float RectTransform::Bounded(int axis, float length) const {
    // The minimum is applied last, so it wins over a smaller maximum.
    return std::max(maxSize[axis] > 0 ? std::min(length, maxSize[axis]) : length, minSize[axis]);
}

void RectTransform::Place(const RectTransform& parent) {
    appearance = parent.appearance;
    float zoom = 1;
    for (const UiComponent* part : parts) {
        part->Restyle(appearance);
        zoom *= part->Zoom();
    }

    const Vector2 turned = Object().LocalRotation() * Axis::Right;
    const Vector2 scale = Object().LocalScale();
    UiTransform posed{parent.toScreen.Point(corner + size * pivot), parent.toScreen.Direction(turned * scale.x),
                      parent.toScreen.Direction(Vector2(-turned.y, turned.x) * scale.y)};
    // Until here the origin is the pivot's place on the screen. Stepping back from it along the
    // turned and scaled axes gives the corner, which keeps the pivot fixed.
    posed.origin = posed.Point(-size * pivot);
    // The zoom keeps the center fixed: a width of 100 at 0.9 starts 5 units further in.
    toScreen = {posed.Point(size * (1 - zoom) / 2.0f), posed.right * zoom, posed.up * zoom};
    // A turned mask clips by the upright rectangle around it.
    clip = parent.masksChildren ? parent.clip.Intersection(parent.ScreenRect()) : parent.clip;
    PlaceChildren();
}

void RectTransform::PlaceChildren() {
    for (RectTransform* child : children) child->Place(*this);
}
