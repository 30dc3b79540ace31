/*
 * Packs values into 64-bit words from the lowest bit up and reads them back. `end` is where
 * writing goes on and `position` where reading does; `AddBits` and `GetBits` are the gates that
 * move them value by value. A write that does not fit throws, while a read that runs over gives
 * zero and uses up the rest.
 */
#include "core/net/Message.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Log.h"
#include "core/Unicode.h"

static_assert(std::endian::native == std::endian::little, "the words are sent as they lie in memory");

namespace {

constexpr int GroupBits = 7;
constexpr uint8_t GroupMask = 0x7F;
constexpr uint8_t MoreGroups = 0x80;

uint64_t LowBits(uint64_t value, int count) {
    // Shifting a 64-bit value by 64 is undefined, so the full width is a case of its own.
    return count == 64 ? value : value & ((uint64_t{1} << count) - 1);
}

}  // namespace

// A header adds its bits to the 9800 of the content, up to 9848 in total.
Message::Message(int headerBits) : capacity(std::min(headerBits + MaxContentBytes * 8, MaxDatagramBytes * 8)) {}

Message::Message(ByteView datagram) : capacity(MaxDatagramBytes * 8) {
    const size_t size = std::min<size_t>(datagram.size(), MaxDatagramBytes);
    std::ranges::copy(datagram.first(size), reinterpret_cast<uint8_t*>(words.data()));
    end = static_cast<int>(size) * 8;
}

ByteView Message::AsDatagram() const {
    return {reinterpret_cast<const uint8_t*>(words.data()), size_t(end + 7) / 8};
}

Message& Message::AddBits(uint64_t value, int count) {
    // Tested before anything is stored, so a value that does not fit leaves the message as it was.
    if (end + count > capacity) {
        throw InsufficientCapacityError(fmt::format("a message holds at most {} bytes of content", MaxContentBytes));
    }
    value = LowBits(value, count);
    const int shift = end % WordBits;
    // The OR relies on zeros beyond `end`, which is why `value` was masked. With `end` at 60, a
    // 16-bit value puts 4 bits here and its other 12 into the next word.
    words[end / WordBits] |= value << shift;
    if (shift + count > WordBits) words[end / WordBits + 1] = value >> (WordBits - shift);
    end += count;
    return *this;
}

Message& Message::AddVarULong(uint64_t value) {
    // 300 becomes two bytes: 0xAC, its low seven bits with the marker, then 0x02.
    for (; value > GroupMask; value >>= GroupBits) AddBits((value & GroupMask) | MoreGroups, 8);
    return AddBits(value, 8);
}

Message& Message::AddString(std::string_view text) {
    AddVarULong(text.size());
    for (const uint8_t byte : AsBytes(text)) AddByte(byte);
    return *this;
}

Message& Message::AddMessage(const Message& other) {
    for (int start = other.position; start < other.end; start += WordBits) {
        const int count = std::min(WordBits, other.end - start);
        AddBits(other.BitsAt(start, count), count);
    }
    return *this;
}

uint64_t Message::GetBits(int count) {
    if (count > UnreadBits()) {
        ReportOverrun();
        // Dropping the rest makes later reads give zero too, instead of values from the wrong
        // place.
        DiscardRest();
        return 0;
    }
    position += count;
    return BitsAt(position - count, count);
}

uint64_t Message::GetVarULong() {
    uint64_t value = 0;
    for (int shift = 0;; shift += GroupBits) {
        const uint8_t group = GetByte();
        // Groups from a shift of 70 on are read but ignored, as such a shift would be undefined.
        // The loop ends even on damaged data, because a byte past the end reads as 0, without the
        // marker.
        if (shift < WordBits) value |= uint64_t(group & GroupMask) << shift;
        if (!(group & MoreGroups)) return value;
    }
}

std::string Message::GetString() {
    const uint64_t claimed = GetVarULong();
    // Checked before the string is allocated, so a false length cannot demand huge memory.
    if (claimed > uint64_t(UnreadBits() / 8)) {
        ReportOverrun();
        DiscardRest();
        return {};
    }
    std::string text(claimed, '\0');
    for (char& byte : text) byte = static_cast<char>(GetByte());
    return Unicode::ToValidUtf8(text);
}

uint64_t Message::BitsAt(int start, int count) const {
    const int shift = start % WordBits;
    uint64_t value = words[start / WordBits] >> shift;
    if (shift + count > WordBits) value |= words[start / WordBits + 1] << (WordBits - shift);
    return LowBits(value, count);
}

void Message::ReportOverrun() {
    // Once only: one hostile datagram could otherwise fill the log with thousands of lines.
    if (!std::exchange(overrunReported, true))
        Log::Error("[Message] Read past the end of a message; the missing values count as zero.");
}
