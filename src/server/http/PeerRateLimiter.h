#pragma once

#include "server/http/Peers.h"
#include "server/http/RateLimiter.h"

/// Lets each outside host (`PeerRule::HostOf`) act at its rate, and each home line (`PeerRule::LineOf`), all its hosts
/// together, at the line's. A line is commonly given 256 /64s, so without its own share one home would count as 256
/// hosts. Any thread may call it.
class PeerRateLimiter {
public:
    struct Rate {
        int burst;
        std::chrono::microseconds interval;
    };

    PeerRateLimiter(Rate host, Rate line) : hosts(host.burst, host.interval), lines(line.burst, line.interval) {}
    /// The line's rate is that of `PeerRule::HostsPerLine` hosts.
    explicit PeerRateLimiter(Rate host)
        : PeerRateLimiter(host, {host.burst * PeerRule::HostsPerLine, host.interval / PeerRule::HostsPerLine}) {}

    /// Counts the action for the peer's host and its line, or for neither, and then throws the
    /// `Refusal` of the first that has no room, which says when to come back.
    void Admit(std::string_view peer, UtcTime now, int64_t cost = 1);

private:
    RateLimiter hosts;
    RateLimiter lines;
};
