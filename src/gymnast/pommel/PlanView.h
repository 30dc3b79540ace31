#pragma once

#include "core/math/Rotation.h"

/// Geometry as seen from above, which is how hands move on the horse.
namespace PlanView {

inline Vector3 Flatten(const Vector3& vector) {
    return {vector.x, 0, vector.z};
}

/// The level unit vector, or zero.
inline Vector3 Heading(const Vector3& vector) {
    return Math::Normalized(Flatten(vector));
}

/// Too short to say which way it points.
inline bool IsShort(const Vector3& vector) {
    return vector.x * vector.x + vector.z * vector.z < 0.0001f;
}

inline float XZDistance(const Vector3& a, const Vector3& b) {
    return glm::length(Flatten(a - b));
}

/// The signed angle about the vertical from one direction to the other.
inline float Turn(const Vector3& from, const Vector3& to) {
    return Math::SignedAngle(from, to, Axis::Up);
}

inline Vector3 Turned(const Vector3& vector, float degrees) {
    return Math::AngleAxis(degrees, Axis::Up) * vector;
}

}  // namespace PlanView
