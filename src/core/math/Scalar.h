#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

/// Angles are in degrees throughout the game unless a name says otherwise.
namespace Math {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float DegToRad = Pi / 180;
constexpr float RadToDeg = 180 / Pi;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Zero counts as positive.
constexpr float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Every `Lerp` holds t within 0 and 1; `glm::mix` does not.
constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where the value lies between the two ends, from 0 to 1. Equal ends give 0.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Rises from 0 to 1 with level ends.
constexpr float SmoothStep(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

inline float MoveTowards(float current, float target, float maxDelta) {
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

/// The value wrapped into 0 to length.
inline float Repeat(float value, float length) {
    return std::clamp(value - length * std::floor(value / length), 0.0f, length);
}

/// The same direction as an angle from -180 to 180.
inline float WrapAngle(float degrees) {
    const float turned = Repeat(degrees, 360);
    return turned > 180 ? turned - 360 : turned;
}

/// The share of a gap that closes in `seconds` when it decays at `rate` per second.
inline float SmoothingFactor(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

}  // namespace Math
