#pragma once

#include "scene/level/LevelData.h"

/// The bounds within which a map is saved and shared. Texts are measured in UTF-16 code units.
namespace VelmoraShared::Level::LevelDataLimits {

constexpr int MaxTransformsPerCategory = 500;
constexpr float MaxCoordinate = 10000;
constexpr float MinGravityMultiplier = -2;
constexpr float MaxGravityMultiplier = 2.5f;
constexpr float MinBarTension = 0;
constexpr float MaxBarTension = 2;
constexpr int MinSkyIndex = 0;
constexpr int MaxSkyIndex = 50;
constexpr int MinBackgroundIndex = 0;
constexpr int MaxBackgroundIndex = 50;
constexpr int MaxColorStringLength = 32;
constexpr int MaxIdLength = 64;
/// How far gravity and tension may lie outside their ranges and still pass the check.
constexpr float AdjustmentTolerance = 0.05f;
/// Bytes of JSON: a map within the limits takes less than half of this even indented, and reading 100,000 parts takes
/// the game's main thread seconds.
constexpr size_t MaxJsonBytes = 1 << 20;

bool IsWithinLimits(const LevelData& levelData);
bool AreAdjustmentsWithinLimits(const LevelAdjustments& adjustments);

/// A number no larger in magnitude than `MaxCoordinate`.
bool IsFinite(float value);
bool IsFinite(const LevelTransform& transform);

/// The value held within its range; one that is not finite becomes the default.
float ClampGravityMultiplier(float value);
float ClampBarTension(float value);

/// Brings the fields that are set into bounds, without the tolerance. An overlong colour is unset.
void ClampAdjustments(LevelAdjustments& adjustments);

}  // namespace VelmoraShared::Level::LevelDataLimits

namespace LevelDataLimits = VelmoraShared::Level::LevelDataLimits;
