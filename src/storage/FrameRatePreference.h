#pragma once

#include <string_view>
#include <vector>

/// The frame rate that the player chose for this device. It lives in the preferences and is never synchronised.
namespace FrameRatePreference {

constexpr std::string_view PreferenceKey = "FrameRate";
constexpr int DefaultFrameRate = 60;

/// 30, 60 and every higher refresh rate of the display, ascending.
std::vector<int> SupportedFrameRates();

/// The highest supported rate that does not exceed the stored choice, or the default when there is none.
int Current();

/// Stores the choice and applies it.
void Set(int frameRate);
void Apply();

}  // namespace FrameRatePreference
