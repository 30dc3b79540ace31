/*
 * Converts a colour between four bytes, float channels and hexadecimal text. The text form carries
 * it through messages and JSON: ToHexString writes it, and Parse reads it back by way of Color, so
 * FromColor does the rounding to bytes on both paths.
 */
#include "cosmetics/model/SerializableColor.h"

#include <fmt/format.h>

#include "core/math/Scalar.h"
#include "core/net/Message.h"

std::optional<SerializableColor> SerializableColor::Parse(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    // Four digits double too, alpha included: "F80C" becomes "FF8800CC". Longer texts pass
    // unchanged, and FromHex decides whether they are a colour.
    const int repeats = text.size() <= 4 ? 2 : 1;  // "F80" is short for "FF8800".
    std::string full = "#";
    for (const char digit : text) full.append(repeats, digit);
    const std::optional<Color> color = Color::FromHex(full);
    return color ? std::optional(FromColor(*color)) : std::nullopt;
}

SerializableColor SerializableColor::FromColor(const Color& color) {
    // Clamping comes first so that the rounded value fits a byte: 1.2 gives 255 and -0.1 gives 0.
    const auto toByte = [](float channel) { return static_cast<uint8_t>(std::lrint(Math::Clamp01(channel) * 255)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color SerializableColor::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::string SerializableColor::ToHexString() const {
    return "#" + ToString();
}

std::string SerializableColor::ToString() const {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", r, g, b, a);
}

void SerializableColor::Serialize(Message& message) const {
    message.AddString(ToHexString());
}

void SerializableColor::Deserialize(Message& message) {
    const std::string text = message.GetString();
    *this = (text.starts_with('#') ? Parse(text) : std::nullopt).value_or(FromColor(Color::White()));
}

void ColorToHexConverter::Write(RecordWriter& writer, const std::optional<SerializableColor>& color) {
    color ? writer.Text(color->ToHexString()) : writer.Null();
}

std::optional<SerializableColor> ColorToHexConverter::Read(const nlohmann::json& json) {
    // A bare JSON number is read by its digits, so 112233 gives the same colour as "112233".
    return SerializableColor::Parse(json.is_string() ? RecordReader::Text(json) : json.dump());
}
