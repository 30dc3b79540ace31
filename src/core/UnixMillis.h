/*
 * Counts whole milliseconds since 1970, rounding down: -1 microsecond gives -1.
 */
#pragma once

#include "core/UtcTime.h"

constexpr int64_t ToUnixMillis(UtcTime time) {
    return std::chrono::floor<std::chrono::milliseconds>(time).time_since_epoch().count();
}
