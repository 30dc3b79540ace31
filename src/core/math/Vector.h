#pragma once

#include <glm/glm.hpp>

#include "core/math/Scalar.h"

/// The world is left-handed: X right, Y up, Z away from the viewer. Vectors start as zero.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Matrix4 = glm::mat4;

namespace Axis {

inline const Vector3 Right{1, 0, 0};
inline const Vector3 Up{0, 1, 0};
inline const Vector3 Forward{0, 0, 1};

}  // namespace Axis

struct Ray {
    Vector3 origin;
    Vector3 direction;  ///< Unit length.

    Vector3 PointAt(float distance) const { return origin + direction * distance; }
};

namespace Math {

/// Vectors no longer than this have no direction.
constexpr float NegligibleLength = 0.00001f;

/// The unit vector, or zero for a negligible one.
template <int N>
glm::vec<N, float> Normalized(const glm::vec<N, float>& vector) {
    const float length = glm::length(vector);
    return length > NegligibleLength ? vector / length : glm::vec<N, float>(0);
}

template <int N>
bool IsFinite(const glm::vec<N, float>& vector) {
    return !glm::any(glm::isnan(vector)) && !glm::any(glm::isinf(vector));
}

template <int N>
glm::vec<N, float> Lerp(const glm::vec<N, float>& from, const glm::vec<N, float>& to, float t) {
    return from + (to - from) * Clamp01(t);
}

template <int N>
glm::vec<N, float> MoveTowards(const glm::vec<N, float>& current, const glm::vec<N, float>& target, float maxDelta) {
    const float distance = glm::distance(current, target);
    return distance <= maxDelta || distance == 0 ? target : current + (target - current) / distance * maxDelta;
}

template <int N>
glm::vec<N, float> ClampMagnitude(const glm::vec<N, float>& vector, float maxLength) {
    return MoveTowards(glm::vec<N, float>(0), vector, maxLength);
}

inline Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& normal) {
    const Vector3 unit = Normalized(normal);
    return vector - unit * glm::dot(vector, unit);
}

/// From 0 to 180, and 0 when either vector is zero.
inline float Angle(const Vector3& from, const Vector3& to) {
    const float sine = glm::length(glm::cross(from, to));
    const float cosine = glm::dot(from, to);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * RadToDeg;
}

/// The same angle, negative when the turn runs against the axis.
inline float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Angle(from, to) * Sign(glm::dot(axis, glm::cross(from, to)));
}

}  // namespace Math
