#pragma once

#include <condition_variable>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "server/http/HostTally.h"
#include "server/http/ListenerLimits.h"

/// Keeps outside hosts from holding the listener's connections. A host, and a home line of hosts, holds at most its
/// share of them at once, and each connection has a deadline for the step that it is in: its first head, its body
/// (which each byte that arrives puts off), or, kept alive, its next head. While its request is answered it has none. A
/// connection past its deadline is shut down, which the listener's thread takes for the peer's end. Any thread may call
/// it.
///
/// Outsiders also leave the listener's reserve free: when a connection opens into it, connections are reclaimed, of
/// the hosts that hold the most first. Those are the idle kept-alive ones and those still without their first head
/// past a grace, the longest first; of a host that has more waiting for their first head than its share, the youngest
/// too; and of a host that has more requests under way than its share, or whose line has more than twice that, the
/// slowest of their bodies. A host's share of each is the room split among the hosts that have some waiting and the
/// lines that have some under way, so that the two together never hold more than the room. Meanwhile a host at either
/// share has a new connection refused at once. So a crowd that opens again whatever is cut only trades its own
/// connections for new ones, and a newcomer is let in at once. A request being answered is never cut. One whose body
/// is still coming is shut without an answer, since the library takes an answer only before a body or after it.
class ConnectionWatch {
public:
    using Clock = std::chrono::steady_clock;

    /// One watched connection. It stays valid until `Close`.
    struct Watched;

    explicit ConnectionWatch(const ListenerLimits& limits);
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    /// Null when the host or its line already holds its share; the socket has then been shut down. Without a line,
    /// only the host's share holds.
    Watched* Open(int socket, const std::string& host, const std::string& line = {});
    /// Takes null too.
    void Close(Watched* watched);

    void HeadArrived(Watched& watched);
    void BodyArrived(Watched& watched, size_t bytes);
    void Answering(Watched& watched);
    void Answered(Watched& watched);

private:
    void Sweep(const std::stop_token& stop);
    /// With the mutex held. Shuts connections as above until outsiders leave the reserve free again, or none is left.
    void Reclaim();
    void Shut(Watched& watched);
    /// With the mutex held.
    bool IsShort() const;
    /// What a host may have waiting for their first head, or under way, while the listener is short: the room that
    /// outsiders may take, split among the hosts that have some waiting and the lines that have some under way, and no
    /// more than the kind's limit.
    size_t ShareOf(size_t limit) const;
    void StopWaiting(Watched& watched);
    void StopRequest(Watched& watched);
    /// Its line, or its host where it has none.
    static const std::string& LineKey(const Watched& watched);

    const ListenerLimits limits;
    HostTally connections;
    HostTally lines;
    std::mutex mutex;
    std::condition_variable_any wake;
    std::unordered_set<Watched*> watched;
    size_t shut = 0;  ///< Of the watched, those shut down whose end the listener has not yet seen.
    std::unordered_map<std::string, size_t> waitingByHost;   ///< Without their first head yet, shut or not.
    std::unordered_map<std::string, size_t> requestsByHost;  ///< From their head to their answer, shut or not.
    std::unordered_map<std::string, size_t> requestsByLine;  ///< The same, by `LineKey`.
    std::jthread sweeper;  ///< Last, so that it starts after the rest and ends before it.
};
