#pragma once

#include <fmt/format.h>

#include <algorithm>

#include "core/UtcTime.h"

/// The page size that the server takes for the one asked for.
constexpr int ClampPageSize(int limit) {
    constexpr int Largest = 50;
    return std::clamp(limit, 1, Largest);
}

/// ISO 8601 with all seven digits of the fraction.
inline std::string FormatCursorDate(UtcTime time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    std::string text = FormatIso8601(seconds);
    return text.insert(text.size() - 1, fmt::format(".{:06}0", (time - seconds).count()));
}
