#pragma once

#include <string>
#include <string_view>

/// Which peers the server's limits for outsiders hold back, and which addresses count as one host. The game's own
/// server, on loopback, serves the player alone: nothing that comes from its own device is limited. A test that
/// wants to see the limits from the loopback device's other addresses counts them as outsiders too.
struct PeerRule {
    bool loopbackIsOwn = true;

    bool IsOutsider(std::string_view peer) const;
    /// The key by which a host's share is counted: an IPv4 address (also one mapped into IPv6) as it is, an IPv6
    /// address by its /64, since one host is given a whole /64 to pick from.
    static std::string HostOf(std::string_view peer);
};
