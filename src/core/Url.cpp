/*
 * Percent-encodes and decodes text byte by byte, so a character of several UTF-8 bytes becomes
 * several escapes.
 */
#include "core/Url.h"

#include <fmt/format.h>

#include <charconv>

namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

}  // namespace

std::string Url::Escape(std::string_view text) {
    std::string escaped;
    // "é" is the bytes C3 A9 and gives "%C3%A9". The cast keeps such bytes from being formatted as
    // negative numbers.
    for (const char c : text) escaped += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", uint8_t(c));
    return escaped;
}

std::string Url::Unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        uint8_t byte = 0;
        // Both digits must be read: in "%4G" the parse stops after the 4, so the percent sign is
        // kept as plain text.
        const bool isEscape =
            text[0] == '%' && text.size() >= 3 && std::from_chars(&text[1], &text[1] + 2, byte, 16).ptr == &text[1] + 2;
        plain += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}
