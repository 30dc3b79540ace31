/*
 * Numbers reliable datagrams and keeps a copy of each until `OnAcknowledged` removes it;
 * `ResendOverdue` repeats those still waiting. On the receiving side `Accept` stores and
 * acknowledges them in whatever order they come, and `TakeNext` releases them in sequence. The
 * owner has to call `TakeNext` until it is empty after each `Accept`, and `ResendOverdue`
 * regularly.
 */
#include "core/net/ReliableChannel.h"

namespace {

constexpr double FirstResendSeconds = 0.12;
constexpr double ResendBackoff = 1.4;
constexpr double LongestResendSeconds = 1;
constexpr int EarlierBitCount = 16;

/// How far `sequence` lies after `origin`; negative when before.
int Distance(uint16_t origin, uint16_t sequence) {
    // The cast wraps the difference: from 65535 to 2 it is -65533, which becomes 3.
    return static_cast<int16_t>(sequence - origin);
}

}  // namespace

void ReliableChannel::Send(DatagramKind kind, const Message& content, double now) {
    const DatagramHeader header{kind, nextToSend};
    Message datagram = header.Begin();
    const ByteView bytes = datagram.AddMessage(content).AsDatagram();
    if (header.IsReliable()) {
        // The finished bytes are kept, so a repeat carries the same number and the receiver can
        // recognize it. An unreliable datagram does not use up a number.
        unacknowledged[nextToSend++] = {Bytes(bytes.begin(), bytes.end()), now + FirstResendSeconds,
                                        FirstResendSeconds};
    }
    transmit(bytes);
}

void ReliableChannel::ResendOverdue(double now) {
    for (auto& [sequence, pending] : unacknowledged) {
        if (now < pending.resendTime) continue;
        // The waits grow from 0.12 s to 0.168, 0.235 and so on, and the eighth reaches the limit
        // of 1 s.
        pending.interval = std::min(pending.interval * ResendBackoff, LongestResendSeconds);
        pending.resendTime = now + pending.interval;
        transmit(pending.datagram);
    }
}

std::optional<ReliableChannel::Delivery> ReliableChannel::Accept(const DatagramHeader& header, Message& content) {
    if (header.kind == DatagramKind::Ack) {
        Acknowledgement acknowledgement;
        acknowledgement.Deserialize(content);
        OnAcknowledged(acknowledgement);
        return std::nullopt;
    }
    if (!header.IsReliable()) return Delivery{header.kind, content};
    // One that is too far ahead goes unanswered, and comes again when there is room.
    if (Distance(nextToDeliver, header.sequence) >= Window) return std::nullopt;

    if (!HasReceived(header.sequence)) heldBack.emplace(header.sequence, Delivery{header.kind, content});
    if (Distance(lastReceived, header.sequence) > 0) lastReceived = header.sequence;
    // Duplicates are acknowledged as well, since the earlier acknowledgement may have been lost
    // and the peer would go on resending.
    Acknowledge(header.sequence);
    return std::nullopt;
}

std::optional<ReliableChannel::Delivery> ReliableChannel::TakeNext() {
    // While the next number is missing this finds nothing, and later ones stay held back.
    const auto next = heldBack.extract(nextToDeliver);
    if (!next) return std::nullopt;
    ++nextToDeliver;
    return next.mapped();
}

bool ReliableChannel::HasReceived(uint16_t sequence) const {
    return Distance(nextToDeliver, sequence) < 0 || heldBack.contains(sequence);
}

void ReliableChannel::Acknowledge(uint16_t sequence) {
    Acknowledgement acknowledgement{lastReceived};
    // Bit 0 stands for the number just before `lastReceived`: with 10 received last, bit 0 means 9
    // and bit 2 means 7.
    for (int bit = 0; bit < EarlierBitCount; ++bit)
        acknowledgement.earlierBits |= HasReceived(lastReceived - bit - 1) << bit;
    // A late datagram may lie further back than the bits reach, so it is named separately.
    if (sequence != lastReceived) acknowledgement.acknowledged = sequence;
    Message datagram = DatagramHeader{DatagramKind::Ack}.Begin();
    acknowledgement.Serialize(datagram);
    transmit(datagram.AsDatagram());
}

void ReliableChannel::OnAcknowledged(const Acknowledgement& acknowledgement) {
    unacknowledged.erase(acknowledgement.lastReceived);
    if (acknowledgement.acknowledged) unacknowledged.erase(*acknowledgement.acknowledged);
    for (int bit = 0; bit < EarlierBitCount; ++bit) {
        // The same mapping as in `Acknowledge`, wrapping to 16 bits as the key. Erasing a number
        // that is already gone does nothing, so repeated acknowledgements do no harm.
        if (acknowledgement.earlierBits >> bit & 1) unacknowledged.erase(acknowledgement.lastReceived - bit - 1);
    }
}
