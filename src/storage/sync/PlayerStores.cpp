/*
 * Builds the player's stores over one shared `storage` and resets or flushes them together; `sync`
 * subscribes to the others, so it must be built after them.
 */
#include "storage/sync/PlayerStores.h"

PlayerStores::PlayerStores(const std::filesystem::path& dataFolder, Preferences& preferences)
    : storage(dataFolder, preferences),
      money(storage),
      settings(storage),
      inventories(storage),
      characterSelection(storage),
      maps(storage, preferences),
      favorites(storage, preferences),
      level(storage, maps, favorites),
      adjustments(storage, preferences),
      sync(*this) {}

void PlayerStores::StartOver() {
    sync.StartOver();
    // Runs after `sync.StartOver()`, which has just handed over empty adjustments.
    adjustments.Flush();
    maps.ForgetAll();
    favorites.ForgetAll();
    level.ClearLevelData();
    session.ForgetAccount();
}

void PlayerStores::Flush() {
    settings.Flush();
    adjustments.Flush();
}
