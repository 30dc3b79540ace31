#pragma once

#include "cosmetics/stores/CharacterSelectionSO.h"
#include "cosmetics/stores/CosmeticInventoriesSO.h"
#include "scene/holders/LevelAdjustmentsSO.h"
#include "scene/holders/LevelDataSO.h"
#include "storage/LocalDataProvider.h"
#include "storage/MoneyDataSO.h"
#include "storage/SessionStateSO.h"
#include "storage/SettingsDataSO.h"
#include "storage/maps/FavoriteLibrary.h"
#include "storage/maps/MapLibrary.h"
#include "storage/sync/SyncDataSO.h"

/// Everything that the game keeps about the player, loaded from the data folder. The app owns one for the whole run
/// and hands its members to the components that need them.
struct PlayerStores {
    /// The preferences must outlive it.
    PlayerStores(const std::filesystem::path& dataFolder, Preferences& preferences);
    ~PlayerStores() { Flush(); }

    /// Writes the changes that are still waiting for their burst to end.
    void Flush();
    /// After the account has been deleted: the device keeps its settings and forgets the rest (money and counts,
    /// looks, the player's adjustments, maps and favourites with their covers, the sync bookkeeping and what the
    /// session knew of the account), in memory and on disk, so that it is a new player.
    void StartOver();

    LocalDataProvider storage;
    SessionStateSO session;
    MoneyDataSO money;
    SettingsDataSO settings;
    CosmeticInventoriesSO inventories;
    CharacterSelectionSO characterSelection;
    MapLibrary maps;
    FavoriteLibrary favorites;
    LevelDataSO level;
    LevelAdjustmentsSO adjustments;
    SyncDataSO sync;  ///< Last, since it listens to the others.
};
