/*
 * Checks that a server listening on a wildcard address answers a player from the very address that
 * the player called. For each case the test starts a server, opens a room and passes a token to
 * IsWelcomed, which sends it from a socket tied to both addresses. A reply from the host's other
 * address never reaches that socket, so it shows as silence.
 */
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <poll.h>

#include "core/net/Datagram.h"
#include "support/OwnNetwork.h"
#include "support/RoomBot.h"
#include "support/TestServer.h"

namespace {

constexpr int ConnectAttempts = 10;
constexpr int AttemptMilliseconds = 1000;

// An IPv4 or IPv6 address in the form that socket calls take; length is the size of the family in
// use.
struct SocketAddress {
    sockaddr_storage storage{};
    socklen_t length = 0;

    SocketAddress(const std::string& host, uint16_t port) {
        auto& ipv4 = reinterpret_cast<sockaddr_in&>(storage);
        auto& ipv6 = reinterpret_cast<sockaddr_in6&>(storage);
        // The text itself decides the family. inet_pton resolves no names, so a host name such as
        // localhost ends in the exception.
        if (inet_pton(AF_INET, host.c_str(), &ipv4.sin_addr) == 1) {
            ipv4.sin_family = AF_INET;
            ipv4.sin_port = htons(port);
            length = sizeof ipv4;
        } else if (inet_pton(AF_INET6, host.c_str(), &ipv6.sin6_addr) == 1) {
            ipv6.sin6_family = AF_INET6;
            ipv6.sin6_port = htons(port);
            length = sizeof ipv6;
        } else {
            throw std::invalid_argument("Not an address: " + host);
        }
    }

    const sockaddr* Raw() const { return reinterpret_cast<const sockaddr*>(&storage); }
};

/// Whether a player at the address `player`, whose socket is connected to the server's address `called` as the
/// game's is, gets its Welcome. A connected socket drops whatever comes from another address.
bool IsWelcomed(const std::string& player, const std::string& called, uint16_t port, const std::string& token) {
    // Port 0 leaves the player's port to the system. The socket takes its family from this
    // address, so the called address must be of the same one.
    const SocketAddress from(player, 0);
    const SocketAddress to(called, port);
    const FileDescriptor socket(::socket(from.storage.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0));
    if (!socket || bind(socket.Get(), from.Raw(), from.length) != 0 || connect(socket.Get(), to.Raw(), to.length) != 0)
        throw std::system_error(errno, std::generic_category(), "The player's socket");

    Message request = DatagramHeader{DatagramKind::Connect}.Begin();
    request.AddMessage(Message().AddString(token));
    // Datagrams can get lost, so the request is repeated. With total silence this gives up after
    // 10 times 1000 ms, about ten seconds.
    for (int attempt = 0; attempt < ConnectAttempts; ++attempt) {
        send(socket.Get(), request.AsDatagram().data(), request.AsDatagram().size(), 0);
        pollfd readable{socket.Get(), POLLIN};
        std::array<uint8_t, Message::MaxDatagramBytes> buffer;
        ssize_t size = 0;
        // Datagrams of other kinds are read and passed over; a time-out or a failed recv leads to
        // the next attempt.
        while (poll(&readable, 1, AttemptMilliseconds) > 0 &&
               (size = recv(socket.Get(), buffer.data(), buffer.size(), 0)) > 0) {
            Message datagram(ByteView(buffer.data(), size));
            const std::optional<DatagramHeader> header = DatagramHeader::Read(datagram);
            if (header && header->kind == DatagramKind::Welcome) return true;
        }
    }
    return false;
}

TEST(RoomAddressTest, APlayerIsWelcomedFromTheAddressThatItCalledOnAHostWithTwo) {
    if (!OwnNetwork::IsInside()) return OwnNetwork::ExpectPassesInside({"2001:db8::1", "2001:db8::2"});

    // The reply to the player at the first address would leave from that address itself.
    struct Case {
        std::string listen;
        std::string player;
        std::string called;
    };
    // The last case reaches a server listening on the IPv6 wildcard over IPv4.
    for (const Case& test : {Case{"0.0.0.0", "127.0.0.1", "127.0.0.2"}, Case{"::", "2001:db8::1", "2001:db8::2"},
                             Case{"::", "127.0.0.1", "127.0.0.2"}}) {
        SCOPED_TRACE("listening on " + test.listen + ", called at " + test.called);
        TestServer server({}, {}, test.listen);
        RemotePlayer account = server.Player();
        const OpenRoom room(account);
        EXPECT_TRUE(IsWelcomed(test.player, test.called, room.port, room.TokenFor(account)));
    }
}

}  // namespace
