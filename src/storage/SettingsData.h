#pragma once

#include <optional>
#include <string>

#include "core/json/RecordFields.h"

namespace Velmora::Domain {

/// The player's options.
struct SettingsData {
    static constexpr bool AbsentFieldsKeepDefaults = true;

    float musicVolume = 1;  ///< From 0 to 1.
    float soundsVolume = 1;
    bool showButtons = true;
    std::optional<std::string> language;  ///< Its name in that language. The first apply fills it in.
    bool hideAds = false;                 ///< Not synchronised.
    bool reverseTwist = false;
    bool reversePommel = false;
    int graphicsQuality = 0;       ///< From -1 to 1.
    float twistSpeed = 0;          ///< 0 is normal.
    float playerStrength = 0;      ///< 0 is normal.
    bool showTouchInputs = false;  ///< Not synchronised.
    RECORD_FIELDS(musicVolume, soundsVolume, showButtons, language, hideAds, reverseTwist, reversePommel,
                  graphicsQuality, twistSpeed, playerStrength, showTouchInputs)

    bool operator==(const SettingsData&) const = default;
};

}  // namespace Velmora::Domain

using Velmora::Domain::SettingsData;
