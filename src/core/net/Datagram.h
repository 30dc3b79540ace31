#pragma once

#include <optional>

#include "core/net/Message.h"

/// The first four bits of every datagram of the UDP link.
enum class DatagramKind : uint8_t {
    Unreliable,
    Ack,
    Connect,
    Reject,
    Heartbeat,
    Disconnect,
    Notify,
    Reliable,
    Welcome,
    ClientConnected,
    ClientDisconnected,
};

enum class RejectReason : uint8_t { NoConnection, AlreadyConnected, ServerFull, Rejected, Custom };

enum class DisconnectReason : uint8_t {
    NeverConnected,
    ConnectionRejected,
    TransportError,
    TimedOut,
    Kicked,
    ServerStopped,
    Disconnected,
    PoorConnection,
};

/// What precedes a datagram's content.
struct DatagramHeader {
    DatagramKind kind = DatagramKind::Unreliable;
    /// Travels with the reliable kinds only.
    uint16_t sequence = 0;

    /// Whether the receiver acknowledges it, and the sender repeats it until then.
    bool IsReliable() const { return kind >= DatagramKind::Reliable; }

    /// A new datagram that holds this header and has room for a full content.
    Message Begin() const;
    /// Nothing when the datagram is shorter than its header, or of an unknown kind.
    static std::optional<DatagramHeader> Read(Message& datagram);
};

/// The content of DatagramKind::Ack.
struct Acknowledgement {
    uint16_t lastReceived = 0;
    /// One bit for each of the 16 sequence numbers before the last received.
    uint16_t earlierBits = 0;
    /// The number that is acknowledged, when it is not the last received.
    std::optional<uint16_t> acknowledged;

    void Serialize(Message& message) const;
    void Deserialize(Message& message);
};

/// The content of a client's DatagramKind::Heartbeat. The answer holds the ping number alone.
struct Heartbeat {
    uint8_t ping = 0;
    int16_t roundTripMs = 0;

    void Serialize(Message& message) const;
    void Deserialize(Message& message);
};

/// The content of a server's DatagramKind::Disconnect. A client's has none.
struct DisconnectNotice {
    DisconnectReason reason = DisconnectReason::NeverConnected;
    /// What the server has to say about a kick.
    std::optional<std::string> text;

    void Serialize(Message& message) const;
    void Deserialize(Message& message);
};
