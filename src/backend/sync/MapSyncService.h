#pragma once

#include <limits>

#include "core/tasks/Cancellation.h"
#include "core/tasks/Task.h"

class BackendClient;
struct PlayerStores;

/// Keeps the player's maps and favourites in step with the server's. A sync is a pass over the maps and then one
/// over the favourites, one request at a time; it runs after a sign-in, a saved map or regained focus, and at once
/// when the game is paused.
class MapSyncService : private Lifetime {
public:
    static constexpr double DEBOUNCE_DELAY_SECONDS = 0.5;
    static constexpr double MIN_SYNC_INTERVAL_SECONDS = 300;

    MapSyncService(BackendClient& backend, PlayerStores& stores);

    /// Syncs when the triggers have ceased and the last sync began long enough ago.
    void TriggerSyncDebounced();

    /// Does nothing while signed out or while a sync runs. It never fails.
    Task<> SyncAllAsync();
    /// Ends when no sync runs; one that waits for its debounce does not start.
    Task<> StopAsync();

private:
    Task<> DebouncedSyncRoutine(CancellationToken token);
    Task<> RunSync();

    BackendClient& backend;
    PlayerStores& stores;
    CancellationSource debounce;
    Task<> running;
    double lastSyncTime = std::numeric_limits<float>::lowest();  ///< Real seconds since the start.
};
