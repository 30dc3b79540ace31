/*
 * Turns a plural pattern and a count into text through ICU. A failure in parsing the pattern or in
 * formatting the count ends in an empty optional.
 */
#include "engine/text/CountedText.h"

#include <unicode/msgfmt.h>

#include <string>

namespace {

/// The language's own rules and words, with the digits that the rest of the game shows.
icu::Locale LocaleOf(std::string_view languageCode) {
    UErrorCode status = U_ZERO_ERROR;
    // "ar" becomes "ar-u-nu-latn": Arabic plural rules, but the digit "5" for 5. A tag that ICU
    // rejects leaves the root locale.
    const icu::Locale locale = icu::Locale::forLanguageTag(std::string(languageCode) + "-u-nu-latn", status);
    return U_SUCCESS(status) ? locale : icu::Locale::getRoot();
}

}  // namespace

std::optional<std::string> CountedText::Format(std::string_view pattern, std::string_view languageCode, int64_t count) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::MessageFormat format(icu::UnicodeString::fromUTF8(pattern), LocaleOf(languageCode), status);
    if (U_FAILURE(status)) return std::nullopt;
    const icu::Formattable arguments[] = {icu::Formattable(count)};
    icu::UnicodeString text;
    icu::FieldPosition ignored;
    format.format(arguments, 1, text, ignored, status);
    if (U_FAILURE(status)) return std::nullopt;
    std::string utf8;
    return text.toUTF8String(utf8);
}
