/*
 * Keeps one time for each key, which admitted costs push ahead and the passing of time catches up
 * with.
 */
#include "server/http/RateLimiter.h"

#include "server/http/Request.h"

void RateLimiter::Admit(const std::string& key, UtcTime now, int64_t cost) {
    const std::lock_guard lock(mutex);
    if (now - lastSweep > allowance) {
        std::erase_if(restedAt, [&](const auto& entry) { return entry.second <= now; });
        lastSweep = now;
    }
    UtcTime& rested = restedAt[key];
    const UtcTime next = std::max(rested, now) + interval * cost;
    // With a burst of 3 and an interval of 10 s, a fourth action at once would reach 40 s ahead,
    // past the allowed 30, and is told 10 s.
    if (next > now + allowance)
        throw Refusal::RetryAfter(std::chrono::ceil<std::chrono::seconds>(next - now - allowance).count());
    rested = next;
}

void RateLimiter::Return(const std::string& key, int64_t cost) {
    const std::lock_guard lock(mutex);
    if (const auto found = restedAt.find(key); found != restedAt.end()) found->second -= interval * cost;
}
