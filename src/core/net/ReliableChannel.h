#pragma once

#include <functional>
#include <map>

#include "core/Bytes.h"
#include "core/net/Datagram.h"

/// Makes the reliable datagrams of one connection arrive exactly once and in order, over a path that loses, repeats
/// and reorders them. Each carries a 16-bit number and is sent again until it is acknowledged; the receiver holds
/// back those that overtake. Times are seconds on any one clock.
class ReliableChannel {
public:
    using Transmit = std::function<void(ByteView)>;

    /// How many datagrams may be under way in one direction. It is far below half the range of the numbers, so
    /// "earlier" and "later" stay plain when they wrap.
    static constexpr int Window = 1024;

    explicit ReliableChannel(Transmit transmit) : transmit(std::move(transmit)) {}

    /// An unreliable kind is sent once.
    void Send(DatagramKind kind, const Message& content, double now);
    void ResendOverdue(double now);
    /// The peer has stopped acknowledging.
    bool IsCongested() const { return unacknowledged.size() >= Window; }

    struct Delivery {
        DatagramKind kind;
        Message content;
    };

    /// Takes a datagram that is read up to its content. Gives it back if it is unreliable and no acknowledgement.
    std::optional<Delivery> Accept(const DatagramHeader& header, Message& content);
    /// The next reliable datagram in order, once it has come.
    std::optional<Delivery> TakeNext();

private:
    struct Pending {
        Bytes datagram;
        double resendTime;
        double interval;
    };

    bool HasReceived(uint16_t sequence) const;
    void Acknowledge(uint16_t sequence);
    void OnAcknowledged(const Acknowledgement& acknowledgement);

    Transmit transmit;
    uint16_t nextToSend = 1;
    std::map<uint16_t, Pending> unacknowledged;
    uint16_t nextToDeliver = 1;
    uint16_t lastReceived = 0;
    std::map<uint16_t, Delivery> heldBack;
};
