/*
 * Drives one TCP connection with blocking calls, in plain bytes or, once secured, through OpenSSL.
 * Each timed method turns its time into a deadline on the steady clock once, and waits only for
 * what is left of it. All incoming bytes pass through Read, which alone sets isEnded; nothing
 * clears that flag, so an ended connection stays ended for later calls. Sending and reading choose
 * TLS by whether tls is set, so Secure has to come before any bytes meant to be encrypted.
 */
#include "support/RawConnection.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <fmt/format.h>

#include <stdexcept>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

/// Every blocking call on the socket gives up after this; a test's own waits are shorter.
constexpr timeval SocketPatience{.tv_sec = 30};

/// An IPv4 or an IPv6 address.
sockaddr_storage Address(const std::string& host, int port) {
    // The storage is large and aligned enough for both kinds, and zeroing it leaves the fields
    // that are not set here at 0.
    sockaddr_storage address{};
    auto& v4 = reinterpret_cast<sockaddr_in&>(address);
    auto& v6 = reinterpret_cast<sockaddr_in6&>(address);
    v4.sin_port = htons(static_cast<uint16_t>(port));  // at the same place in both
    if (inet_pton(AF_INET, host.c_str(), &v4.sin_addr) == 1)
        v4.sin_family = AF_INET;
    else if (inet_pton(AF_INET6, host.c_str(), &v6.sin6_addr) == 1)
        v6.sin6_family = AF_INET6;
    else
        throw std::runtime_error("Not an address: " + host);
    return address;
}

socklen_t SizeOf(const sockaddr_storage& address) {
    return address.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
}

// Rounds up, so that 0.4 ms left is a wait of 1 ms and not a busy loop of zero waits. A deadline
// in the past gives 0, because poll takes a negative timeout as no limit.
int MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return static_cast<int>(std::max<int64_t>(left, 0));
}

}  // namespace

// Port 0 leaves the choice of the local port to the system.
RawConnection::RawConnection(const std::string& source, int port) : RawConnection(source, port, Address(source, 0)) {}

RawConnection::RawConnection(const std::string& source, int port, const sockaddr_storage& from)
    : socket(::socket(from.ss_family, SOCK_STREAM, 0)) {
    // The server's loopback address follows the source's family, as a socket of one family cannot
    // connect to the other.
    const sockaddr_storage to = Address(from.ss_family == AF_INET ? "127.0.0.1" : "::1", port);
    // On Linux the send timeout also limits connect, so it is set before that.
    setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &SocketPatience, sizeof SocketPatience);
    setsockopt(socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &SocketPatience, sizeof SocketPatience);
    // Binding before connecting is what makes the server see `source` as the peer.
    if (!socket || bind(socket.Get(), reinterpret_cast<const sockaddr*>(&from), SizeOf(from)) != 0 ||
        connect(socket.Get(), reinterpret_cast<const sockaddr*>(&to), SizeOf(to)) != 0)
        throw std::runtime_error("Cannot connect from " + source);
}

bool RawConnection::Secure() {
    context.reset(SSL_CTX_new(TLS_client_method()));
    tls.reset(SSL_new(context.get()));
    // OpenSSL uses the descriptor but does not own it: freeing tls leaves the socket open.
    SSL_set_fd(tls.get(), socket.Get());
    return SSL_connect(tls.get()) == 1;
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the loop goes on with the rest.
        // MSG_NOSIGNAL turns a plain send to a closed peer into an error instead of a SIGPIPE that
        // would end the test process.
        const ssize_t sent = tls ? SSL_write(tls.get(), bytes.data(), static_cast<int>(bytes.size()))
                                 : ::send(socket.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

int RawConnection::Read(std::string& into, Milliseconds time) {
    const auto deadline = Clock::now() + time;
    while (!isEnded) {
        pollfd waiting{.fd = socket.Get(), .events = POLLIN};
        // Bytes that OpenSSL has already taken off the socket are invisible to poll, which would
        // wait for new ones while these lie ready.
        const bool isBuffered = tls && SSL_pending(tls.get()) > 0;
        if (!isBuffered && poll(&waiting, 1, MillisecondsLeft(deadline)) == 0) return -1;
        std::array<char, 16 << 10> buffer;
        const int count = tls ? SSL_read(tls.get(), buffer.data(), buffer.size())
                              : static_cast<int>(recv(socket.Get(), buffer.data(), buffer.size(), 0));
        if (count > 0) {
            into.append(buffer.data(), count);
            return count;
        }
        // Only part of a TLS record, or a wait that was cut short.
        const bool isPartial = tls ? count < 0 && SSL_get_error(tls.get(), count) == SSL_ERROR_WANT_READ
                                   : count < 0 && (errno == EAGAIN || errno == EINTR);
        // A count of 0 ends the connection, and so does any other error, such as a reset. After a
        // partial read the loop waits again for the same deadline.
        isEnded = !isPartial;
    }
    return 0;
}

bool RawConnection::EndsWithin(Milliseconds time) {
    const auto deadline = Clock::now() + time;
    std::string dropped;
    // Starts at 1 only to enter the loop. Read appends, so the text is cleared after each round to
    // keep a talkative server from filling memory.
    for (int read = 1; read > 0; dropped.clear()) {
        read = Read(dropped, std::chrono::duration_cast<Milliseconds>(deadline - Clock::now()));
        if (read < 0) return false;
    }
    return true;
}

int RawConnection::StatusWithin(Milliseconds time) {
    const auto deadline = Clock::now() + time;
    std::string answer;
    // The head may come in several pieces; the blank line marks its end. A connection that ends
    // before it gives 0, like a timeout.
    while (answer.find("\r\n\r\n") == answer.npos) {
        if (Read(answer, std::chrono::duration_cast<Milliseconds>(deadline - Clock::now())) <= 0) return 0;
    }
    constexpr std::string_view Version = "HTTP/1.1 ";
    // "HTTP/1.1 404 Not Found" gives the three characters after the prefix, 404. An answer of
    // another version gives 0.
    return answer.starts_with(Version) ? std::stoi(answer.substr(Version.size(), 3)) : 0;
}

std::string RawConnection::RequestHead(std::string_view route, const std::string& ticket, size_t bodySize) {
    // The length is only announced here; the caller sends the body itself, or holds it back.
    return fmt::format("{} HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer {}\r\nContent-Length: {}\r\n\r\n",
                       route, ticket, bodySize);
}

size_t RawConnection::CountEndedWithin(std::span<const std::unique_ptr<RawConnection>> connections, Milliseconds time) {
    const auto deadline = Clock::now() + time;
    std::vector<RawConnection*> open;
    for (const auto& connection : connections) {
        if (!connection->isEnded) open.push_back(connection.get());
    }
    while (!open.empty() && Clock::now() < deadline) {
        std::vector<pollfd> waiting;
        for (const RawConnection* connection : open)
            waiting.push_back({.fd = connection->socket.Get(), .events = POLLIN});
        if (poll(waiting.data(), waiting.size(), MillisecondsLeft(deadline)) <= 0) break;
        // A zero wait makes Read return -1 for a connection with nothing to say, which stays in
        // the list, as does one that sent bytes. Only a 0, the end, removes it.
        std::erase_if(open, [&](RawConnection* connection) {
            std::string dropped;
            return connection->Read(dropped, Milliseconds(0)) == 0;
        });
    }
    // Counts over all connections, so those that had ended before the call are included.
    return std::ranges::count_if(connections, [](const auto& connection) { return connection->isEnded; });
}
