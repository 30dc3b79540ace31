#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/Bytes.h"

/// A write that does not fit into a message.
class InsufficientCapacityError : public std::length_error {
public:
    using std::length_error::length_error;
};

/// A string of bits that is written and read value by value, least significant bit first and with
/// no alignment. It lives on the stack and never allocates.
///
/// Reading never fails: a value whose bits are not all there reads as zero, false or the empty
/// text, and the first such read of a message is logged.
class Message {
public:
    static constexpr int MaxContentBytes = 1225;
    /// The content and the longest header.
    static constexpr int MaxDatagramBytes = 1231;

    /// An empty message that takes `headerBits` on top of the content.
    explicit Message(int headerBits = 0);
    /// A received datagram. Bytes beyond MaxDatagramBytes are cut off.
    explicit Message(ByteView datagram);

    int WrittenBits() const { return end; }
    int UnreadBits() const { return end - position; }
    /// The datagram: the written bits, padded with zeros to whole bytes.
    ByteView AsDatagram() const;

    /// The low `count` bits of the value, 0 to 64. Every write may throw InsufficientCapacityError.
    Message& AddBits(uint64_t value, int count);
    Message& AddBool(bool value) { return AddBits(value, 1); }
    Message& AddByte(uint8_t value) { return AddBits(value, 8); }
    Message& AddShort(int16_t value) { return AddUShort(static_cast<uint16_t>(value)); }
    Message& AddUShort(uint16_t value) { return AddBits(value, 16); }
    Message& AddInt(int32_t value) { return AddUInt(static_cast<uint32_t>(value)); }
    Message& AddUInt(uint32_t value) { return AddBits(value, 32); }
    Message& AddFloat(float value) { return AddUInt(std::bit_cast<uint32_t>(value)); }
    /// Groups of seven bits, lowest first, each with an eighth bit that says another follows.
    Message& AddVarULong(uint64_t value);
    /// The byte count as a variable-length integer, then the UTF-8 bytes.
    Message& AddString(std::string_view text);
    /// Appends the unread bits of another message.
    Message& AddMessage(const Message& other);

    uint64_t GetBits(int count);
    bool GetBool() { return GetBits(1) != 0; }
    uint8_t GetByte() { return static_cast<uint8_t>(GetBits(8)); }
    int16_t GetShort() { return static_cast<int16_t>(GetBits(16)); }
    uint16_t GetUShort() { return static_cast<uint16_t>(GetBits(16)); }
    int32_t GetInt() { return static_cast<int32_t>(GetBits(32)); }
    uint32_t GetUInt() { return static_cast<uint32_t>(GetBits(32)); }
    float GetFloat() { return std::bit_cast<float>(GetUInt()); }
    uint64_t GetVarULong();
    /// Always valid UTF-8. A text that claims more bytes than are left reads as the empty text, like any other value
    /// that runs past the end, and the rest of the message is skipped: its bytes are no text of their own.
    std::string GetString();

    void DiscardRest() { position = end; }

    /// Runs `read` with the message ending after the next `count` unread bits, then goes on
    /// behind them, however many of them it took.
    void ReadWithin(int count, auto&& read) {
        const int outerEnd = end;
        end = position + count;
        read();
        position = end;
        end = outerEnd;
    }

private:
    static constexpr int WordBits = 64;

    uint64_t BitsAt(int start, int count) const;
    void ReportOverrun();

    /// One spare word, so that a value may always straddle two.
    std::array<uint64_t, MaxDatagramBytes / 8 + 2> words{};
    int capacity;
    int end = 0;
    int position = 0;
    bool overrunReported = false;
};

/// A value with a form in messages.
template <class T>
concept MessageSerializable = requires(T value, Message& message) {
    value.Serialize(message);
    value.Deserialize(message);
};
