#pragma once

#include <chrono>
#include <optional>

namespace Velmora::Domain::Seasons {

/// The days of every year on which an event shows. It ends as its end day begins, and may run over New Year.
struct SeasonWindow {
    using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

    struct Range {
        std::chrono::sys_days start;
        std::chrono::sys_days end;
    };

    int startMonth = 0;
    int startDay = 0;
    int endMonth = 0;
    int endDay = 0;
    int rampInDays = 0;  ///< 0 or less: at full intensity at once.
    int rampOutDays = 0;

    bool EndsNextYear() const { return endMonth < startMonth || (endMonth == startMonth && startDay >= endDay); }

    /// From 0 outside the window to 1 between its ramps.
    float GetIntensity(Instant utc) const;
    std::optional<Range> TryGetActiveRange(Instant utc) const;
    /// The occurrence that starts in that year.
    std::optional<Range> TryGetRange(int year) const;

    /// A day beyond the month's end becomes its last.
    static std::optional<std::chrono::sys_days> TryBuildDate(int year, int month, int day);
    /// 0 for an instant outside the years 1 to 9999.
    static int YearOf(Instant utc);
};

}  // namespace Velmora::Domain::Seasons
