#pragma once

#include <functional>
#include <limits>

#include "engine/objects/Time.h"

/// Decides whether a list may reload now. Forced requests made during a load collapse into one further load; polite
/// ones are dropped.
class ListReloadGate {
public:
    using Clock = std::function<double()>;

    explicit ListReloadGate(Clock clock = Time::Real) : clock(std::move(clock)) {}

    /// The interval counts from the end of the previous load, in real seconds; 0 forces the load.
    bool TryBegin(float minIntervalSeconds);

    /// True when the caller must run one more load at once.
    bool CompleteAndBeginPendingReload();

private:
    Clock clock;
    double lastLoadedAt = -std::numeric_limits<double>::infinity();
    bool isLoading = false;
    bool isReloadPending = false;
};
