#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

/// Counts what each host holds of something that all hosts share (connections, bytes of unfinished bodies), against
/// one cap that holds for every host. Any thread may call it.
class HostTally {
public:
    explicit HostTally(size_t capPerHost) : cap(capPerHost) {}

    /// Adds the amount to the host's, unless the host would then hold more than the cap.
    bool TryAdd(const std::string& host, size_t amount);
    /// Gives back what `TryAdd` added.
    void Remove(const std::string& host, size_t amount);

private:
    const size_t cap;
    std::mutex mutex;
    std::unordered_map<std::string, size_t> held;  ///< Only hosts that hold something.
};
