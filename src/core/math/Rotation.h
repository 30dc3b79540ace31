#pragma once

#include <glm/gtc/quaternion.hpp>

#include "core/math/Vector.h"

/// Starts as no rotation. The constructor takes w first; `a * b` turns by b, then by a.
using Quaternion = glm::quat;

namespace Math {

/// Turns about Z, then X, then Y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler({x, y, z});
}

/// The angles that `Euler` takes, each from 0 up to 360.
Vector3 EulerAngles(const Quaternion& rotation);

/// No rotation for a zero axis.
Quaternion AngleAxis(float degrees, const Vector3& axis);

/// Points Z along `forward`, with Y as near to `up` as it can be.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::Up);

/// The shortest turn from one direction to the other.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

/// The turn between two rotations, from 0 to 180.
float Angle(const Quaternion& from, const Quaternion& to);

/// Normalised interpolation along the shorter way.
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);

/// Interpolation at even speed along the shorter way.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

/// Scales, turns, then moves.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale = Vector3(1));

}  // namespace Math
