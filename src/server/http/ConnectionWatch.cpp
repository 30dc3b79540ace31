#include "server/http/ConnectionWatch.h"

#include <sys/socket.h>

#include <algorithm>
#include <optional>
#include <tuple>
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
    bool isRequesting = false;                   ///< From a head until its answer has gone.
    bool isAnswering = false;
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
    const auto heldOf = [](const std::unordered_map<std::string, size_t>& byKey, const std::string& key) {
        const auto found = byKey.find(key);
        return found == byKey.end() ? 0 : found->second;
    };
    // Its requests count until they are closed, shut or not, so that a host whose bodies are being shut cannot open
    // others in their place meanwhile.
    const size_t requestShare = ShareOf(limits.requestsPerHostWhenShort);
    const bool isCrowding =
        IsShort() && (heldOf(waitingByHost, host) >= ShareOf(limits.waitingPerHostWhenShort) ||
                      heldOf(requestsByHost, host) >= requestShare ||
                      heldOf(requestsByLine, line.empty() ? host : line) >= requestShare * PeerRule::HostsPerLine);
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
        StopRequest(*closed);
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

size_t ConnectionWatch::ShareOf(size_t limit) const {
    const size_t allowed = limits.connections - std::min(limits.connectionReserve, limits.connections);
    const size_t holders = std::max<size_t>(waitingByHost.size() + requestsByLine.size(), 1);
    return std::clamp<size_t>(allowed / holders, 1, std::max<size_t>(limit, 1));
}

void ConnectionWatch::StopWaiting(Watched& connection) {
    if (!std::exchange(connection.isWaiting, false)) return;
    const auto found = waitingByHost.find(connection.host);
    if (--found->second == 0) waitingByHost.erase(found);
}

void ConnectionWatch::StopRequest(Watched& connection) {
    connection.isAnswering = false;
    if (!std::exchange(connection.isRequesting, false)) return;
    const auto drop = [](std::unordered_map<std::string, size_t>& byKey, const std::string& key) {
        const auto found = byKey.find(key);
        if (--found->second == 0) byKey.erase(found);
    };
    drop(requestsByHost, connection.host);
    drop(requestsByLine, LineKey(connection));
}

const std::string& ConnectionWatch::LineKey(const Watched& connection) {
    return connection.line.empty() ? connection.host : connection.line;
}

void ConnectionWatch::HeadArrived(Watched& connection) {
    const std::lock_guard lock(mutex);
    StopWaiting(connection);
    if (!std::exchange(connection.isRequesting, true)) {
        ++requestsByHost[connection.host];
        ++requestsByLine[LineKey(connection)];
    }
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
    connection.isAnswering = true;
    connection.deadline = Clock::time_point::max();
}

void ConnectionWatch::Answered(Watched& connection) {
    const std::lock_guard lock(mutex);
    StopRequest(connection);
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

    const auto now = Clock::now();
    const auto rate = [&](const Watched* each) {
        const double seconds = std::chrono::duration<double>(now - each->bodySince).count();
        return static_cast<double>(each->bodyBytes) / std::max(seconds, 1e-3);
    };
    const size_t waitingShare = ShareOf(limits.waitingPerHostWhenShort);
    const size_t requestShare = ShareOf(limits.requestsPerHostWhenShort);
    const size_t lineRequestShare = requestShare * PeerRule::HostsPerLine;
    struct Host {
        size_t held = 0;               ///< Of its connections, those not shut.
        size_t waiting = 0;            ///< Of those, the ones without their first head,
        size_t requests = 0;           ///< and the ones with a request under way,
        size_t* lineRequests;          ///< and those of its whole line.
        std::vector<Watched*> idle;    ///< And those waiting past the grace: the longest idle or waiting last.
        std::vector<Watched*> young;   ///< Waiting within the grace, taken only beyond its share: the youngest last.
        std::vector<Watched*> bodies;  ///< Whose body is coming, taken only beyond a share: the slowest last.
        /// Of the next to be taken, as it was when the host was put in the heap: the higher, the sooner taken. Held
        /// first, then idle or waiting before a body, then the longest idle or waiting, or the slowest body.
        std::tuple<size_t, bool, double> rank;
    };
    std::unordered_map<std::string_view, Host> hosts;
    std::unordered_map<std::string_view, size_t> lineRequests;
    const auto waitedUntil = now - limits.headGrace;
    for (Watched* each : watched) {
        if (each->isShut) continue;
        Host& host = hosts[each->host];
        host.lineRequests = &lineRequests[LineKey(*each)];
        ++host.held;
        host.waiting += each->isWaiting;
        host.requests += each->isRequesting;
        *host.lineRequests += each->isRequesting;
        if (each->idleSince || (each->isWaiting && each->opened <= waitedUntil))
            host.idle.push_back(each);
        else if (each->isWaiting)
            host.young.push_back(each);
        else if (each->isRequesting && !each->isAnswering)
            host.bodies.push_back(each);
    }
    const auto next = [&](Host& host) -> std::vector<Watched*>* {
        if (!host.idle.empty()) return &host.idle;
        if (host.waiting > waitingShare && !host.young.empty()) return &host.young;
        const bool isBeyond = host.requests > requestShare || *host.lineRequests > lineRequestShare;
        return isBeyond && !host.bodies.empty() ? &host.bodies : nullptr;
    };
    // Idle since its last answer, or waiting since its opening.
    const auto since = [](const Watched* each) { return each->idleSince.value_or(each->opened); };
    const auto rankOf = [&](const Host& host, const std::vector<Watched*>& from) {
        const Watched* taken = from.back();
        if (&from == &host.bodies) return std::tuple{host.held, false, -rate(taken)};
        return std::tuple{host.held, true, std::chrono::duration<double>(now - since(taken)).count()};
    };
    std::vector<Host*> order;  // A heap whose top is the host whose next is to be taken first.
    for (auto& [name, host] : hosts) {
        std::ranges::sort(host.idle, std::greater{}, since);
        std::ranges::sort(host.young, std::less{}, since);
        std::ranges::sort(host.bodies, std::greater{}, rate);
        if (const auto* from = next(host)) {
            host.rank = rankOf(host, *from);
            order.push_back(&host);
        }
    }
    const auto isBefore = [](const Host* a, const Host* b) { return a->rank < b->rank; };
    std::ranges::make_heap(order, isBefore);
    while (wanted > 0 && !order.empty()) {
        std::ranges::pop_heap(order, isBefore);
        Host& host = *order.back();
        order.pop_back();
        // Another host of its line may have taken the line back within its share meanwhile.
        std::vector<Watched*>* from = next(host);
        if (!from) continue;
        Watched& taken = *from->back();
        from->pop_back();
        // A body on its way is ended however many bytes wait; another connection with bytes waiting is asking.
        if (taken.isRequesting || !HasBytesWaiting(taken.socket)) {
            Shut(taken);
            --host.held;
            host.waiting -= taken.isWaiting;
            host.requests -= taken.isRequesting;
            *host.lineRequests -= taken.isRequesting;
            --wanted;
        }
        if ((from = next(host))) {
            host.rank = rankOf(host, *from);
            order.push_back(&host);
            std::ranges::push_heap(order, isBefore);
        }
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
