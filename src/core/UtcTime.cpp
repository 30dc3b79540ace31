/*
 * Writes and reads ISO 8601 times with microsecond precision. Parsing first checks the fixed shape
 * of digits and separators, then reads the numbers at their positions, and takes the fraction and
 * the zone from what is left. The ranges of the date and clock are checked together at the end.
 */
#include "core/UtcTime.h"

#include <fmt/format.h>

#include <charconv>

#include "core/TextShape.h"

using namespace std::chrono;

namespace {

// The callers have checked the shape, so the digits are known to be there.
unsigned Number(std::string_view text, size_t start, size_t digits) {
    unsigned number = 0;
    std::from_chars(text.data() + start, text.data() + start + digits, number);
    return number;
}

// Removes the fraction from the text, so that `ParseZone` sees only the zone. A point without a
// digit stays, and `ParseZone` then refuses it.
microseconds TakeFraction(std::string_view& text) {
    microseconds fraction{0};
    if (!StartsWithShape(text, ".0")) return fraction;
    text.remove_prefix(1);
    // ".25Z" adds 2 × 100 ms and 5 × 10 ms, and leaves "Z". After six digits `place` is 0, so
    // further digits are read but add nothing.
    for (microseconds place = 100ms; StartsWithShape(text, "0"); place /= 10) {
        fraction += place * (text.front() - '0');
        text.remove_prefix(1);
    }
    return fraction;
}

std::optional<minutes> ParseZone(std::string_view text) {
    if (text.empty() || text == "Z") return 0min;
    // The shape checks only the beginning, so the size is what refuses trailing text.
    if (text.size() != 6 || !(StartsWithShape(text, "+00:00") || StartsWithShape(text, "-00:00"))) return std::nullopt;
    const minutes offset = hours(Number(text, 1, 2)) + minutes(Number(text, 4, 2));
    return text.front() == '-' ? -offset : offset;
}

}  // namespace

std::string FormatIso8601(UtcTime time) {
    // Rounds down also before 1970, so the time of day is never negative.
    const sys_days midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(time - midnight);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}", int(date.year()),
                                   unsigned(date.month()), unsigned(date.day()), clock.hours().count(),
                                   clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
    // ".250000" becomes ".25", and ".000000" becomes a lone point, which goes next. The point also
    // stops the cut from reaching the zeros of the seconds.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + 'Z';
}

std::optional<UtcTime> ParseIso8601(std::string_view text) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00";
    if (!StartsWithShape(text, Shape)) return std::nullopt;
    const year_month_day date(year(int(Number(text, 0, 4))), month(Number(text, 5, 2)), day(Number(text, 8, 2)));
    const hours hour(Number(text, 11, 2));
    const minutes minute(Number(text, 14, 2));
    const seconds second(Number(text, 17, 2));
    text.remove_prefix(Shape.size());
    const microseconds fraction = TakeFraction(text);
    const std::optional<minutes> zone = ParseZone(text);
    // `ok` refuses days that the calendar lacks, such as 2023-02-29. A leap second, written as 60,
    // is refused too.
    if (!date.ok() || hour >= 24h || minute >= 60min || second >= 60s || !zone) return std::nullopt;
    // The offset is subtracted: 12:00+02:00 is 10:00 UTC.
    return sys_days(date) + hour + minute + second + fraction - *zone;
}
