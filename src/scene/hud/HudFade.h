#pragma once

#include "core/math/Scalar.h"

/// How the HUD gets out of the player's way.
namespace HudFade {

constexpr float IconFadeSpeed = 3;

/// The touch controls take a second to appear and vanish at once.
constexpr float NextSliderAlpha(float lastAlpha, bool isVisible, float deltaTime) {
    return isVisible ? Math::Clamp01(std::max(lastAlpha, 0.0f) + deltaTime) : 0;
}

constexpr bool IsIconFadeActive(float alpha, bool isFadeIn) {
    return isFadeIn ? alpha < 1 : alpha > 0;
}

constexpr float NextIconAlpha(float alpha, bool isFadeIn, float deltaTime) {
    return Math::Clamp01(alpha + (isFadeIn ? IconFadeSpeed : -IconFadeSpeed) * deltaTime);
}

}  // namespace HudFade
