/*
 * Serves many peers through one socket. `Poll` matches each datagram's sender to a peer, or weighs
 * a connect request from an unknown one, and passes what the peer's channel releases to the
 * listener; `Maintain` resends and drops lost peers. `peers` and `idsByEndpoint` mirror each
 * other: `Consider` fills both and `Forget` empties both. The listener may disconnect a peer
 * during a callback, so a peer has to be looked up again afterwards.
 */
#include "core/net/LinkServer.h"

#include "core/net/LinkClient.h"

namespace {

constexpr int MostDatagramsPerPoll = 256;
constexpr double MaintenanceSeconds = 0.02;
constexpr size_t MostPeers = 60000;
/// Nobody acknowledges a farewell, so it is said several times.
constexpr int FarewellCopies = 4;

}  // namespace

void LinkServer::Poll(double time) {
    now = time;
    // Datagrams beyond the limit wait for the next poll, so a busy socket cannot keep maintenance
    // from running.
    for (int left = MostDatagramsPerPoll; left > 0; --left) {
        auto received = socket.Receive();
        if (!received) break;
        Receive(*received);
    }
    if (now >= nextMaintenanceTime) Maintain();
}

void LinkServer::Receive(UdpSocket::Received& received) {
    const std::optional<DatagramHeader> header = DatagramHeader::Read(received.datagram);
    if (!header) return;
    const auto known = idsByEndpoint.find(received.from);
    if (known == idsByEndpoint.end()) {
        if (header->kind == DatagramKind::Connect) Consider(received.datagram, {received.from, received.at});
        return;
    }
    const PeerId id = known->second;
    Peer& peer = peers.at(id);
    // Any readable datagram counts as a sign of life, acknowledgements included.
    peer.lastHeardTime = now;
    auto next = peer.channel.Accept(*header, received.datagram);
    // The lookup comes first because the last callback may have erased the peer and left `peer`
    // dangling. New peers arise in `Consider` alone, so the id cannot pass to another during this
    // loop.
    for (; peers.contains(id) && (next || (next = peer.channel.TakeNext())); next.reset()) Handle(id, *next);
}

void LinkServer::Consider(Message& payload, const Route& back) {
    // A request without a byte of payload is shorter than a refusal.
    if (payload.UnreadBits() < 8 || peers.size() >= MostPeers) return;
    // Ids wrap: after 65535 the sum becomes 0, which is skipped, and the search goes on at 1. The
    // limit on peers leaves free ids, so the search ends. `lastId` moves on acceptance, so a
    // refused id is offered again.
    PeerId id = lastId + 1;
    while (id == 0 || peers.contains(id)) ++id;

    if (const std::optional<RejectReason> reason = listener.OnConnectRequest(id, payload)) {
        return socket.Send(
            DatagramHeader{DatagramKind::Reject}.Begin().AddByte(static_cast<uint8_t>(*reason)).AsDatagram(), back);
    }
    lastId = idsByEndpoint[back.peer] = id;
    peers.emplace(id,
                  Peer{back, ReliableChannel([this, back](ByteView datagram) { socket.Send(datagram, back); }), now});
    // `Send` looks the peer up, so this must follow the insertion.
    Send(id, DatagramKind::Welcome, Message().AddUShort(id));
}

void LinkServer::Handle(PeerId id, ReliableChannel::Delivery& delivery) {
    switch (delivery.kind) {
        case DatagramKind::Heartbeat:
            // The byte goes back unchanged, so that the client can match it with its latest ping.
            return Send(id, DatagramKind::Heartbeat, Message().AddByte(delivery.content.GetByte()));
        case DatagramKind::Reliable:
        case DatagramKind::Unreliable: return listener.OnMessage(id, delivery.content);
        // Forgotten first, so anything the listener sends to this id is ignored.
        case DatagramKind::Disconnect: Forget(id); return listener.OnDisconnected(id);
        default: return;
    }
}

void LinkServer::Maintain() {
    nextMaintenanceTime = now + MaintenanceSeconds;
    // Collected first, because `Disconnect` erases from `peers` and would invalidate the iterator
    // of the loop below.
    std::vector<std::pair<PeerId, DisconnectReason>> lost;
    for (auto& [id, peer] : peers) {
        peer.channel.ResendOverdue(now);
        if (now - peer.lastHeardTime > LinkClient::TimeoutSeconds) {
            lost.emplace_back(id, DisconnectReason::TimedOut);
        } else if (peer.channel.IsCongested()) {
            lost.emplace_back(id, DisconnectReason::PoorConnection);
        }
    }
    for (const auto& [id, reason] : lost) {
        Disconnect(id, {reason});
        listener.OnDisconnected(id);
    }
}

void LinkServer::Send(PeerId id, DatagramKind kind, const Message& content) {
    if (const auto peer = peers.find(id); peer != peers.end()) peer->second.channel.Send(kind, content, now);
}

void LinkServer::SendUnreliable(std::span<const PeerId> recipients, const Message& content) {
    scratchRoutes.clear();
    for (PeerId id : recipients) {
        if (const auto peer = peers.find(id); peer != peers.end()) scratchRoutes.push_back(peer->second.route);
    }
    // One datagram serves every recipient: `ReliableChannel::Accept` hands over unreliable kinds
    // without looking at a sequence number, so the peers' channels can be bypassed.
    socket.Send(DatagramHeader{DatagramKind::Unreliable}.Begin().AddMessage(content).AsDatagram(), scratchRoutes);
}

void LinkServer::Disconnect(PeerId id, const DisconnectNotice& notice) {
    Message content;
    notice.Serialize(content);
    // The copies go through the peer's channel, so they must precede `Forget`, after which nothing
    // is resent.
    for (int copy = 0; copy < FarewellCopies; ++copy) Send(id, DatagramKind::Disconnect, content);
    Forget(id);
}

void LinkServer::Forget(PeerId id) {
    // The extracted node keeps the route alive long enough to erase the second entry. An unknown
    // id gives an empty node and changes nothing.
    if (const auto peer = peers.extract(id)) idsByEndpoint.erase(peer.mapped().route.peer);
}
