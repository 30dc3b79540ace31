#pragma once

#include "cosmetics/model/CharacterSelection.h"
#include "cosmetics/model/CosmeticInventories.h"
#include "legacy/ObjectStream.h"
#include "scene/level/LevelData.h"
#include "storage/MoneyData.h"
#include "storage/SettingsData.h"

// What earlier versions saved, under the member names of their streams, and what it becomes today.

struct OldMoneyData {
    static constexpr OldType Type = OldType::MoneyData;

    int moneyAmount = 0;
    int regrabsCount = 0;
    int sticksCount = 0;
    RECORD_FIELDS(moneyAmount, regrabsCount, sticksCount)

    MoneyData ToMoneyData() const { return {moneyAmount, regrabsCount, sticksCount}; }
};

struct OldSettingsData {
    static constexpr OldType Type = OldType::SettingsData;

    float musicVolume = 0;
    float soundsVolume = 0;
    bool showButtons = false;
    std::optional<std::string> language;
    bool hideAds = false;
    bool reverseTwist = false;
    bool reversePommel = false;
    int graphicsQuality = 0;
    int twistSpeed = 0;
    int playerStrength = 0;
    RECORD_FIELDS(musicVolume, soundsVolume, showButtons, language, hideAds, reverseTwist, reversePommel,
                  graphicsQuality, twistSpeed, playerStrength)

    SettingsData ToSettingsData() const;
};

/// M is the male character and F the female. A selection is a position in the old shop; an unlock is an old item id.
struct OldCustomData {
    static constexpr OldType Type = OldType::CustomData;

    bool isManSelected = false;
    int MHatIndexSelected = 0, MHeadIndexSelected = 0, MBodyIndexSelected = 0, MLegIndexSelected = 0;
    int FHatIndexSelected = 0, FHeadIndexSelected = 0, FBodyIndexSelected = 0, FLegIndexSelected = 0;
    std::vector<int> MHatUnlocks, MHeadUnlocks, MBodyUnlocks, MLegUnlocks;
    std::vector<int> FHatUnlocks, FHeadUnlocks, FBodyUnlocks, FLegUnlocks;
    RECORD_FIELDS(isManSelected, MHatIndexSelected, MHeadIndexSelected, MBodyIndexSelected, MLegIndexSelected,
                  FHatIndexSelected, FHeadIndexSelected, FBodyIndexSelected, FLegIndexSelected, MHatUnlocks,
                  MHeadUnlocks, MBodyUnlocks, MLegUnlocks, FHatUnlocks, FHeadUnlocks, FBodyUnlocks, FLegUnlocks)

    CosmeticInventories ToCosmeticInventories() const;
    /// An item that the inventories do not hold falls back to item 0.
    CharacterSelection ToCharacterSelection(const CosmeticInventories& cosmeticInventories) const;
};

struct OldLevelTransform {
    static constexpr OldType Type = OldType::LevelTransform;

    int index = 0;
    float posX = 0, posY = 0, posZ = 0;
    float rotX = 0, rotY = 0, rotZ = 0;
    RECORD_FIELDS(index, posX, posY, posZ, rotX, rotY, rotZ)

    LevelTransform ToLevelTransform() const { return {index, posX, posY, posZ, rotX, rotY, rotZ}; }
};

struct OldLevelData {
    static constexpr OldType Type = OldType::LevelData;
    using Transforms = std::optional<std::vector<std::optional<OldLevelTransform>>>;

    Transforms barTransforms;
    Transforms groundTransforms;
    Transforms environmentTransforms;
    RECORD_FIELDS(barTransforms, groundTransforms, environmentTransforms)

    /// Throws `std::runtime_error` when an array or one of its elements is missing.
    LevelData ToLevelData() const;
};
