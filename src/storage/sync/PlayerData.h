#pragma once

#include "cosmetics/model/CharacterSelection.h"
#include "cosmetics/model/CosmeticInventories.h"
#include "scene/level/LevelAdjustments.h"
#include "storage/MoneyData.h"
#include "storage/SettingsData.h"

namespace Velmora::Domain {

/// What the cloud compares to tell which copy of the player's data is newer.
struct SyncData {
    /// As milliseconds this is in 1973, as seconds in the year 5138.
    static constexpr int64_t MILLISECONDS_THRESHOLD = 100'000'000'000;

    int revision = 0;             ///< Rises by one for each burst of local changes.
    int64_t lastSaveUtcTime = 0;  ///< Unix milliseconds, by the server's clock.
    RECORD_FIELDS(revision, lastSaveUtcTime)

    /// Older data holds seconds.
    static constexpr int64_t NormalizeSaveTime(int64_t time) {
        return time > 0 && time < MILLISECONDS_THRESHOLD ? time * 1000 : time;
    }
};

/// Everything that is synchronised with the cloud, as one unit. The cloud may leave any record out.
struct PlayerData {
    std::optional<Domain::SyncData> SyncData;
    std::optional<::MoneyData> MoneyData;
    std::optional<::SettingsData> SettingsData;
    std::optional<::CosmeticInventories> CosmeticInventories;
    std::optional<::CharacterSelection> CharacterSelection;
    std::optional<::LevelAdjustments> LevelAdjustments;  ///< The player's own.
    bool IsAdmin = false;
};

}  // namespace Velmora::Domain

using Velmora::Domain::PlayerData;
using Velmora::Domain::SyncData;
