#pragma once

#include <cstring>
#include <string_view>

#include "legacy/ObjectStream.h"

/// Reads the little-endian values of an object stream. Reading past the end throws `UndecodableStream`.
class StreamCursor {
public:
    explicit StreamCursor(std::string_view bytes) : unread(bytes) {}

    std::string_view Take(size_t count);

    template <class T>
    T Read() {
        T value;
        std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        return value;
    }

    /// Refuses a negative one.
    size_t ReadCount();
    /// UTF-8 after its length in groups of seven bits.
    std::string_view ReadText();
    ObjectStream::Value ReadPrimitive(uint8_t type);

private:
    std::string_view unread;
};
