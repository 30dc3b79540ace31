#pragma once

#include "backend/dto/PlayerDataRecords.h"

/// The ranges of the Settings screen's sliders. A setting that comes from anywhere else (the cloud, a file, an old
/// save) is brought into them before anything uses it, so that play never meets a value the screen could not set.
namespace VelmoraShared::Validation::SettingsLimits {

constexpr float MinVolume = 0;
constexpr float MaxVolume = 1;
constexpr float DefaultVolume = 1;
constexpr int MinGraphicsQuality = -1;
constexpr int MaxGraphicsQuality = 1;
/// Twist speed and strength, as their sliders set them: 0 is normal, and the gymnast says what a step does.
constexpr float MinAdjustment = -10;
constexpr float MaxAdjustment = 10;
constexpr float DefaultAdjustment = 0;

/// The value held within its range; one that is not a number becomes the default.
float ClampVolume(float volume);
float ClampAdjustment(float adjustment);
int ClampGraphicsQuality(int quality);

/// Brings every ranged field into its range.
void Clamp(DTOs::SettingsData& settings);

}  // namespace VelmoraShared::Validation::SettingsLimits

namespace SettingsLimits = VelmoraShared::Validation::SettingsLimits;
