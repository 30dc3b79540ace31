/*
 * Builds, measures and blends rotations as quaternions, taking and giving degrees but computing in
 * radians. Directions are normalized first, and a negligible one becomes zero, which then leads to
 * no rotation. EulerAngles reads its angles off the turned axes and relies on the order of turns
 * in Euler, so the two must change together.
 */
#include "core/math/Rotation.h"

namespace {

/// Closer to straight up or down than this cosine, yaw and roll are one and the same turn.
constexpr double GimbalLockCosine = 1e-4;

float ToFullCircle(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    const float wrapped = degrees < 0 ? degrees + 360 : degrees + 0.0f;  // Adding zero drops the sign of -0.
    // A tiny negative angle plus 360 can round to exactly 360 as a float, which must become 0.
    return wrapped >= 360 ? 0 : wrapped;
}

Vector3 AnyPerpendicular(const Vector3& unit) {
    // An axis nearly parallel to unit would give a cross product near zero, so Up takes over once
    // x reaches 0.9.
    return glm::cross(unit, std::abs(unit.x) < 0.9f ? Axis::Right : Axis::Up);
}

}  // namespace

Quaternion Math::Euler(const Vector3& degrees) {
    const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
    return Quaternion(glm::angleAxis(radians.y, glm::dvec3(Axis::Up)) *
                      glm::angleAxis(radians.x, glm::dvec3(Axis::Right)) *
                      glm::angleAxis(radians.z, glm::dvec3(Axis::Forward)));
}

Vector3 Math::EulerAngles(const Quaternion& rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // level is never negative, so pitch stays within 90 degrees of the horizon: Euler(100, 0, 0)
    // comes back as about 80, 180, 180, the same rotation.
    const float pitch = ToFullCircle(std::atan2(-forward.y, level));
    if (level < GimbalLockCosine) return {pitch, ToFullCircle(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToFullCircle(std::atan2(forward.x, forward.z)), ToFullCircle(std::atan2(right.y, up.y))};
}

Quaternion Math::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * DegToRad, unit);
}

Quaternion Math::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    const Vector3 x = Normalized(glm::cross(Normalized(up), z));
    // x is zero when forward is negligible or runs along up, where up cannot settle the roll.
    if (x == Vector3(0)) return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion Math::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 start = Normalized(from);
    const Vector3 end = Normalized(to);
    const Vector3 axis = glm::cross(start, end);
    if (glm::length(axis) > NegligibleLength) return AngleAxis(Angle(start, end), axis);
    // Equal and opposite directions both have no usable cross product. The dot product tells them
    // apart, and opposite ones get a half turn.
    return glm::dot(start, end) < 0 ? AngleAxis(180, AnyPerpendicular(start)) : Quaternion();
}

float Math::Angle(const Quaternion& from, const Quaternion& to) {
    const Quaternion turn = glm::conjugate(from) * to;
    // q and -q are the same rotation, so dropping the sign of w keeps the result at 180 or less.
    return 2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Quaternion Math::Lerp(const Quaternion& from, const Quaternion& to, float t) {
    t = Clamp01(t);
    // Negating one side when the dot product is negative takes the shorter way.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quaternion Math::Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Matrix4 Math::Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}
