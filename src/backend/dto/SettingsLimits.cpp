/*
 * Brings settings into the ranges of the header. The float settings go through one helper that
 * also replaces NaN, and Clamp applies the right range to each ranged field in place.
 */
#include "backend/dto/SettingsLimits.h"

#include <algorithm>
#include <cmath>

namespace VelmoraShared::Validation::SettingsLimits {

namespace {

// NaN needs its own test, since every comparison with it is false and std::clamp would hand it
// back. With the adjustment range, 12.5 becomes 10, minus infinity -10, and NaN 0.
float ClampFloat(float value, float min, float max, float fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, min, max);
}

}  // namespace

float ClampVolume(float volume) {
    return ClampFloat(volume, MinVolume, MaxVolume, DefaultVolume);
}

float ClampAdjustment(float adjustment) {
    return ClampFloat(adjustment, MinAdjustment, MaxAdjustment, DefaultAdjustment);
}

int ClampGraphicsQuality(int quality) {
    return std::clamp(quality, MinGraphicsQuality, MaxGraphicsQuality);
}

// Language and the switches have no range and stay untouched. Running it twice changes nothing
// more.
void Clamp(DTOs::SettingsData& settings) {
    settings.MusicVolume = ClampVolume(settings.MusicVolume);
    settings.SoundsVolume = ClampVolume(settings.SoundsVolume);
    settings.GraphicsQuality = ClampGraphicsQuality(settings.GraphicsQuality);
    settings.TwistSpeed = ClampAdjustment(settings.TwistSpeed);
    settings.PlayerStrength = ClampAdjustment(settings.PlayerStrength);
}

}  // namespace VelmoraShared::Validation::SettingsLimits
