#pragma once

#include <condition_variable>
#include <string>
#include <thread>
#include <unordered_set>

#include "server/http/HostTally.h"
#include "server/http/ListenerLimits.h"

/// Keeps outside hosts from holding the listener's connections. A host holds at most its share of them at once, and
/// each connection has a deadline for the step that it is in: its first head, its body (which each byte that arrives
/// puts off), or, kept alive, its next head. While its request is answered it has none. A connection past its
/// deadline is shut down, which the listener's thread takes for the peer's end. Any thread may call it.
///
/// Outsiders also leave the listener's reserve free: when a connection opens into it, idle kept-alive connections
/// are reclaimed, those of the hosts that hold the most first and of each host the longest idle first. So a host
/// that opens again what was cut only trades its own idle connections for new ones, and never one that is in its
/// handshake or has a request under way.
class ConnectionWatch {
public:
    using Clock = std::chrono::steady_clock;

    /// One watched connection. It stays valid until `Close`.
    struct Watched;

    explicit ConnectionWatch(const ListenerLimits& limits);
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    /// Null when the host already holds its share; the socket has then been shut down.
    Watched* Open(int socket, const std::string& host);
    /// Takes null too.
    void Close(Watched* watched);

    void HeadArrived(Watched& watched);
    void BodyArrived(Watched& watched, size_t bytes);
    void Answering(Watched& watched);
    void Answered(Watched& watched);

private:
    void Sweep(const std::stop_token& stop);
    /// With the mutex held. Shuts idle connections until outsiders leave the reserve free again, or none is left.
    void Reclaim();
    void Shut(Watched& watched);

    const ListenerLimits limits;
    HostTally connections;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unordered_set<Watched*> watched;
    size_t shut = 0;       ///< Of the watched, those shut down whose end the listener has not yet seen.
    std::jthread sweeper;  ///< Last, so that it starts after the rest and ends before it.
};
