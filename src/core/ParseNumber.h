#pragma once

#include <charconv>
#include <optional>
#include <string_view>

/// Nothing unless the whole text is one decimal number that fits the type.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}
