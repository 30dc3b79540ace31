/*
 * Matches a stored number against the rates of the current display, and hands the result to the
 * engine as its target. The stored number is kept as it was given, so a choice made on a faster
 * display counts again when that display is back.
 */
#include "storage/FrameRatePreference.h"

#include <cmath>
#include <set>

#include "engine/objects/Screen.h"
#include "platform/Preferences.h"

namespace {

constexpr int BatterySavingFrameRate = 30;

}  // namespace

std::vector<int> FrameRatePreference::SupportedFrameRates() {
    std::set<int> rates{BatterySavingFrameRate, DefaultFrameRate};
    for (const float hertz : Screen::Current().refreshRates) {
        // 119.88 is entered as 120. 59.94 fails the test, but 60 is in the set already.
        if (hertz >= DefaultFrameRate) rates.insert(static_cast<int>(std::lrint(hertz)));
    }
    return {rates.begin(), rates.end()};
}

int FrameRatePreference::Current() {
    const int chosen = Preferences::Current().GetInt(PreferenceKey, DefaultFrameRate);
    int current = DefaultFrameRate;
    for (const int rate : SupportedFrameRates()) {
        // The rates ascend, so the last match is the highest: of 30, 60 and 120, a stored 90 gives
        // 60. A stored 20 matches none and leaves 60.
        if (rate <= chosen) current = rate;
    }
    return current;
}

void FrameRatePreference::Set(int frameRate) {
    Preferences::Current().SetInt(PreferenceKey, frameRate);
    Preferences::Current().Save();
    Apply();
}

void FrameRatePreference::Apply() {
    Screen::Current().verticalSync = false;
    Screen::Current().targetFrameRate = Current();
}
