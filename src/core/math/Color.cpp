/*
 * Parses hex colours and converts sRGB channels to linear light, leaving alpha as it is.
 */
#include "core/math/Color.h"

#include <charconv>
#include <cstdint>

namespace {

float DecodeSrgb(float channel) {
    return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so anything short of the end
    // means bad text.
    if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha: #FF8000 becomes FF8000FF.
    if (text.size() == 7) rgba = rgba << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

Vector4 Color::ToLinear() const {
    return {DecodeSrgb(r), DecodeSrgb(g), DecodeSrgb(b), a};
}
