#include "backend/sync/TimeManager.h"

#include "backend/BackendClient.h"
#include "engine/objects/Time.h"

Task<std::optional<int64_t>> TimeManager::GetServerUnixTimeAsync() {
    if (!IsSynced() && backend.IsLoggedIn()) {
        if (!inFlightSync.IsRunning() && Time::Real() - lastSyncAttemptTime > SYNC_COOLDOWN) inFlightSync = Fetch();
        if (inFlightSync.IsRunning()) co_await inFlightSync;
    }
    co_return serverAhead ? std::optional(Time::UtcMillis() + *serverAhead) : std::nullopt;
}

Task<> TimeManager::Fetch() {
    lastSyncAttemptTime = Time::Real();
    if (const auto now = co_await backend.GetServerTime()) serverAhead = *now - Time::UtcMillis();
}
