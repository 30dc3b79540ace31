/*
 * Decides when the player's maps and favourites are synced; the passes it calls do the work.
 * Saves, a finished hand-over and regained focus go through a delay, while a pause syncs directly.
 */
#include "backend/sync/MapSyncService.h"

#include "backend/BackendClient.h"
#include "backend/sync/LibraryPasses.h"
#include "engine/objects/Application.h"
#include "engine/objects/Time.h"
#include "engine/objects/Wait.h"
#include "storage/sync/PlayerStores.h"

MapSyncService::MapSyncService(BackendClient& backend, PlayerStores& stores) : backend(backend), stores(stores) {
    stores.level.OnCustomMapSaved.Subscribe(*this, [this] { TriggerSyncDebounced(); });
    backend.OnHandOverFinished.Subscribe(*this, [this] { TriggerSyncDebounced(); });
    Application::Current().focusChanged.Subscribe(*this, [this](bool focused) {
        if (focused) TriggerSyncDebounced();
    });
    Application::Current().pauseChanged.Subscribe(*this, [this](bool paused) {
        if (paused) SyncAllAsync();
    });
}

void MapSyncService::TriggerSyncDebounced() {
    DebouncedSyncRoutine(debounce.Renew());
}

Task<> MapSyncService::DebouncedSyncRoutine(CancellationToken token) {
    co_await Wait::RealSeconds(DEBOUNCE_DELAY_SECONDS, token);
    // Counts from the start of the last sync, so only the rest of the interval is waited out.
    const double spacing = lastSyncTime + MIN_SYNC_INTERVAL_SECONDS - Time::Real();
    if (spacing > 0) co_await Wait::RealSeconds(spacing, token);
    SyncAllAsync();
}

Task<> MapSyncService::SyncAllAsync() {
    // A request made during a sync is dropped, not queued.
    if (!backend.IsLoggedIn() || running.IsRunning()) co_return;
    running = RunSync();
    co_await running;
}

Task<> MapSyncService::StopAsync() {
    // Cancelled before the wait below, during which a pending delay could otherwise run out.
    debounce.Cancel();
    if (running.IsRunning()) co_await running;
}

Task<> MapSyncService::RunSync() {
    lastSyncTime = Time::Real();
    try {
        co_await SyncCustomMapsAsync(backend, stores);
        co_await SyncFavoritesAsync(backend, stores.favorites);
    } catch (const std::exception& error) {
        // A failure ends here and does not reach whoever awaits the sync; if the maps fail, the
        // favourites are skipped.
        Log::Warning("[MapSyncService] Sync encountered error: {}", error.what());
    }
}
