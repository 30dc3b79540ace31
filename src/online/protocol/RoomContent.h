#pragma once

#include "online/protocol/RoomCodec.h"

namespace VelmoraShared::Network::RoomCodec {

/// A message as the content of a datagram, or nothing when it does not fit into one.
template <class T>
std::optional<Message> TryEncode(const T& content) {
    try {
        Message message;
        return Write(message, content);
    } catch (const InsufficientCapacityError&) {
        return std::nullopt;
    }
}

}  // namespace VelmoraShared::Network::RoomCodec
