#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/json/Record.h"
#include "core/math/Color.h"

class Message;

/// A colour of four bytes, as the player's choices are stored and sent.
struct SerializableColor {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    /// Reads 3, 4, 6 or 8 hexadecimal digits, with or without a leading "#".
    static std::optional<SerializableColor> Parse(std::string_view text);
    /// Each channel is held within 0 and 1 and rounded to the nearest byte.
    static SerializableColor FromColor(const Color& color);

    Color ToColor() const;
    /// "#RRGGBBAA"
    std::string ToHexString() const;
    /// "RRGGBBAA"
    std::string ToString() const;

    void Serialize(Message& message) const;
    /// Here the "#" is required, and a text that is no colour gives opaque white.
    void Deserialize(Message& message);

    bool operator==(const SerializableColor&) const = default;
};

/// In JSON a colour is its text, and anything that is no colour reads as none.
struct ColorToHexConverter {
    static void Write(RecordWriter& writer, const std::optional<SerializableColor>& color);
    static std::optional<SerializableColor> Read(const nlohmann::json& json);
};

template <>
struct JsonCodec<std::optional<SerializableColor>> : ColorToHexConverter {};
