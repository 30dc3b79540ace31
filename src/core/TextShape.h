#pragma once

#include <algorithm>
#include <string_view>

/// Whether the text begins with the shape, in which '0' stands for any digit: "12:30 pm" begins with "00:00".
constexpr bool StartsWithShape(std::string_view text, std::string_view shape) {
    return std::ranges::equal(text.substr(0, shape.size()), shape,
                              [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}
