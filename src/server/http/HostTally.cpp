/*
 * Changes the totals under one mutex and erases those at zero, including the entry that a refused
 * newcomer has just made.
 */
#include "server/http/HostTally.h"

bool HostTally::TryAdd(const std::string& host, size_t amount) {
    const std::lock_guard lock(mutex);
    size_t& total = held[host];
    // Compares with the room left, since a sum could overflow: with a cap of 10 and 7 held, 3 fits
    // and 4 does not.
    const bool fits = amount <= cap - std::min(total, cap);
    if (fits) total += amount;
    if (total == 0) held.erase(host);
    return fits;
}

void HostTally::Remove(const std::string& host, size_t amount) {
    const std::lock_guard lock(mutex);
    const auto found = held.find(host);
    if (found == held.end()) return;
    found->second -= std::min(found->second, amount);
    if (found->second == 0) held.erase(found);
}
