/*
 * Finds the point nearest to the colour on the line between the tones and compares squared
 * distances, which saves a root.
 */
#include "cosmetics/screens/SkinToneProximity.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

bool SkinToneProximity::IsTooClose(const SerializableColor& color, const SerializableColor& darkestSkinTone,
                                   const SerializableColor& lightestSkinTone, float threshold) {
    const auto rgb = [](const SerializableColor& c) { return glm::vec3(c.r, c.g, c.b) / 255.0f; };
    const glm::vec3 c = rgb(color);
    const glm::vec3 dark = rgb(darkestSkinTone);
    const glm::vec3 d = rgb(lightestSkinTone) - dark;
    const float t = glm::dot(c - dark, d) / glm::dot(d, d);
    // Equal tones make d zero and t 0/0, which is NaN.
    if (std::isnan(t)) return false;
    // Clamping keeps the nearest point between the two tones.
    const glm::vec3 nearest = dark + std::clamp(t, 0.0f, 1.0f) * d;
    const glm::vec3 away = c - nearest;
    return glm::dot(away, away) < threshold * threshold;
}
