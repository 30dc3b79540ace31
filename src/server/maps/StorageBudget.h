#pragma once

#include "server/Call.h"
#include "server/http/PeerRateLimiter.h"
#include "server/http/Peers.h"

/// What the players behind one host (an IPv4 address, an IPv6 /64) may add to the server's disk with maps, covers and
/// favourites, all their accounts together: a burst at once, and then a steady amount an hour. The accounts' quotas
/// bound each account, but a host can make new accounts faster than honest players fill theirs, so this is what keeps
/// the disk from filling. A map of the editor with its cover takes about 25 KiB, so a LAN party of 15 behind one
/// address, each uploading their maps as they make them, stays far below it. The hosts of one home line (an IPv6 /56,
/// commonly given 256 /64s) may add, all together, a little more than one host at once and twice as much an hour.
///
/// It lives in memory, like the other limits: a restart gives each host its burst again, and only the one who runs the
/// server can restart it.
class StorageBudget {
public:
    static constexpr int BurstKibibytes = 40 << 10;
    static constexpr std::chrono::hours RefillTime{2};  ///< For a whole burst, once it is spent: 20 MiB an hour.
    static constexpr int LineBurstKibibytes = 48 << 10;
    static constexpr int LineKibibytesAnHour = 40 << 10;

    explicit StorageBudget(PeerRule peers) : peers(peers) {}

    /// Counts what the caller adds to the disk, nothing for the server's own device. When the host's budget does not
    /// hold it, nothing is counted, and throws the 429 that says when it will. A route that vets is counted in its
    /// first run, before the check.
    void Charge(const Call& call, size_t addedBytes);

private:
    const PeerRule peers;
    PeerRateLimiter kibibytesByHost{
        {BurstKibibytes, std::chrono::microseconds(RefillTime) / BurstKibibytes},
        {LineBurstKibibytes, std::chrono::microseconds(std::chrono::hours(1)) / LineKibibytesAnHour}};
};
