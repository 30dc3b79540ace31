#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "core/UtcTime.h"

/// Lets each key act once an interval on average, and a burst of times at once. Any thread may call it.
class RateLimiter {
public:
    RateLimiter(int burst, std::chrono::microseconds interval) : interval(interval), allowance(interval * burst) {}

    /// Counts an action that costs as much as `cost` single ones. One too many is not counted, and throws the
    /// `Refusal` that says when to come back. A cost beyond the burst is never admitted.
    void Admit(const std::string& key, UtcTime now, int64_t cost = 1);
    /// Takes back an action that `Admit` counted, as if it had not been.
    void Return(const std::string& key, int64_t cost = 1);

private:
    const std::chrono::microseconds interval;
    const std::chrono::microseconds allowance;
    std::mutex mutex;
    std::unordered_map<std::string, UtcTime> restedAt;  ///< When the key will have its whole burst again.
    UtcTime lastSweep;
};
