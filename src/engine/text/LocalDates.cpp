/*
 * Formats a Unix time with ICU in the locale of the current language, looked up afresh at each
 * call. Both styles share a short time of day and differ in the date alone.
 */
#include "engine/text/LocalDates.h"

#include <unicode/datefmt.h>

#include "engine/text/Localization.h"

namespace {

std::string Format(int64_t unixMillis, icu::DateFormat::EStyle dateStyle) {
    const icu::Locale locale(std::string(Localization::Current().code).c_str());
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateTimeInstance(dateStyle, icu::DateFormat::kShort, locale));
    icu::UnicodeString text;
    // ICU's dates count milliseconds too, so nothing is scaled. Without a formatter the text stays
    // empty.
    if (format) format->format(static_cast<UDate>(unixMillis), text);
    std::string utf8;
    return text.toUTF8String(utf8);
}

}  // namespace

std::string LocalDates::Short(int64_t unixMillis) {
    return Format(unixMillis, icu::DateFormat::kShort);
}

std::string LocalDates::Full(int64_t unixMillis) {
    return Format(unixMillis, icu::DateFormat::kFull);
}
