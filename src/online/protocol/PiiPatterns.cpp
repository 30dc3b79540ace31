#include "online/protocol/PiiPatterns.h"

#include "core/HiddenCharacters.h"
#include "core/Unicode.h"

#include <unicode/regex.h>
#include <unicode/uchar.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int MinPhoneDigits = 7;
constexpr int MaxPhoneDigits = 15;

class Pattern {
public:
    explicit Pattern(std::string_view source, uint32_t flags = 0) {
        // ICU's own \w and \b take in more characters than letters, digits, non-spacing marks and connectors.
        auto spelled = icu::UnicodeString::fromUTF8(source);
        spelled.findAndReplace(uR"(\b)", uR"((?:(?<=\w)(?!\w)|(?<!\w)(?=\w)))");
        spelled.findAndReplace(uR"(\w)", uR"([\p{L}\p{Nd}\p{Mn}\p{Pc}])");
        UErrorCode status = U_ZERO_ERROR;
        compiled.reset(icu::RegexPattern::compile(spelled, flags, status));
        if (U_FAILURE(status)) throw std::logic_error(u_errorName(status));
    }

    /// Whether one of the successive matches is accepted.
    bool Finds(const icu::UnicodeString& text, bool (*accept)(const icu::UnicodeString&) = nullptr) const {
        UErrorCode status = U_ZERO_ERROR;
        const std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(text, status));
        while (matcher && matcher->find(status)) {
            if (!accept || accept(matcher->group(status))) return true;
        }
        return false;
    }

private:
    std::unique_ptr<icu::RegexPattern> compiled;
};

/// No pattern may try every way of splitting a long run: the matcher tries each start of the text in turn, and a
/// start that takes the rest of the run and then gives it back character by character costs the square of its length.
/// So a run is taken whole from its own start, possessively where nothing after it is of its kind, or a pattern is
/// found from its fixed end: a domain from its top label, a spoken one from its " dot ".
struct Rules {
    static constexpr uint32_t AnyCase = UREGEX_CASE_INSENSITIVE;

    Pattern Phone{R"((?<!\w)(\+?\d[\d\-\.\s\(\)]{5,}\d)(?!\w))"};
    Pattern Email{R"((?<![A-Za-z0-9._%+\-])[A-Za-z0-9._%+\-]++@[A-Za-z0-9.\-]+\.[A-Za-z]{2,})"};
    /// No two runs of white space may meet here: the matcher would try every way of sharing the spaces out. The part
    /// between "at" and "dot" is held to the length of a domain's label, since its letters may be those of "dot".
    Pattern EmailObfuscated{R"([A-Za-z0-9._%+\-]\s*(?:[\(\[]\s*)?at\s*(?:[\)\]]\s*)?[A-Za-z0-9.\-]{1,63})"
                            R"(\s*(?:[\(\[]\s*)?dot\s*(?:[\)\]]\s*)?[A-Za-z]{2})",
                            AnyCase};
    Pattern UrlWithScheme{R"(\b(?:https?://|www\.)\S+)", AnyCase};
    Pattern BareDomain{R"((?<=[A-Za-z0-9\-]\.)(?:com|net|org|io|co|gg|tv|me|app|dev|xyz|gl|link)\b)", AnyCase};
    Pattern SpokenDomain{R"((?<=[A-Za-z0-9\-])\s+dot\s+(?:com|net|org|io|co)\b)", AnyCase};
    Pattern Handle{R"((?<![\w.@])@[A-Za-z0-9_]{2,30}\b)"};
    Pattern StreetAddress{R"(\b\d{1,5}\s+([A-Za-z0-9]+\s+){0,3}(St|Street|Ave|Avenue|Rd|Road|Blvd|Boulevard|Way|Dr|)"
                          R"(Drive|Ln|Lane|Ct|Court|Pl|Place|Sq|Square|Hwy|Highway)\.?\b)",
                          AnyCase};
};

bool IsPhoneMatch(const icu::UnicodeString& match) {
    int digits = 0;
    for (int i = 0; i < match.length(); i = match.moveIndex32(i, 1)) digits += u_isdigit(match.char32At(i)) ? 1 : 0;
    return digits >= MinPhoneDigits && digits <= MaxPhoneDigits;
}

PiiCategory Categorize(const icu::UnicodeString& text) {
    static const Rules rules;
    if (rules.Email.Finds(text) || rules.EmailObfuscated.Finds(text)) return PiiCategory::Email;
    if (rules.Phone.Finds(text, IsPhoneMatch)) return PiiCategory::Phone;
    if (rules.UrlWithScheme.Finds(text) || rules.BareDomain.Finds(text) || rules.SpokenDomain.Finds(text)) {
        return PiiCategory::Link;
    }
    if (rules.Handle.Finds(text)) return PiiCategory::Handle;
    return rules.StreetAddress.Finds(text) ? PiiCategory::Address : PiiCategory::None;
}

}  // namespace

PiiCheckResult PiiPatterns::Check(std::string_view text) {
    const PiiCategory category = Categorize(icu::UnicodeString::fromUTF8(text));
    return {category != PiiCategory::None, category};
}

PiiCheckResult PiiPatterns::CheckAsRead(std::string_view text) {
    return Check(Unicode::ReadingForm(Unicode::WithoutHiddenCharacters(Unicode::WithPlainSpaces(text))));
}

std::string_view PiiPatterns::ToCategoryString(PiiCategory category) {
    switch (category) {
        case PiiCategory::Phone: return "pii_phone";
        case PiiCategory::Email: return "pii_email";
        case PiiCategory::Link: return "pii_link";
        case PiiCategory::Handle: return "pii_handle";
        case PiiCategory::Address: return "pii_address";
        default: return "";
    }
}
