/*
 * Checks a map's data against the bounds in the header and pulls its adjustments into them.
 * IsWithinLimits gives a plain yes or no on the three lists of transforms, the two ids and, when
 * present, the adjustments. ClampAdjustments changes what it is given and covers the adjustments
 * alone. Both accept an unset optional and leave it unset.
 */
#include "scene/level/LevelDataLimits.h"

#include <algorithm>
#include <cmath>

#include "core/Unicode.h"

namespace VelmoraShared::Level::LevelDataLimits {

namespace {

// The tolerance widens both ends: with gravity's range of -2 to 2.5 and a tolerance of 0.05,
// values from about -2.05 to 2.55 pass. NaN fails, since both comparisons are false for it.
template <class T>
bool IsUnsetOrWithin(const std::optional<T>& value, T min, T max, T tolerance = 0) {
    return !value || (*value >= min - tolerance && *value <= max + tolerance);
}

bool IsColorWithinLimits(const std::optional<std::string>& color) {
    return !color || Unicode::Utf16Length(*color) <= MaxColorStringLength;
}

bool IsCategoryWithinLimits(const std::vector<LevelTransform>& transforms) {
    // The count is tested first, so an overlong list is refused without a walk through it.
    return transforms.size() <= MaxTransformsPerCategory &&
           std::ranges::all_of(transforms, [](const LevelTransform& transform) { return IsFinite(transform); });
}

}  // namespace

bool IsWithinLimits(const LevelData& levelData) {
    return IsCategoryWithinLimits(levelData.BarTransforms) && IsCategoryWithinLimits(levelData.GroundTransforms) &&
           IsCategoryWithinLimits(levelData.EnvironmentTransforms) &&
           Unicode::Utf16Length(levelData.MapId) <= MaxIdLength &&
           Unicode::Utf16Length(levelData.CreatorPlayFabId) <= MaxIdLength &&
           (!levelData.LevelAdjustments || AreAdjustmentsWithinLimits(*levelData.LevelAdjustments));
}

bool AreAdjustmentsWithinLimits(const LevelAdjustments& adjustments) {
    // A structured binding has to name every field, so a field added to LevelAdjustments stops
    // this from compiling until it is dealt with here.
    const auto& [gravity, tension, sky, background, primaryColor, secondaryColor] = adjustments;
    return IsUnsetOrWithin(gravity, MinGravityMultiplier, MaxGravityMultiplier, AdjustmentTolerance) &&
           IsUnsetOrWithin(tension, MinBarTension, MaxBarTension, AdjustmentTolerance) &&
           IsUnsetOrWithin(sky, MinSkyIndex, MaxSkyIndex) &&
           IsUnsetOrWithin(background, MinBackgroundIndex, MaxBackgroundIndex) && IsColorWithinLimits(primaryColor) &&
           IsColorWithinLimits(secondaryColor);
}

// Stricter than std::isfinite: 10001 fails just as infinity does. NaN fails too, as a comparison
// with it is false.
bool IsFinite(float value) {
    return std::abs(value) <= MaxCoordinate;
}

bool IsFinite(const LevelTransform& transform) {
    return IsFinite(transform.PosX) && IsFinite(transform.PosY) && IsFinite(transform.PosZ) &&
           IsFinite(transform.RotX) && IsFinite(transform.RotY) && IsFinite(transform.RotZ);
}

float ClampGravityMultiplier(float value) {
    // This has to come before the clamp, which would hand NaN back and turn infinity into an end
    // of the range instead of the default.
    if (!std::isfinite(value)) return LevelAdjustments::DefaultGravityMultiplier;
    return std::clamp(value, MinGravityMultiplier, MaxGravityMultiplier);
}

float ClampBarTension(float value) {
    if (!std::isfinite(value)) return LevelAdjustments::DefaultBarTension;
    return std::clamp(value, MinBarTension, MaxBarTension);
}

void ClampAdjustments(LevelAdjustments& adjustments) {
    // Bound by reference, so the assignments below change the caller's adjustments.
    auto& [gravity, tension, sky, background, primaryColor, secondaryColor] = adjustments;
    if (gravity) gravity = ClampGravityMultiplier(*gravity);
    if (tension) tension = ClampBarTension(*tension);
    if (sky) sky = std::clamp(*sky, MinSkyIndex, MaxSkyIndex);
    if (background) background = std::clamp(*background, MinBackgroundIndex, MaxBackgroundIndex);
    if (!IsColorWithinLimits(primaryColor)) primaryColor.reset();
    if (!IsColorWithinLimits(secondaryColor)) secondaryColor.reset();
}

}  // namespace VelmoraShared::Level::LevelDataLimits
