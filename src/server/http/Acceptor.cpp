/*
 * Listens on a TCP address and hands each accepted connection to the `take` callback, on a thread
 * of its own. The constructor opens the socket and starts the thread, which sleeps in `poll` until
 * a connection arrives or the destructor writes to the `wake` descriptor. Each wake-up empties the
 * queue of waiting connections before the next sleep. `take` runs on this thread, so a slow one
 * delays the connections behind it.
 */
#include "server/http/Acceptor.h"

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>

#include <fmt/format.h>

#include <array>
#include <cstring>
#include <stdexcept>

#include "core/Log.h"

namespace {

/// When the process has no file left to give, the kernel keeps the connection queued; this long until the next try.
constexpr auto OutOfFilesPause = std::chrono::milliseconds(10);

// Uses the first address that the name resolves to. Any failure gives an empty descriptor, which
// the constructor turns into an exception.
FileDescriptor Listen(const std::string& address, int port) {
    const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found) return {};
    // Non-blocking, because `Run` accepts until the queue is empty and would otherwise hang in the
    // last `accept4`, where a stop could not reach it.
    FileDescriptor socket(::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const int yes = 1, no = 0;
    // `SO_REUSEADDR` allows a restart while old connections still linger in TIME_WAIT. With
    // `IPV6_V6ONLY` off, listening on "::" takes IPv4 clients too.
    const bool isListening =
        socket && setsockopt(socket.Get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) == 0 &&
        (found->ai_family != AF_INET6 || setsockopt(socket.Get(), IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no) == 0) &&
        bind(socket.Get(), found->ai_addr, found->ai_addrlen) == 0 && listen(socket.Get(), SOMAXCONN) == 0;
    freeaddrinfo(found);
    return isListening ? std::move(socket) : FileDescriptor();
}

std::string NumericAddress(const sockaddr_storage& address) {
    std::array<char, NI_MAXHOST> text{};
    const socklen_t size = address.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    // `NI_NUMERICHOST` avoids a name lookup, which would hold up the accepting thread.
    getnameinfo(reinterpret_cast<const sockaddr*>(&address), size, text.data(), text.size(), nullptr, 0,
                NI_NUMERICHOST);
    return text.data();
}

}  // namespace

Acceptor::Acceptor(const std::string& address, int port, Take take)
    : listening(Listen(address, port)), wake(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)), take(std::move(take)) {
    // Checked before the thread starts, so `Run` can rely on both descriptors.
    if (!listening || !wake) throw std::runtime_error(fmt::format("Cannot listen on {}, port {}", address, port));
    thread = std::jthread([this](std::stop_token stop) { Run(stop); });
}

// The stop request alone would not end a `poll` without a timeout, so the write makes `wake`
// readable. The `jthread` is joined when it is destroyed.
Acceptor::~Acceptor() {
    thread.request_stop();
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(wake.Get(), &one, sizeof one);
}

// Asks the socket rather than returning the constructor's argument, since for port 0 the kernel
// has picked one.
int Acceptor::Port() const {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    getsockname(listening.Get(), reinterpret_cast<sockaddr*>(&address), &size);
    const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
    return ntohs(address.ss_family == AF_INET ? v4.sin_port : v6.sin6_port);
}

void Acceptor::Run(const std::stop_token& stop) {
    std::array<pollfd, 2> waits{{{.fd = listening.Get(), .events = POLLIN}, {.fd = wake.Get(), .events = POLLIN}}};
    while (!stop.stop_requested()) {
        // An interrupted `poll` goes on to `accept4`, which finds an empty queue at worst. Any
        // other error ends the thread, and no more connections are accepted.
        if (poll(waits.data(), waits.size(), -1) < 0 && errno != EINTR) {
            Log::Error("The listener cannot wait for connections: {}", std::strerror(errno));
            return;
        }
        while (!stop.stop_requested()) {
            sockaddr_storage address{};
            socklen_t size = sizeof address;
            const int socket =
                accept4(listening.Get(), reinterpret_cast<sockaddr*>(&address), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket < 0 && (errno == ECONNABORTED || errno == EINTR)) continue;  // one that ended in the queue
            if (socket < 0) {
                // The connection is still queued, so `poll` would return at once and the loop
                // would spin without this pause.
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                    std::this_thread::sleep_for(OutOfFilesPause);
                break;  // or the queue is empty
            }
            try {
                // True means that `take` now owns the socket. After false or an exception it is
                // closed below, so `take` must not have kept or closed it. The exception is caught
                // here because one that left the thread would end the process.
                if (take(socket, address, NumericAddress(address))) continue;
            } catch (const std::exception& error) {
                Log::Error("A connection failed: {}", error.what());
            }
            close(socket);
        }
    }
}
