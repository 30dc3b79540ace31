#pragma once

#include "scene/level/LevelAdjustments.h"

/// Earlier versions packed a level's settings into a position: x held a 15-bit colour and, in its fraction, the
/// gravity; y held the background and, in thousandths, the sky. A coordinate that is not finite counts as defaults.
namespace OldLevelAdjustmentsMigration {

/// The colour that stood for "none chosen".
constexpr int DefaultColorSetting = 31744;

/// Sets the gravity, the sky, the background and the primary colour, and leaves the rest.
void LoadOldAdjustmentsToNew(LevelAdjustments& adjustments, float positionX, float positionY);

float ExtractOldGravity(float positionX);
int ExtractOldSky(float positionY);
int ExtractOldBackground(float positionY);
std::optional<std::string> ExtractOldPrimaryColor(float positionX);

}  // namespace OldLevelAdjustmentsMigration
