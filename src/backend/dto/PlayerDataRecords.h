#pragma once

#include "cosmetics/model/CosmeticTransfer.h"
#include "scene/level/LevelAdjustments.h"

// The player's data as it travels to and from the cloud.
namespace VelmoraShared::DTOs {

struct SyncData {
    int Revision = 0;
    int64_t LastSaveUtcTime = 0;  ///< Unix milliseconds.
    RECORD_FIELDS(Revision, LastSaveUtcTime)
};

struct MoneyData {
    int MoneyAmount = 0;
    int RegrabsCount = 0;
    int SticksCount = 0;
    RECORD_FIELDS(MoneyAmount, RegrabsCount, SticksCount)
};

/// Without the options that belong to one device.
struct SettingsData {
    std::optional<std::string> Language;
    float MusicVolume = 1;
    float SoundsVolume = 1;
    bool ShowButtons = true;
    bool ReverseTwist = false;
    bool ReversePommel = false;
    int GraphicsQuality = 0;
    float TwistSpeed = 0;
    float PlayerStrength = 0;
    RECORD_FIELDS(Language, MusicVolume, SoundsVolume, ShowButtons, ReverseTwist, ReversePommel, GraphicsQuality,
                  TwistSpeed, PlayerStrength)
};

/// Both the body and the answer of a sync.
struct PlayerData {
    std::optional<DTOs::SyncData> SyncData;
    std::optional<DTOs::MoneyData> MoneyData;
    std::optional<DTOs::SettingsData> SettingsData;
    std::optional<DTOs::CosmeticInventories> CosmeticInventories;
    std::optional<DTOs::CharacterSelection> CharacterSelection;
    std::optional<Level::LevelAdjustments> LevelAdjustments;
    bool IsAdmin = false;
    RECORD_FIELDS(SyncData, MoneyData, SettingsData, CosmeticInventories, CharacterSelection, LevelAdjustments, IsAdmin)
};

}  // namespace VelmoraShared::DTOs
