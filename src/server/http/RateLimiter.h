#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

#include "core/UtcTime.h"

/// Lets each key act once an interval on average, and a burst of times at once. Any thread may call it.
class RateLimiter {
public:
    RateLimiter(int burst, std::chrono::microseconds interval) : interval(interval), allowance(interval * burst) {}

    /// Counts one action. One too many is not counted, and throws the `Refusal` that says when to come back.
    void Admit(const std::string& key, UtcTime now);

private:
    const std::chrono::microseconds interval;
    const std::chrono::microseconds allowance;
    std::mutex mutex;
    std::unordered_map<std::string, UtcTime> restedAt;  ///< When the key will have its whole burst again.
    UtcTime lastSweep;
};
