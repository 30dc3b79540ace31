#include "server/http/ConnectionWatch.h"

#include <sys/socket.h>

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace {

/// How often deadlines are looked at, and so how late a connection may be closed after its own.
constexpr auto SweepInterval = std::chrono::milliseconds(250);
/// Reclaimed beyond what the reserve needs, so that a crowd that keeps opening is looked through once for every few
/// of its connections rather than for each; at most an eighth of the reserve.
constexpr size_t ReclaimBatch = 8;

/// Whether the peer has sent something that the listener has not read yet: a request on its way, even if its head
/// has not been seen, or its end.
bool HasBytesWaiting(int socket) {
    char byte;
    return recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) >= 0;
}

}  // namespace

struct ConnectionWatch::Watched {
    int socket;
    std::string host;
    Clock::time_point deadline;
    Clock::time_point bodySince;
    size_t bodyBytes = 0;
    std::optional<Clock::time_point> idleSince;  ///< Only while kept alive, between an answer and the next head.
    bool isShut = false;
};

ConnectionWatch::ConnectionWatch(const ListenerLimits& limits)
    : limits(limits), connections(limits.connectionsPerHost), sweeper([this](std::stop_token stop) { Sweep(stop); }) {}

ConnectionWatch::~ConnectionWatch() {
    sweeper.request_stop();
    sweeper.join();
    for (Watched* each : watched) delete each;
}

ConnectionWatch::Watched* ConnectionWatch::Open(int socket, const std::string& host) {
    if (!connections.TryAdd(host, 1)) {
        shutdown(socket, SHUT_RDWR);
        return nullptr;
    }
    auto* opened = new Watched{socket, host, Clock::now() + limits.headTime};
    const std::lock_guard lock(mutex);
    watched.insert(opened);
    Reclaim();
    return opened;
}

void ConnectionWatch::Close(Watched* closed) {
    if (!closed) return;
    {
        const std::lock_guard lock(mutex);
        watched.erase(closed);
        if (closed->isShut) --shut;
    }
    connections.Remove(closed->host, 1);
    delete closed;
}

void ConnectionWatch::HeadArrived(Watched& connection) {
    const std::lock_guard lock(mutex);
    connection.idleSince.reset();
    connection.bodySince = Clock::now();
    connection.bodyBytes = 0;
    connection.deadline = connection.bodySince + limits.bodyGrace;
}

void ConnectionWatch::BodyArrived(Watched& connection, size_t bytes) {
    const std::lock_guard lock(mutex);
    connection.bodyBytes += bytes;
    const auto earned = std::chrono::microseconds(connection.bodyBytes * 1'000'000 / limits.minBodyBytesPerSecond);
    connection.deadline = connection.bodySince + limits.bodyGrace + earned;
}

void ConnectionWatch::Answering(Watched& connection) {
    const std::lock_guard lock(mutex);
    connection.deadline = Clock::time_point::max();
}

void ConnectionWatch::Answered(Watched& connection) {
    const std::lock_guard lock(mutex);
    connection.idleSince = Clock::now();
    connection.deadline = *connection.idleSince + limits.idle;
}

void ConnectionWatch::Shut(Watched& connection) {
    // Only shut, never closed here: the socket stays the listener's until `Close`, so it is never another's.
    if (std::exchange(connection.isShut, true)) return;
    shutdown(connection.socket, SHUT_RDWR);
    ++shut;
}

void ConnectionWatch::Reclaim() {
    const size_t allowed = limits.connections - std::min(limits.connectionReserve, limits.connections);
    const size_t open = watched.size() - shut;
    if (open <= allowed) return;
    size_t wanted = open - allowed + std::min(ReclaimBatch, limits.connectionReserve / 8);

    struct Host {
        size_t held = 0;             ///< Of its connections, those not shut.
        std::vector<Watched*> idle;  ///< The longest idle last.
    };
    std::unordered_map<std::string_view, Host> hosts;
    for (Watched* each : watched) {
        if (each->isShut) continue;
        Host& host = hosts[each->host];
        ++host.held;
        if (each->idleSince) host.idle.push_back(each);
    }
    std::vector<Host*> order;  // A heap whose top is the host that holds the most, and of those the longest idle.
    for (auto& [name, host] : hosts) {
        if (host.idle.empty()) continue;
        std::ranges::sort(host.idle, std::greater{}, [](const Watched* each) { return *each->idleSince; });
        order.push_back(&host);
    }
    const auto isBefore = [](const Host* a, const Host* b) {
        if (a->held != b->held) return a->held < b->held;
        return *a->idle.back()->idleSince > *b->idle.back()->idleSince;
    };
    std::ranges::make_heap(order, isBefore);
    while (wanted > 0 && !order.empty()) {
        std::ranges::pop_heap(order, isBefore);
        Host& host = *order.back();
        Watched& longest = *host.idle.back();
        host.idle.pop_back();
        if (!HasBytesWaiting(longest.socket)) {
            Shut(longest);
            --host.held;
            --wanted;
        }
        if (host.idle.empty())
            order.pop_back();
        else
            std::ranges::push_heap(order, isBefore);
    }
}

void ConnectionWatch::Sweep(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, stop, SweepInterval, [&] { return stop.stop_requested(); })) {
        const auto now = Clock::now();
        for (Watched* each : watched) {
            if (now > each->deadline) Shut(*each);
        }
        // Those that were busy when the last connection opened may be idle by now.
        Reclaim();
    }
}
