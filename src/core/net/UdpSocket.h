#pragma once

#include <netinet/in.h>

#include <optional>
#include <span>
#include <string>

#include "core/FileDescriptor.h"
#include "core/net/LocalAddress.h"
#include "core/net/Message.h"

/// An address and a port, of either version of IP.
class Endpoint {
public:
    /// Nothing for a host that cannot be found. A name is looked up, which may take a while.
    static std::optional<Endpoint> Resolve(const std::string& host, uint16_t port);

    uint16_t Port() const { return ntohs(address.sin6_port); }
    std::strong_ordering operator<=>(const Endpoint& other) const;
    bool operator==(const Endpoint& other) const { return *this <=> other == 0; }

private:
    friend class UdpSocket;

    sockaddr* Raw() const { return reinterpret_cast<sockaddr*>(const_cast<sockaddr_in6*>(&address)); }

    sockaddr_in6 address{};  ///< Or, in its first bytes, a `sockaddr_in`.
    socklen_t length = sizeof address;
};

/// A peer, and the address of this host that datagrams to it leave from.
struct Route {
    Endpoint peer;
    LocalAddress local;
};

/// Sends and receives datagrams without ever waiting. One that cannot be sent is lost, as any datagram may be.
class UdpSocket {
public:
    /// Listens there; port 0 takes a free one. Each datagram received tells the address it came to, which matters
    /// where that is any address. Throws `std::system_error`.
    static UdpSocket Bind(const Endpoint& local);
    /// Hears that peer only. Throws `std::system_error`.
    static UdpSocket Toward(const Endpoint& peer);

    uint16_t Port() const;
    int Descriptor() const { return socket.Get(); }

    void Send(ByteView datagram, const Endpoint& to) const { Send(datagram, Route{to}); }
    void Send(ByteView datagram, const Route& to) const { Send(datagram, std::span(&to, 1)); }
    /// The same datagram to all, in few system calls.
    void Send(ByteView datagram, std::span<const Route> to) const;

    struct Received {
        Message datagram;
        Endpoint from;
        LocalAddress at;  ///< Where it came to; empty on a socket made by `Toward`.
    };
    /// Nothing when none is waiting. One that is too long for a message is passed over.
    std::optional<Received> Receive() const;

private:
    explicit UdpSocket(const Endpoint& like);

    FileDescriptor socket;
};
