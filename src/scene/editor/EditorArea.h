#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

/// The part of the world in which the editor moves objects and the view.
namespace EditorArea {

/// The smallest and the largest x, and the same for y.
inline const Vector2 touchBoundsRight{-100, 100};
inline const Vector2 touchBoundsUp{0, 60};

/// Leaves the depth as it is.
inline Vector3 Clamp(const Vector3& point) {
    return {std::clamp(point.x, touchBoundsRight.x, touchBoundsRight.y),
            std::clamp(point.y, touchBoundsUp.x, touchBoundsUp.y), point.z};
}

/// What a point of the screen shows at that depth. The editor's camera always looks along Z.
inline Vector3 PointAtDepth(const Camera& camera, const Vector2& screenPoint, float depth) {
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    const Vector3 point = ray.origin + ray.direction * ((depth - ray.origin.z) / ray.direction.z);
    return {point.x, point.y, depth};
}

/// The box around all that is drawn of the object and its parts.
inline Bounds DrawnBounds(const SceneObject& object) {
    Bounds bounds;
    object.ForEachInChildren<Renderer>([&](const Renderer& renderer) { bounds.Include(renderer.WorldBounds()); });
    return bounds;
}

}  // namespace EditorArea
