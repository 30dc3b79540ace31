#pragma once

#include <string>
#include <string_view>

/// Which peers the server's limits for outsiders hold back, and which addresses count as one host. The game's own
/// server, on loopback, serves the player alone: nothing that comes from its own device is limited. A test that
/// wants to see the limits from the loopback device's other addresses counts them as outsiders too.
struct PeerRule {
    /// What the hosts of one line hold together, of each share counted by host, in hosts' shares: enough for a home
    /// whose LAN party spreads over two of its /64s, or for a few phones of one carrier that hands out /64s of one /56.
    static constexpr int HostsPerLine = 2;

    bool loopbackIsOwn = true;

    bool IsOutsider(std::string_view peer) const;
    /// The key by which a host's share is counted: an IPv4 address (also one mapped into IPv6) as it is, an IPv6
    /// address by its /64, since one host is given a whole /64 to pick from.
    static std::string HostOf(std::string_view peer);
    /// The key by which a home line's share is counted, beside its hosts' own: an IPv6 address by its /56, which a
    /// line is commonly given (256 /64s), and an IPv4 address as it is, since it is the line's one address.
    static std::string LineOf(std::string_view peer);
};
