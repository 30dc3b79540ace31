#include "server/http/ConnectionWatch.h"

#include <sys/socket.h>

namespace {

/// How often deadlines are looked at, and so how late a connection may be closed after its own.
constexpr auto SweepInterval = std::chrono::milliseconds(250);

}  // namespace

struct ConnectionWatch::Watched {
    int socket;
    std::string host;
    Clock::time_point deadline;
    Clock::time_point bodySince;
    size_t bodyBytes = 0;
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
    return opened;
}

void ConnectionWatch::Close(Watched* closed) {
    if (!closed) return;
    {
        const std::lock_guard lock(mutex);
        watched.erase(closed);
    }
    connections.Remove(closed->host, 1);
    delete closed;
}

void ConnectionWatch::HeadArrived(Watched& connection) {
    const std::lock_guard lock(mutex);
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
    connection.deadline = Clock::now() + limits.idle;
}

void ConnectionWatch::Sweep(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (!wake.wait_for(lock, stop, SweepInterval, [&] { return stop.stop_requested(); })) {
        const auto now = Clock::now();
        for (Watched* each : watched) {
            // Only shut, never closed here: the socket stays the listener's until `Close`, so it is never another's.
            if (now > each->deadline && !std::exchange(each->isShut, true)) shutdown(each->socket, SHUT_RDWR);
        }
    }
}
