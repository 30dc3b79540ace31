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
    std::string line;
    Clock::time_point opened;
    Clock::time_point deadline;
    Clock::time_point bodySince;
    size_t bodyBytes = 0;
    std::optional<Clock::time_point> idleSince;  ///< Only while kept alive, between an answer and the next head.
    bool isWaiting = true;                       ///< Until its first head: in its handshake, or not yet asking.
    bool isShut = false;
};

ConnectionWatch::ConnectionWatch(const ListenerLimits& limits)
    : limits(limits),
      connections(limits.connectionsPerHost),
      lines(limits.connectionsPerLine),
      sweeper([this](std::stop_token stop) { Sweep(stop); }) {}

ConnectionWatch::~ConnectionWatch() {
    sweeper.request_stop();
    sweeper.join();
    for (Watched* each : watched) delete each;
}

ConnectionWatch::Watched* ConnectionWatch::Open(int socket, const std::string& host, const std::string& line) {
    const std::lock_guard lock(mutex);
    const auto waiting = waitingByHost.find(host);
    const bool isCrowding = IsShort() && waiting != waitingByHost.end() && waiting->second >= WaitingShare();
    const bool fits = !isCrowding && connections.TryAdd(host, 1);
    if (!fits || (!line.empty() && !lines.TryAdd(line, 1))) {
        if (fits) connections.Remove(host, 1);
        shutdown(socket, SHUT_RDWR);
        return nullptr;
    }
    const auto now = Clock::now();
    auto* opened =
        new Watched{.socket = socket, .host = host, .line = line, .opened = now, .deadline = now + limits.headTime};
    watched.insert(opened);
    ++waitingByHost[host];
    Reclaim();
    return opened;
}

void ConnectionWatch::Close(Watched* closed) {
    if (!closed) return;
    {
        const std::lock_guard lock(mutex);
        StopWaiting(*closed);
        watched.erase(closed);
        if (closed->isShut) --shut;
    }
    connections.Remove(closed->host, 1);
    if (!closed->line.empty()) lines.Remove(closed->line, 1);
    delete closed;
}

bool ConnectionWatch::IsShort() const {
    // Those shut down count until the listener has seen their end, since until then they hold their place in it.
    return watched.size() >= limits.connections - std::min(limits.connectionReserve, limits.connections);
}

size_t ConnectionWatch::WaitingShare() const {
    const size_t allowed = limits.connections - std::min(limits.connectionReserve, limits.connections);
    return std::clamp<size_t>(allowed / std::max<size_t>(waitingByHost.size(), 1), 1, limits.waitingPerHostWhenShort);
}

void ConnectionWatch::StopWaiting(Watched& connection) {
    if (!std::exchange(connection.isWaiting, false)) return;
    const auto found = waitingByHost.find(connection.host);
    if (--found->second == 0) waitingByHost.erase(found);
}

void ConnectionWatch::HeadArrived(Watched& connection) {
    const std::lock_guard lock(mutex);
    StopWaiting(connection);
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

    // Idle since its last answer, or waiting since its opening.
    const auto since = [](const Watched* each) { return each->idleSince.value_or(each->opened); };
    const auto waitedUntil = Clock::now() - limits.headGrace;
    const size_t share = WaitingShare();
    struct Host {
        size_t held = 0;              ///< Of its connections, those not shut.
        size_t waiting = 0;           ///< Of those, the ones without their first head.
        std::vector<Watched*> idle;   ///< And those waiting past the grace: the longest idle or waiting last.
        std::vector<Watched*> young;  ///< Waiting within the grace, taken only beyond its share: the youngest last.
    };
    std::unordered_map<std::string_view, Host> hosts;
    for (Watched* each : watched) {
        if (each->isShut) continue;
        Host& host = hosts[each->host];
        ++host.held;
        host.waiting += each->isWaiting;
        if (each->idleSince || (each->isWaiting && each->opened <= waitedUntil))
            host.idle.push_back(each);
        else if (each->isWaiting)
            host.young.push_back(each);
    }
    const auto next = [&](Host& host) -> Watched* {
        if (!host.idle.empty()) return host.idle.back();
        return host.waiting > share && !host.young.empty() ? host.young.back() : nullptr;
    };
    std::vector<Host*> order;  // A heap whose top is the host that holds the most, and of those the longest idle.
    for (auto& [name, host] : hosts) {
        std::ranges::sort(host.idle, std::greater{}, since);
        std::ranges::sort(host.young, std::less{}, since);
        if (next(host)) order.push_back(&host);
    }
    const auto isBefore = [&](Host* a, Host* b) {
        if (a->held != b->held) return a->held < b->held;
        return since(next(*a)) > since(next(*b));
    };
    std::ranges::make_heap(order, isBefore);
    while (wanted > 0 && !order.empty()) {
        std::ranges::pop_heap(order, isBefore);
        Host& host = *order.back();
        Watched& taken = *next(host);
        (host.idle.empty() ? host.young : host.idle).pop_back();
        if (!HasBytesWaiting(taken.socket)) {
            Shut(taken);
            --host.held;
            host.waiting -= taken.isWaiting;
            --wanted;
        }
        if (!next(host))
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
