/*
 * An axis-aligned box that grows to hold points and other boxes.
 */
#pragma once

#include <limits>

#include "core/math/Vector.h"

/// A box along the axes. It starts empty.
struct Bounds {
    // The limits are inverted, so the first Include replaces both without a special case.
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    // A single point has min equal to max, and so is not empty.
    bool IsEmpty() const { return min.x > max.x; }
    Vector3 Center() const { return IsEmpty() ? Vector3() : (min + max) / 2.0f; }
    Vector3 Size() const { return IsEmpty() ? Vector3() : max - min; }
    float LongestSide() const { return std::max({Size().x, Size().y, Size().z}); }

    void Include(const Vector3& point) { Include({point, point}); }
    void Include(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    Bounds Grown(float margin) const { return {min - margin, max + margin}; }

    /// 0 for a point inside.
    float DistanceTo(const Vector3& point) const { return glm::distance(point, glm::clamp(point, min, max)); }

    /// The box around this one after it is transformed.
    Bounds Transformed(const Matrix4& matrix) const {
        // Otherwise an empty box would become a point at the matrix's translation.
        if (IsEmpty()) return {};
        const Vector3 center(matrix * Vector4(Center(), 1));
        Vector3 reach;
        // Sums how far each half side reaches along each world axis: size (2, 1, 0) turned 90°
        // about Z gets reach (0.5, 1, 0).
        for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis])) * Size()[axis] / 2.0f;
        return {center - reach, center + reach};
    }
};
