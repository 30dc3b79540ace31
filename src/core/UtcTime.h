#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

/// A date and time as the backend exchanges it.
using UtcTime = std::chrono::sys_time<std::chrono::microseconds>;

/// "2024-05-17T09:30:00Z", with as many digits of a fraction as the time needs.
std::string FormatIso8601(UtcTime time);

/// Takes an optional fraction and an optional "Z" or "+hh:mm"; a time without a zone is UTC.
std::optional<UtcTime> ParseIso8601(std::string_view text);
