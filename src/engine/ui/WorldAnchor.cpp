/*
 * Pins a widget to the point on the screen where a scene object appears. Measure takes no room for
 * itself; it projects the object during the layout, moves the anchors there and stores the
 * distance, which Restyle reads to hide the widget and Zoom to shrink it.
 */
#include "engine/ui/WorldAnchor.h"

#include "engine/objects/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

/// The anchors are fractions of the parent, which is taken to cover the screen.
float WorldAnchor::Measure(int axis, Children) {
    if (axis != 0) return 0;
    // Reset before the early return, so a missing camera or target leaves the widget hidden.
    distance = 0;
    const Camera* camera = Camera::Main();
    if (!camera || !target || !target->IsActiveInHierarchy()) return 0;

    const Vector3 point = camera->WorldToScreenPoint(target->Position() + offset);
    if (point.z <= camera->nearPlane) return 0;
    distance = point.z;
    Rect().anchorMin = Rect().anchorMax = Vector2(point) / Screen::Current().Size();
    return 0;
}

void WorldAnchor::Restyle(Appearance& appearance) const {
    if (distance <= 0) appearance = {.alpha = 0, .interactable = false, .blocksTouches = false};
}

float WorldAnchor::Zoom() const {
    // With a full-size distance of 10, an object 20 ahead gives 10 / 20 = 0.5, while one 5 ahead
    // stays at 1.
    return fullSizeDistance > 0 && distance > fullSizeDistance ? fullSizeDistance / distance : 1;
}
