/*
 * Turns UTF-8 into ICU's UTF-16 strings, works on those and turns the result back, so that lengths
 * and indexes here count UTF-16 code units. Invalid bytes become replacement characters on the way
 * in. The folding and normalising functions make forms for comparing texts, and `ReadsWithin`
 * measures one of these forms.
 */
#include "core/Unicode.h"

#include <unicode/coll.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

constexpr char16_t ByteOrderMark = 0xFEFF;

icu::UnicodeString Decode(std::string_view text) {
    return icu::UnicodeString::fromUTF8(text);
}

std::string Encode(const icu::UnicodeString& text) {
    std::string utf8;
    return text.toUTF8String(utf8);
}

// Takes the getter of a normal form, so that both forms share the error handling. The normalizer
// belongs to ICU and is not freed.
std::string Normalized(const icu::Normalizer2* (*instance)(UErrorCode&), std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* form = instance(status);
    const icu::UnicodeString normal = U_SUCCESS(status) ? form->normalize(Decode(text), status) : icu::UnicodeString();
    // This one check covers a failed getter as well as a failed `normalize`.
    if (U_FAILURE(status)) throw std::runtime_error(std::string("A text cannot be normalised: ") + u_errorName(status));
    return Encode(normal);
}

}  // namespace

namespace Unicode {

int Utf16Length(std::string_view text) {
    return Decode(text).length();
}

std::string ToValidUtf8(std::string_view text) {
    return Encode(Decode(text));
}

std::string Truncated(std::string_view text, int maxUtf16Length) {
    const icu::UnicodeString units = Decode(text);
    // A text that fits is returned byte for byte, without the replacement of invalid bytes that a
    // cut one gets.
    if (units.length() <= maxUtf16Length) return std::string(text);
    const int end = std::max(maxUtf16Length, 0);
    // With a limit of 2, "a" and an emoji take 3 units. The unit at index 1 is the first half of
    // the emoji's pair, so the cut moves back to 1 and leaves "a".
    return Encode(units.tempSubString(0, end > 0 && U16_IS_LEAD(units.charAt(end - 1)) ? end - 1 : end));
}

std::string DecodeFile(std::string_view bytes) {
    const auto size = static_cast<int32_t>(bytes.size());
    UErrorCode status = U_ZERO_ERROR;
    // Null when the bytes begin with no known mark; they are then read as UTF-8.
    const char* charset = ucnv_detectUnicodeSignature(bytes.data(), size, nullptr, &status);
    if (!charset) return ToValidUtf8(bytes);
    const icu::UnicodeString text(bytes.data(), size, charset);
    // Some converters keep the mark as the first character. For an empty text `charAt(0)` gives
    // 0xFFFF, which is no mark, so nothing is cut.
    return Encode(text.tempSubString(text.charAt(0) == ByteOrderMark ? 1 : 0));
}

std::string Trim(std::string_view text) {
    // Every white space character is a single code unit.
    const icu::UnicodeString units = Decode(text);
    int begin = 0;
    int end = units.length();
    while (begin < end && u_isUWhiteSpace(units[begin])) ++begin;
    while (begin < end && u_isUWhiteSpace(units[end - 1])) --end;
    return Encode(units.tempSubStringBetween(begin, end));
}

std::string WithPlainSpaces(std::string_view text) {
    // Every white space character is a single code unit.
    icu::UnicodeString units = Decode(text);
    for (int i = 0; i < units.length(); ++i) {
        // Replaces one unit by one, so the length and the loop's bound stay the same.
        if (u_isUWhiteSpace(units[i])) units.setCharAt(i, u' ');
    }
    return Encode(units);
}

bool IsBlank(std::string_view text) {
    return Trim(text).empty();
}

std::string FoldCase(std::string_view text) {
    // Character by character: full folding would make "Maße" and "Masse" one name.
    const icu::UnicodeString units = Decode(text);
    icu::UnicodeString folded;
    // Steps by whole code points, so that a letter stored as a surrogate pair is folded as one
    // character.
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1))
        folded.append(u_foldCase(units.char32At(i), U_FOLD_CASE_DEFAULT));
    return Encode(folded);
}

std::string CompatibilityForm(std::string_view text) {
    return Normalized(icu::Normalizer2::getNFKCInstance, text);
}

std::string ReadingForm(std::string_view text) {
    return Normalized(icu::Normalizer2::getNFKCCasefoldInstance, text);
}

bool ReadsWithin(std::string_view text, int maxUtf16Length) {
    // A limit of 20 lets the text read as up to 40 units.
    return Utf16Length(ReadingForm(text)) <= MostReadingGrowth * maxUtf16Length;
}

void SortByName(std::vector<std::string>& names) {
    UErrorCode status = U_ZERO_ERROR;
    // The root locale gives the same order whatever the language of the machine.
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    std::ranges::sort(names, [&](const std::string& a, const std::string& b) {
        const UCollationResult order = collator ? collator->compareUTF8(a, b, status) : UCOL_EQUAL;
        // Names that the collator holds equal are ordered by their bytes, which keeps the result
        // independent of the input order. Without a collator the whole list is sorted so.
        return order == UCOL_EQUAL ? a < b : order == UCOL_LESS;
    });
}

}  // namespace Unicode
