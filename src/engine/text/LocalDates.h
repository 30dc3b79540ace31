#pragma once

#include <cstdint>
#include <string>

/// Unix milliseconds as the player reads a date: in the device's time zone and the current language.
namespace LocalDates {

/// "5/17/24, 9:30 AM"
std::string Short(int64_t unixMillis);

/// "Friday, May 17, 2024 at 9:30 AM"
std::string Full(int64_t unixMillis);

}  // namespace LocalDates
