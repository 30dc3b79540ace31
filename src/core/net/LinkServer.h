#pragma once

#include <map>

#include "core/net/ReliableChannel.h"
#include "core/net/UdpSocket.h"

/// The server's end of any number of UDP connections on one port. Until its listener has accepted a request it keeps
/// nothing about the sender, and answers with no more bytes than it got. Each peer is answered from the address it
/// called. Times are seconds on any one clock.
class LinkServer {
public:
    using PeerId = uint16_t;

    /// Called inside `Poll`. It may send and disconnect.
    class Listener {
    public:
        /// Gives the reason to refuse, or nothing to accept the peer under that id.
        virtual std::optional<RejectReason> OnConnectRequest(PeerId peer, Message& payload) = 0;
        virtual void OnMessage(PeerId peer, Message& content) = 0;
        /// The peer has left or fallen silent. Not called for `Disconnect`.
        virtual void OnDisconnected(PeerId peer) = 0;

    protected:
        ~Listener() = default;
    };

    LinkServer(UdpSocket socket, Listener& listener) : socket(std::move(socket)), listener(listener) {}

    const UdpSocket& Socket() const { return socket; }

    void Poll(double now);

    /// An unknown peer is ignored.
    void Send(PeerId peer, DatagramKind kind, const Message& content);
    void SendUnreliable(std::span<const PeerId> recipients, const Message& content);
    void Disconnect(PeerId peer, const DisconnectNotice& notice);

private:
    struct Peer {
        Route route;  ///< From the address of this host that the peer called, for as long as it stays.
        ReliableChannel channel;
        double lastHeardTime;
    };

    void Receive(UdpSocket::Received& received);
    void Consider(Message& payload, const Route& back);
    void Handle(PeerId id, ReliableChannel::Delivery& delivery);
    void Maintain();
    void Forget(PeerId id);

    UdpSocket socket;
    Listener& listener;
    std::map<PeerId, Peer> peers;
    std::map<Endpoint, PeerId> idsByEndpoint;
    std::vector<Route> scratchRoutes;
    PeerId lastId = 0;
    double now = 0;
    double nextMaintenanceTime = 0;
};
