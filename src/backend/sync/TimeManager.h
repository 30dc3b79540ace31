#pragma once

#include <cstdint>
#include <optional>

#include "core/tasks/Task.h"

class BackendClient;

/// The server's clock: fetched once, on first demand while signed in, and then advanced by the device's.
class TimeManager {
public:
    static constexpr double SYNC_COOLDOWN = 60;  ///< Real seconds between attempts.

    explicit TimeManager(BackendClient& backend) : backend(backend) {}

    bool IsSynced() const { return serverAhead.has_value(); }

    /// Unix milliseconds, or nothing while the server has not told them.
    Task<std::optional<int64_t>> GetServerUnixTimeAsync();

private:
    Task<> Fetch();

    BackendClient& backend;
    std::optional<int64_t> serverAhead;  ///< Milliseconds by which the server's clock leads the device's.
    double lastSyncAttemptTime = -999;
    Task<> inFlightSync;
};
