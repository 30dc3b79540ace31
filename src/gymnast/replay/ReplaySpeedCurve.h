#pragma once

#include <algorithm>
#include <cmath>

namespace ReplaySpeedCurve {

/// How far the knob travels, in canvas units, from standstill to real time. Down is forwards.
constexpr float SliderOffsetPerSpeed = 121.25f;

/// A signed square up to real time, for fine control of slow motion, and linear beyond.
inline float FromSliderOffset(float sliderOffset) {
    const float linear = sliderOffset / -SliderOffsetPerSpeed;
    return linear * std::min(std::abs(linear), 1.0f);
}

}  // namespace ReplaySpeedCurve
