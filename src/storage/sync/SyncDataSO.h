#pragma once

#include <functional>

#include "core/Lifetime.h"
#include "storage/Debouncer.h"
#include "storage/sync/PlayerData.h"

struct PlayerStores;

/// The bookkeeping of the cloud sync. It listens to every store, and a burst of changes goes through
///
///     seen (generation raised, marker file written) -> a quiet second -> counted (revision raised and saved,
///     marker removed) -> pushed, when the last sync is long enough ago.
///
/// The marker lets a change made just before quitting be counted at the next start.
class SyncDataSO : public Lifetime {
public:
    explicit SyncDataSO(PlayerStores& stores);

    /// The server's clock in Unix milliseconds, or nothing when it does not answer. The backend installs both hooks.
    std::function<Task<std::optional<int64_t>>()> ServerTimeProvider;
    /// Synchronises the data with the cloud, without forcing an overwrite.
    std::function<Task<>(PlayerData)> PushPlayerData;

    const ::SyncData& SyncData() const { return data; }
    /// The number of local changes in this run. The cloud's answer is stale when this moved during the request.
    int ChangeGeneration() const { return changeGeneration; }
    bool HasUnsyncedChange() const { return changeGeneration != syncedChangeGeneration; }

    /// A copy of the stores' records as they are now.
    PlayerData GetData() const;
    /// Hands the cloud's data to every store, without counting that as a local change.
    void SetData(const PlayerData& playerData);
    /// Gives every store a new player's data, except the settings, which belong to the device. Nothing of it counts
    /// as a change, and an answer of the cloud that is still on its way is dropped.
    void StartOver();

    /// Finishes the count that is running and counts what is still uncounted. It never fails.
    Task<> FlushPendingSaveAsync();
    Task<> CountLocalChangeAsync();

private:
    void UpdateData();
    Task<> CountAndPush();
    Task<> CountChangeAsync();
    void SetUncountedChange(bool value);
    void Replace(const ::SyncData& newData);
    void Save();

    PlayerStores& stores;
    ::SyncData data;
    int replacements = 0;  ///< Tells a waiting count that its record is gone.
    bool isSyncing = false;
    double lastSyncTime = 0;  ///< Real seconds since the start.
    bool hasUncountedChange;
    int changeGeneration = 0;
    int syncedChangeGeneration = 0;
    Task<> countInFlight;
    Debouncer debounce;
};
