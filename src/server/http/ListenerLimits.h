#pragma once

#include <chrono>
#include <cstddef>

#include "server/http/Peers.h"

/// How long each step of a connection may take, and what one outside host may hold of the listener. The game's own
/// peers are held to none of it but `idle`. The README's hosting section gives the same figures.
struct ListenerLimits {
    /// Connections that the listener holds at once, of every peer. Past it, the library refuses a connection before
    /// any of this code sees it.
    size_t connections = 900;
    /// Connections of one host at once: a full room of 15 players behind one address, each game with twice
    /// the 3 that one was seen to open at its busiest (its API client and its cover downloads).
    size_t connectionsPerHost = 90;
    /// Of one home line (an IPv6 /56), all its hosts together.
    size_t connectionsPerLine = connectionsPerHost * PeerRule::HostsPerLine;
    /// Of those, what outside hosts leave free. Once they hold the rest, their idle kept-alive connections are
    /// reclaimed as each new one opens, so a newcomer is let in at once while a crowd keeps opening again what was cut.
    /// One host's whole share: room for a room's worth of games behind one address to connect at once, and for the
    /// connections that cannot be cut meanwhile (in their handshake, or with a request under way).
    size_t connectionReserve = connectionsPerHost;
    /// Once outsiders hold all but the reserve, a connection that has not brought its first head this long after its
    /// opening is reclaimed like an idle one: a TLS handshake and a head take two and a half round trips, which a slow
    /// mobile line of 0.8 s makes in this time.
    std::chrono::seconds headGrace{2};
    /// And meanwhile a host that has this many connections waiting for their first head has a new one refused at
    /// once, so that the listener looks through a crowd that opens again whatever is cut as fast as it opens, and a
    /// newcomer waits behind none of it. Five games behind one address that all open their three at once.
    size_t waitingPerHostWhenShort = 16;
    /// And a host's requests under way beyond this many have the slowest of their bodies ended, so that slow bodies
    /// hold the listener no more than connections that never ask. A LAN party of 15 games behind one address that
    /// all upload at once, and one more request.
    size_t requestsPerHostWhenShort = 16;
    /// From a connection's opening to its request's whole head, the TLS handshake included.
    std::chrono::seconds headTime{5};
    /// Without a byte either way, a connection is closed; a kept-alive one must also bring its next request's whole
    /// head within this time of its last answer.
    std::chrono::seconds idle{30};
    /// A body may take this long before its rate is counted,
    std::chrono::seconds bodyGrace{10};
    /// and then must come at least this fast on average, in bytes a second: a 2 MiB map in 74 s, where the game's
    /// own client gives up after 15 s.
    size_t minBodyBytesPerSecond = 32 << 10;
    /// What the unfinished bodies of one host may hold at once: four of the largest maps.
    size_t bodyBytesPerHost = 8 << 20;
    /// The delay that a body refused for its host's bodies asks for.
    std::chrono::seconds crowdedRetry{10};
};
