/*
 * Unpacks old level settings from two floats. Each extractor works alone on the raw coordinate,
 * and LoadOldAdjustmentsToNew runs all four. Rounding absorbs the small errors that float storage
 * leaves in the fractions.
 */
#include "scene/holders/OldLevelAdjustmentsMigration.h"

#include <algorithm>
#include <cmath>

#include "cosmetics/model/SerializableColor.h"

namespace OldLevelAdjustmentsMigration {

namespace {

constexpr float LastOldIndex = 4;
constexpr float ChannelLevels = 32;

/// Half a thousandth of slack keeps 3.9996 from reading as background 3 with sky 999.
float WholePart(float positionY) {
    return std::floor(positionY + 0.0005f);
}

// The clamp comes before the cast because converting an out-of-range float to int is undefined. 7
// gives 4, and -1 gives 0.
int ToOldIndex(float value) {
    return std::isfinite(value) ? static_cast<int>(std::clamp(value, 0.0f, LastOldIndex)) : 0;
}

}  // namespace

void LoadOldAdjustmentsToNew(LevelAdjustments& adjustments, float positionX, float positionY) {
    adjustments.GravityMultiplier = ExtractOldGravity(positionX);
    adjustments.SkyIndex = ExtractOldSky(positionY);
    adjustments.BackgroundIndex = ExtractOldBackground(positionY);
    adjustments.PrimaryColor = ExtractOldPrimaryColor(positionX);
}

float ExtractOldGravity(float positionX) {
    if (!std::isfinite(positionX)) return LevelAdjustments::DefaultGravityMultiplier;
    // Counted in twentieths: a fraction of 0.05 gives 0, 0.5 gives (10 - 1) / 9 = 1, and 0.95
    // gives 2.
    const float twentieths = std::nearbyint(std::fmod(positionX, 1.0f) * 20);
    return (twentieths - 1) / 9;
}

int ExtractOldSky(float positionY) {
    return ToOldIndex(std::nearbyint((positionY - WholePart(positionY)) * 1000));
}

int ExtractOldBackground(float positionY) {
    return ToOldIndex(WholePart(positionY));
}

std::optional<std::string> ExtractOldPrimaryColor(float positionX) {
    const float packed = std::trunc(positionX);
    if (!std::isfinite(packed) || packed == DefaultColorSetting) return std::nullopt;
    // Red counts the 1024s, green the 32s and blue the ones: 5215 is 5 * 1024 + 2 * 32 + 31, so
    // the channels become 5/31, 2/31 and 1.
    const float red = std::trunc(packed / (ChannelLevels * ChannelLevels));
    const float green = std::fmod(std::trunc(packed / ChannelLevels), ChannelLevels);
    const float blue = std::fmod(packed, ChannelLevels);
    constexpr float Full = ChannelLevels - 1;
    return SerializableColor::FromColor({red / Full, green / Full, blue / Full}).ToHexString();
}

}  // namespace OldLevelAdjustmentsMigration
