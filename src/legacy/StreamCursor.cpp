/*
 * Walks through a byte view by cutting what has been read off its front. Numbers, texts and
 * skipped primitives alike go through Take, which checks the bounds, so the other methods need no
 * length checks of their own. The views handed out point into the caller's bytes, which must
 * outlive them.
 */
#include "legacy/StreamCursor.h"

namespace {

enum PrimitiveType : uint8_t {
    // The values count on from Double, so Int16 is 7 and UInt64 is 16. A name put in between would
    // shift those after it.
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16,
    Int32,
    Int64,
    SignedByte,
    Single,
    TimeSpan,
    DateTime,
    UInt16,
    UInt32,
    UInt64,
};

/// Of the primitives that a record can pass over without knowing them.
size_t SizeOf(uint8_t type) {
    switch (type) {
        case Byte:
        case SignedByte: return 1;
        case Int16:
        case UInt16: return 2;
        case UInt32: return 4;
        case Double:
        case Int64:
        case TimeSpan:
        case DateTime:
        case UInt64: return 8;
        default: throw StreamError("A primitive is of an unknown type");
    }
}

}  // namespace

std::string_view StreamCursor::Take(size_t count) {
    // Checked before anything is cut off, so a failed read leaves the cursor where it was.
    if (count > unread.size()) throw UndecodableStream("The stream ends early");
    const std::string_view taken = unread.substr(0, count);
    unread.remove_prefix(count);
    return taken;
}

size_t StreamCursor::ReadCount() {
    const auto count = Read<int32_t>();
    if (count < 0) throw StreamError("A count is negative");
    return count;
}

std::string_view StreamCursor::ReadText() {
    constexpr int MostGroups = 5;
    size_t length = 0;
    for (int group = 0; group < MostGroups; ++group) {
        const auto byte = Read<uint8_t>();
        // The lowest group comes first: the bytes 0xAC 0x02 give 44 + (2 << 7) = 300. A byte below
        // 0x80 is the last.
        length |= static_cast<size_t>(byte & 0x7F) << 7 * group;
        if (byte < 0x80) return Take(length);
    }
    throw StreamError("The length of a text is malformed");
}

ObjectStream::Value StreamCursor::ReadPrimitive(uint8_t type) {
    if (type == Boolean) return Read<uint8_t>() != 0;
    if (type == Int32) return Read<int32_t>();
    if (type == Single) return Read<float>();
    // Boolean, Int32 and Single have returned by now, which is why SizeOf has no case for them.
    Take(SizeOf(type));
    return ObjectStream::OtherPrimitive();
}
