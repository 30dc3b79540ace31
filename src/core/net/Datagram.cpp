/*
 * Packs and unpacks the bit header and the contents of UDP datagrams. A header is a 4-bit kind
 * plus 16 bits of sequence for the reliable kinds or 40 bits for Notify, so 20, 44 or 4 bits in
 * all. Each Deserialize must read its fields in the order and widths that Serialize wrote.
 */
#include "core/net/Datagram.h"

namespace {

constexpr int KindBits = 4;
constexpr int SequenceBits = 16;
constexpr int NotifyBits = 40;

int BitsAfterKind(const DatagramHeader& header) {
    if (header.IsReliable()) return SequenceBits;
    return header.kind == DatagramKind::Notify ? NotifyBits : 0;
}

}  // namespace

Message DatagramHeader::Begin() const {
    Message datagram(KindBits + BitsAfterKind(*this));
    datagram.AddBits(static_cast<uint8_t>(kind), KindBits);
    // Notify gets 40 zero bits here; kinds without further header bits add none.
    datagram.AddBits(IsReliable() ? sequence : 0, BitsAfterKind(*this));
    return datagram;
}

std::optional<DatagramHeader> DatagramHeader::Read(Message& datagram) {
    if (datagram.UnreadBits() < KindBits) return std::nullopt;
    DatagramHeader header{static_cast<DatagramKind>(datagram.GetBits(KindBits))};
    // Four bits can also hold 11 to 15, which name no kind. The length is checked before the
    // remaining bits are read.
    if (header.kind > DatagramKind::ClientDisconnected || datagram.UnreadBits() < BitsAfterKind(header))
        return std::nullopt;
    // For Notify this only moves the reading position past its 40 bits.
    const uint64_t rest = datagram.GetBits(BitsAfterKind(header));
    if (header.IsReliable()) header.sequence = static_cast<uint16_t>(rest);
    return header;
}

void Acknowledgement::Serialize(Message& message) const {
    message.AddUShort(lastReceived).AddUShort(earlierBits).AddBool(acknowledged.has_value());
    if (acknowledged) message.AddUShort(*acknowledged);
}

void Acknowledgement::Deserialize(Message& message) {
    lastReceived = message.GetUShort();
    earlierBits = message.GetUShort();
    acknowledged = message.GetBool() ? std::optional(message.GetUShort()) : std::nullopt;
}

void Heartbeat::Serialize(Message& message) const {
    message.AddByte(ping).AddShort(roundTripMs);
}

void Heartbeat::Deserialize(Message& message) {
    ping = message.GetByte();
    roundTripMs = message.GetShort();
}

void DisconnectNotice::Serialize(Message& message) const {
    message.AddByte(static_cast<uint8_t>(reason));
    // No flag marks the text; the reader infers it from the bits that remain, so nothing may
    // follow it.
    if (text) message.AddString(*text);
}

void DisconnectNotice::Deserialize(Message& message) {
    reason = static_cast<DisconnectReason>(message.GetByte());
    // Less than a byte is the datagram's padding.
    text = message.UnreadBits() >= 8 ? std::optional(message.GetString()) : std::nullopt;
}
