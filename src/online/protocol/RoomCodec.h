#pragma once

#include "core/net/Datagram.h"
#include "core/net/MessageExtensions.h"
#include "online/protocol/RoomMessages.h"

/// Writes and reads the messages of RoomMessages.h.
namespace VelmoraShared::Network::RoomCodec {

namespace Detail {

// clang-format off
inline void Add(Message& message, bool value) { message.AddBool(value); }
inline void Add(Message& message, uint16_t value) { message.AddUShort(value); }
inline void Add(Message& message, uint32_t value) { message.AddUInt(value); }
inline void Add(Message& message, float value) { message.AddFloat(value); }
inline void Add(Message& message, const std::string& value) { message.AddString(value); }
inline void Add(Message& message, ChatFailureReason value) { message.AddByte(static_cast<uint8_t>(value)); }
void Add(Message& message, const MessageSerializable auto& value) { MessageExtensions::AddFramed(message, value); }

inline void Get(Message& message, bool& value) { value = message.GetBool(); }
inline void Get(Message& message, uint16_t& value) { value = message.GetUShort(); }
inline void Get(Message& message, uint32_t& value) { value = message.GetUInt(); }
inline void Get(Message& message, float& value) { value = message.GetFloat(); }
inline void Get(Message& message, std::string& value) { value = message.GetString(); }
inline void Get(Message& message, ChatFailureReason& value) { value = ChatFailureReason{message.GetByte()}; }
template <MessageSerializable T>
void Get(Message& message, T& value) { value = MessageExtensions::GetFramed<T>(message); }
// clang-format on

}  // namespace Detail

/// The kind of datagram that a message is sent in. A receiver takes every message in either.
template <class T>
constexpr DatagramKind SendMode =
    T::Id == decltype(T::Id)::UpdateMovement ? DatagramKind::Unreliable : DatagramKind::Reliable;

/// Appends the message's identifier and fields. Throws `InsufficientCapacityError` when they do not fit.
template <class T>
Message& Write(Message& datagram, const T& content) {
    datagram.AddVarULong(static_cast<uint16_t>(T::Id));
    if constexpr (HasRecordFields<T>)
        ForEachField(content, [&](auto, const auto& field) { Detail::Add(datagram, field); });
    return datagram;
}

/// `Id` is `ClientToServerId` or `ServerToClientId`. The result may be a number that has no name.
template <class Id>
Id ReadId(Message& datagram) {
    return static_cast<Id>(std::min<uint64_t>(datagram.GetVarULong(), UINT16_MAX));
}

/// The fields that follow the identifier. Those that the datagram lacks are zero.
template <class T>
T Read(Message& datagram) {
    T content;
    if constexpr (HasRecordFields<T>) ForEachField(content, [&](auto, auto& field) { Detail::Get(datagram, field); });
    return content;
}

}  // namespace VelmoraShared::Network::RoomCodec
