/*
 * Works out the server's time as the device's clock plus a stored lead. While no lead is known, a
 * request starts one fetch or joins the one already running, then answers through Now.
 */
#include "backend/sync/TimeManager.h"

#include "backend/BackendClient.h"
#include "core/Log.h"
#include "engine/objects/Time.h"

Task<std::optional<int64_t>> TimeManager::GetServerUnixTimeAsync() {
    if (!IsSynced() && backend.IsLoggedIn()) {
        // The cooldown counts from the start of the last attempt, whether or not it succeeded.
        if (!inFlightSync.IsRunning() && Time::Real() - lastSyncAttemptTime > SYNC_COOLDOWN) inFlightSync = Fetch();
        if (inFlightSync.IsRunning()) co_await inFlightSync;
    }
    co_return Now();
}

std::optional<int64_t> TimeManager::Now() const {
    int64_t now = 0;
    if (!serverAhead || __builtin_add_overflow(Time::UtcMillis(), *serverAhead, &now) || !IsPlausible(now))
        return std::nullopt;
    return now;
}

Task<> TimeManager::Fetch() {
    lastSyncAttemptTime = Time::Real();
    const std::optional<int64_t> now = co_await backend.GetServerTime();
    int64_t ahead = 0;
    // With the server at 1,700,000,005,000 and the device at 1,700,000,000,000, the lead is 5,000
    // ms.
    if (now && IsPlausible(*now) && !__builtin_sub_overflow(*now, Time::UtcMillis(), &ahead)) {
        serverAhead = ahead;
    } else if (now) {
        Log::Warning(
            "[TimeManager] Sync failed: the server's time {} is no plausible date. Will try again in {}s if "
            "requested.",
            *now, SYNC_COOLDOWN);
    }
}
