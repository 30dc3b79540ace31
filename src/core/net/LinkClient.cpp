/*
 * Runs the client's side of a connection, driven by `Poll`: datagrams pass through `Receive` into
 * the channel, and what the channel releases goes to `Handle`, which changes the state and raises
 * events. `KeepAlive` then resends, beats and times out. Two optionals hold the state: a socket
 * without an id means connecting, and both together mean connected. Event handlers may close or
 * replace the socket, so the loops test it again after each step.
 */
#include "core/net/LinkClient.h"

#include <system_error>

namespace {

/// A flood cannot hold up a frame for longer than this many datagrams take.
constexpr int MostDatagramsPerPoll = 4096;

}  // namespace

bool LinkClient::Connect(const std::string& host, uint16_t port, const Message& payload, int maxAttempts, double time) {
    // An existing socket leaves `server` empty, so a second call fails without touching the
    // running connection.
    const std::optional<Endpoint> server = socket ? std::nullopt : Endpoint::Resolve(host, port);
    if (!server) return false;
    try {
        socket = UdpSocket::Toward(*server);
    } catch (const std::system_error& error) {
        Log::Warning("[CLIENT] {}", error.what());
        return false;
    }
    // The channel stays behind when the socket is reset, and its callback dereferences `socket`,
    // so nothing may be sent through it after that.
    channel.emplace([this, to = *server](ByteView datagram) { socket->Send(datagram, to); });
    connectPayload = payload;
    attemptsLeft = maxAttempts;
    // The beat is due at once, so `KeepAlive` sends the first request now. With 3 attempts,
    // requests go out at 0, 1 and 2 s, and the failure follows at 3 s.
    nextBeatTime = now = time;
    KeepAlive();
    return true;
}

void LinkClient::Disconnect() {
    if (!socket) return;
    // The farewell leaves through the socket and so must precede the reset. Socket and id are
    // cleared before the event, so a handler may connect anew.
    channel->Send(DatagramKind::Disconnect, Message(), now);
    socket.reset();
    id.reset();
    disconnected.Raise({DisconnectReason::Disconnected});
}

void LinkClient::Send(DatagramKind kind, const Message& content) {
    if (IsConnected()) channel->Send(kind, content, now);
}

void LinkClient::Poll(double time) {
    now = time;
    for (int left = MostDatagramsPerPoll; socket && left > 0; --left) {
        auto received = socket->Receive();
        if (!received) break;
        Receive(received->datagram);
    }
    if (socket) KeepAlive();
}

void LinkClient::Receive(Message& datagram) {
    const std::optional<DatagramHeader> header = DatagramHeader::Read(datagram);
    if (!header) return;
    // `Accept` returns an unreliable datagram directly; a reliable one comes out of `TakeNext`,
    // with those it held up. If 5 and 6 waited for 4, the arrival of 4 yields all three.
    for (auto next = channel->Accept(*header, datagram); socket && (next || (next = channel->TakeNext()));
         next.reset()) {
        Handle(*next);
    }
}

void LinkClient::Handle(ReliableChannel::Delivery& delivery) {
    Message& content = delivery.content;
    if (delivery.kind == DatagramKind::Disconnect) {
        DisconnectNotice notice;
        notice.Deserialize(content);
        End(notice);
    } else if (IsConnecting() && delivery.kind == DatagramKind::Reject) {
        End({DisconnectReason::ConnectionRejected});
    } else if (IsConnecting() && delivery.kind == DatagramKind::Welcome) {
        // Setting the id first makes the client connected before the event, so a handler can
        // already send.
        id = content.GetUShort();
        lastAnswerTime = now;
        channel->Send(DatagramKind::Welcome, Message().AddUShort(*id), now);
        connected.Raise();
    } else if (IsConnecting()) {
        return;
    } else if (delivery.kind == DatagramKind::Heartbeat) {
        lastAnswerTime = now;
        // `KeepAlive` set `nextBeatTime` one interval after the last beat. A beat at 10 s makes it
        // 11; an echo at 10.25 gives 250 ms. An echo of an older ping still proves the server
        // alive but is not measured. The cap yields at most 15000, which fits `int16_t`.
        const double sentTime = nextBeatTime - HeartbeatSeconds;
        if (content.GetByte() == heartbeat.ping)
            heartbeat.roundTripMs = static_cast<int16_t>(std::min(now - sentTime, TimeoutSeconds) * 1000);
    } else if (delivery.kind == DatagramKind::ClientDisconnected) {
        clientDisconnected.Raise(content.GetUShort());
    } else if (delivery.kind == DatagramKind::Reliable || delivery.kind == DatagramKind::Unreliable) {
        messageReceived.Raise(content);
    }
}

void LinkClient::KeepAlive() {
    if (IsConnected() && now - lastAnswerTime > TimeoutSeconds) return End({DisconnectReason::TimedOut});
    channel->ResendOverdue(now);
    if (now < nextBeatTime) return;
    // Counted from now rather than from the missed time, so a long pause causes one beat and not a
    // burst.
    nextBeatTime = now + HeartbeatSeconds;

    if (IsConnected()) {
        Message content;
        ++heartbeat.ping;
        heartbeat.Serialize(content);
        channel->Send(DatagramKind::Heartbeat, content, now);
    } else if (attemptsLeft-- > 0) {
        channel->Send(DatagramKind::Connect, connectPayload, now);
    } else {
        End({DisconnectReason::NeverConnected});
    }
}

void LinkClient::End(const DisconnectNotice& notice) {
    socket.reset();
    // Whether an id was held decides the event. The exchange clears it before either handler runs.
    std::exchange(id, std::nullopt) ? disconnected.Raise(notice) : connectionFailed.Raise();
}
