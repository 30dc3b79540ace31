/*
 * Resolves a host to an endpoint and moves datagrams over one non-blocking UDP socket. `Bind` and
 * `Toward` share a constructor that takes just the address family from its endpoint, then bind or
 * connect the descriptor. Sending spreads one datagram over many routes in batches, and receiving
 * hands back one message with its sender and the local address it came to. Failing to open, bind
 * or connect throws, while a datagram that cannot be sent is skipped.
 */
#include "core/net/UdpSocket.h"

#include <netdb.h>
#include <sys/socket.h>

#include <cstring>
#include <system_error>

namespace {

/// Holds the poses of some seconds, should the reader stall. The system may grant less.
constexpr int ReceiveBufferBytes = 1 << 20;
constexpr size_t DatagramsPerCall = 16;

// Reads `errno` as it stands, so nothing may come between the failed call and this one.
[[noreturn]] void Fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

std::optional<Endpoint> Endpoint::Resolve(const std::string& host, uint16_t port) {
    const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return std::nullopt;
    // A server that listens on one version only most likely listens on IPv4.
    const addrinfo* best = found;
    while (best && best->ai_family != AF_INET) best = best->ai_next;
    if (!best) best = found;

    Endpoint endpoint;
    endpoint.length = best->ai_addrlen;
    // An IPv4 address fills 16 of the 28 bytes and the rest stay zero, which the comparison of the
    // whole struct below relies on. The copy has to come before the list is freed.
    std::memcpy(&endpoint.address, best->ai_addr, best->ai_addrlen);
    freeaddrinfo(found);
    return endpoint;
}

std::strong_ordering Endpoint::operator<=>(const Endpoint& other) const {
    return std::memcmp(&address, &other.address, sizeof address) <=> 0;
}

UdpSocket::UdpSocket(const Endpoint& like)
    : socket(::socket(like.address.sin6_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    if (!socket) Fail("Cannot open a UDP socket");
    setsockopt(socket.Get(), SOL_SOCKET, SO_RCVBUF, &ReceiveBufferBytes, sizeof ReceiveBufferBytes);
}

UdpSocket UdpSocket::Bind(const Endpoint& local) {
    UdpSocket result(local);
    if (bind(result.Descriptor(), local.Raw(), local.length) != 0) Fail("Cannot listen for UDP");
    LocalAddress::AskToBeTold(result.Descriptor(), local.address.sin6_family);
    return result;
}

UdpSocket UdpSocket::Toward(const Endpoint& peer) {
    UdpSocket result(peer);
    // This sends nothing for UDP. It fixes the peer, and the kernel then drops what others send.
    if (connect(result.Descriptor(), peer.Raw(), peer.length) != 0) Fail("Cannot reach the server");
    return result;
}

uint16_t UdpSocket::Port() const {
    Endpoint local;
    getsockname(Descriptor(), local.Raw(), &local.length);
    return local.Port();
}

void UdpSocket::Send(ByteView datagram, std::span<const Route> to) const {
    iovec content{const_cast<uint8_t*>(datagram.data()), datagram.size()};
    std::array<mmsghdr, DatagramsPerCall> headers;
    std::array<LocalAddress::Control, DatagramsPerCall> controls;
    while (!to.empty()) {
        const size_t count = std::min(to.size(), headers.size());
        // All headers share one `iovec`, and only address and control data differ. Forty routes
        // take three rounds of 16, 16 and 8.
        for (size_t i = 0; i < count; ++i) {
            const Endpoint& peer = to[i].peer;
            headers[i] = {{.msg_name = peer.Raw(), .msg_namelen = peer.length, .msg_iov = &content, .msg_iovlen = 1}};
            to[i].local.Name(headers[i].msg_hdr, controls[i]);
        }
        // The call stops at the first that fails, which is then left out.
        to = to.subspan(std::max(sendmmsg(Descriptor(), headers.data(), count, 0), 1));
    }
}

std::optional<UdpSocket::Received> UdpSocket::Receive() const {
    // The spare byte tells a datagram of just the greatest length from a longer one, which would
    // otherwise be cut off unnoticed.
    std::array<uint8_t, Message::MaxDatagramBytes + 1> buffer;
    while (true) {
        Endpoint from;
        iovec content{buffer.data(), buffer.size()};
        LocalAddress::Control control;
        msghdr header{.msg_name = from.Raw(),
                      .msg_namelen = from.length,
                      .msg_iov = &content,
                      .msg_iovlen = 1,
                      .msg_control = control.bytes,
                      .msg_controllen = sizeof control.bytes};
        const ssize_t size = recvmsg(Descriptor(), &header, 0);
        from.length = header.msg_namelen;
        // A size of 0 is an empty datagram, not the end of anything.
        if (size >= 0 && size <= Message::MaxDatagramBytes)
            return Received{Message(ByteView(buffer.data(), size)), from, LocalAddress::Told(header)};
        // A refusal reports an earlier datagram. Anyone can forge one, so only silence ends a connection.
        if (size < 0 && errno != ECONNREFUSED && errno != EINTR) return std::nullopt;
    }
}
