/*
 * Turns a yearly window of months and days into concrete dates and measures how far an instant
 * lies inside it. GetIntensity asks TryGetActiveRange, which tries the ranges that TryGetRange
 * builds from two TryBuildDate results. A date that cannot be built comes up as an empty optional
 * and ends as intensity 0.
 */
#include "seasons/SeasonWindow.h"

#include <algorithm>

using namespace std::chrono;

namespace Velmora::Domain::Seasons {
namespace {

constexpr int LastYear = 9999;

double Ramp(duration<double, days::period> elapsed, int rampDays) {
    return rampDays <= 0 ? 1 : std::clamp(elapsed.count() / rampDays, 0.0, 1.0);
}

}  // namespace

std::optional<sys_days> SeasonWindow::TryBuildDate(int yearNumber, int monthNumber, int dayNumber) {
    if (yearNumber < 1 || yearNumber > LastYear || monthNumber < 1 || monthNumber > 12 || dayNumber < 1)
        return std::nullopt;
    const year_month wanted = year(yearNumber) / monthNumber;
    // For 31 April, 1 April plus 30 days is 1 May, and the minimum brings it back to 30 April.
    return std::min(sys_days(wanted / 1) + days(dayNumber - 1), sys_days(wanted / last));
}

int SeasonWindow::YearOf(Instant utc) {
    if (utc < sys_days(year(1) / 1 / 1) || utc >= sys_days(year(LastYear + 1) / 1 / 1)) return 0;
    return static_cast<int>(year_month_day(floor<days>(utc)).year());
}

std::optional<SeasonWindow::Range> SeasonWindow::TryGetRange(int startYear) const {
    const auto start = TryBuildDate(startYear, startMonth, startDay);
    const auto end = TryBuildDate(EndsNextYear() ? startYear + 1 : startYear, endMonth, endDay);
    if (!start || !end || *end <= *start) return std::nullopt;
    return Range{*start, *end};
}

std::optional<SeasonWindow::Range> SeasonWindow::TryGetActiveRange(Instant utc) const {
    // On 2 January, a window from 20 December to 5 January belongs to the occurrence of the year
    // before.
    for (int startYear : {YearOf(utc), YearOf(utc) - 1}) {
        const auto range = TryGetRange(startYear);
        if (range && range->start <= utc && utc < range->end) return range;
    }
    return std::nullopt;
}

float SeasonWindow::GetIntensity(Instant utc) const {
    const auto range = TryGetActiveRange(utc);
    if (!range) return 0;
    return static_cast<float>(std::min(Ramp(utc - range->start, rampInDays), Ramp(range->end - utc, rampOutDays)));
}

}  // namespace Velmora::Domain::Seasons
