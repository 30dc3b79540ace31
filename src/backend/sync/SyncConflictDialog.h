#pragma once

#include "backend/sync/SyncConflictLayout.h"
#include "engine/objects/Easing.h"
#include "storage/sync/PlayerData.h"

class BackendClient;
class SyncDataSO;

/// Shows the player's data on this device beside the cloud's when both have changed, and keeps the one chosen.
class SyncConflictDialog final : public Component {
public:
    SyncConflictDialog(BackendClient& backend, SyncDataSO& syncDataSO) : backend(backend), syncDataSO(syncDataSO) {}

    /// A time that was never stamped shows as now.
    static std::string FormatUnixTimestamp(int64_t unixTime);

private:
    void Awake() override;

    void OnSyncConflict(const PlayerData& local, const PlayerData& cloud);
    Task<> OnKeepLocal();
    void OnKeepCloud();
    /// Neither copy belongs to an account any more: the device has started over.
    void OnAccountForgotten();

    void Open();
    void Close();
    void Fade(float to, float seconds, Ease ease);

    BackendClient& backend;
    SyncDataSO& syncDataSO;
    SyncConflictView view;
    std::optional<PlayerData> cloudData;  ///< Held while a choice is open.
};
