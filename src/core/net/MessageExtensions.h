#pragma once

#include <optional>
#include <vector>

#include "core/net/Message.h"

/// Frames and lists in messages. A framed value is preceded by its length in bits, so a reader
/// skips the fields that a newer writer added and stays aligned when an older one wrote fewer.
/// Damaged data never throws: a length or count that exceeds the bits left ends the message.
namespace MessageExtensions {

/// Reads a length or a count. When it exceeds the unread bits, discards those and gives nothing.
inline std::optional<int> GetBoundedCount(Message& message) {
    const uint64_t claimed = message.GetVarULong();
    if (claimed <= static_cast<uint64_t>(message.UnreadBits())) return static_cast<int>(claimed);
    message.DiscardRest();
    return std::nullopt;
}

template <MessageSerializable T>
Message& AddFramed(Message& message, const T& value) {
    Message frame;
    value.Serialize(frame);
    return message.AddVarULong(frame.WrittenBits()).AddMessage(frame);
}

/// A frame that is cut short gives a newly constructed value.
template <MessageSerializable T>
T GetFramed(Message& message) {
    T value;
    if (const std::optional<int> bits = GetBoundedCount(message))
        message.ReadWithin(*bits, [&] { value.Deserialize(message); });
    return value;
}

template <MessageSerializable T>
Message& AddFramedSerializables(Message& message, const std::vector<T>& items) {
    message.AddVarULong(items.size());
    for (const T& item : items) AddFramed(message, item);
    return message;
}

template <MessageSerializable T>
std::vector<T> GetFramedSerializableList(Message& message) {
    std::vector<T> items(GetBoundedCount(message).value_or(0));
    for (T& item : items) item = GetFramed<T>(message);
    return items;
}

/// The items back to back, without frames.
template <MessageSerializable T>
Message& AddSerializables(Message& message, const std::vector<T>& items, bool includeLength) {
    if (includeLength) message.AddVarULong(items.size());
    for (const T& item : items) item.Serialize(message);
    return message;
}

template <MessageSerializable T>
std::vector<T> GetSerializableList(Message& message) {
    std::vector<T> items(GetBoundedCount(message).value_or(0));
    for (T& item : items) item.Deserialize(message);
    return items;
}

}  // namespace MessageExtensions
