#pragma once

#include "core/math/Vector.h"

/// An upright rectangle. Throughout the user interface x runs to the right and y upwards.
struct UiRect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(const Vector2& point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }

    UiRect Intersection(const UiRect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    UiRect Grown(float margin) const { return {min - margin, max + margin}; }

    bool operator==(const UiRect&) const = default;
};

/// Distances inwards from the four edges.
struct Insets {
    Insets(float all = 0) : Insets(all, all) {}
    Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    Insets(float left, float top, float right, float bottom) : min(left, bottom), max(right, top) {}

    Vector2 Total() const { return min + max; }

    Vector2 min;  ///< Left and bottom.
    Vector2 max;  ///< Right and top.
};

/// Maps a widget's own coordinates, which start at its bottom left corner, to screen pixels.
struct UiTransform {
    Vector2 origin;
    Vector2 right{1, 0};
    Vector2 up{0, 1};

    Vector2 Direction(const Vector2& local) const { return right * local.x + up * local.y; }
    Vector2 Point(const Vector2& local) const { return origin + Direction(local); }

    /// Not finite while the widget is scaled to nothing.
    Vector2 Inverse(const Vector2& screen) const { return glm::inverse(glm::mat2(right, up)) * (screen - origin); }

    float PixelsPerUnit() const { return glm::length(up); }
    bool IsUpright() const { return right.y == 0 && up.x == 0; }

    UiRect Bounds(const UiRect& local) const {
        const Vector2 center = Point(local.Center());
        const Vector2 extent = (glm::abs(right) * local.Size().x + glm::abs(up) * local.Size().y) / 2.0f;
        return {center - extent, center + extent};
    }
};

/// Places in a rectangle, for anchors and pivots.
namespace Anchor {

inline const Vector2 TopLeft{0, 1};
inline const Vector2 Top{0.5f, 1};
inline const Vector2 TopRight{1, 1};
inline const Vector2 Left{0, 0.5f};
inline const Vector2 Center{0.5f, 0.5f};
inline const Vector2 Right{1, 0.5f};
inline const Vector2 BottomLeft{0, 0};
inline const Vector2 Bottom{0.5f, 0};
inline const Vector2 BottomRight{1, 0};

}  // namespace Anchor
