#pragma once

#include "core/Event.h"
#include "core/net/ReliableChannel.h"
#include "core/net/UdpSocket.h"

/// The client's end of a UDP connection. It asks to connect once a second until it is welcomed, then keeps the
/// connection alive with a heartbeat. Its events are raised inside `Poll`, and `disconnected` also inside
/// `Disconnect`; a handler may disconnect or connect anew. Times are seconds on any one clock.
class LinkClient {
public:
    static constexpr double HeartbeatSeconds = 1;
    static constexpr double TimeoutSeconds = 15;

    Event<> connected;
    Event<> connectionFailed;
    Event<const DisconnectNotice&> disconnected;
    Event<uint16_t> clientDisconnected;  ///< Another client has left.
    Event<Message&> messageReceived;

    /// False when there is a connection already or the host cannot be reached at all.
    bool Connect(const std::string& host, uint16_t port, const Message& payload, int maxAttempts, double now);
    void Disconnect();
    void Poll(double now);

    bool IsConnected() const { return id.has_value(); }
    bool IsConnecting() const { return socket && !id; }
    /// Given by the server.
    std::optional<uint16_t> Id() const { return id; }

    /// The kind is `Reliable` or `Unreliable`. Without a connection nothing is sent.
    void Send(DatagramKind kind, const Message& content);

private:
    void Receive(Message& datagram);
    void Handle(ReliableChannel::Delivery& delivery);
    void KeepAlive();
    void End(const DisconnectNotice& notice);

    std::optional<UdpSocket> socket;  ///< A new one for each connection, so that no stray datagram carries over.
    std::optional<ReliableChannel> channel;
    std::optional<uint16_t> id;
    Message connectPayload;
    int attemptsLeft = 0;
    Heartbeat heartbeat;
    double now = 0;
    double nextBeatTime = 0;
    double lastAnswerTime = 0;
};
