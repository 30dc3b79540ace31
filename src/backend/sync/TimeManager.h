#pragma once

#include <cstdint>
#include <optional>

#include "core/tasks/Task.h"

class BackendClient;

/// The server's clock: fetched once, on first demand while signed in, and then advanced by the device's. A server
/// time outside the plausible dates is not believed: the game goes on as when the server could not tell it, since
/// a save stamped with it would sort before or after every real one.
class TimeManager {
public:
    static constexpr double SYNC_COOLDOWN = 60;  ///< Real seconds between attempts.
    /// 2020-01-01 00:00 UTC, in Unix milliseconds: this game did not exist before.
    static constexpr int64_t EarliestPlausibleTime = 1'577'836'800'000;
    /// 2200-01-01 00:00 UTC, in Unix milliseconds: far enough that no real clock gets there.
    static constexpr int64_t LatestPlausibleTime = 7'258'118'400'000;

    explicit TimeManager(BackendClient& backend) : backend(backend) {}

    bool IsSynced() const { return serverAhead.has_value(); }

    /// Unix milliseconds, or nothing while the server has not told a plausible time.
    Task<std::optional<int64_t>> GetServerUnixTimeAsync();

    static bool IsPlausible(int64_t unixMillis) {
        return unixMillis >= EarliestPlausibleTime && unixMillis <= LatestPlausibleTime;
    }

private:
    Task<> Fetch();
    /// Nothing when the device's clock has gone so far that the server's would leave the plausible dates.
    std::optional<int64_t> Now() const;

    BackendClient& backend;
    std::optional<int64_t> serverAhead;  ///< Milliseconds by which the server's clock leads the device's.
    double lastSyncAttemptTime = -999;
    Task<> inFlightSync;
};
