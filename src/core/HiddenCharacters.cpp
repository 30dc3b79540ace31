#include "core/HiddenCharacters.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <vector>

namespace {

constexpr UChar32 ZeroWidthNonJoiner = 0x200C;
constexpr UChar32 ZeroWidthJoiner = 0x200D;
constexpr UChar32 FirstTag = 0xE0020;
constexpr UChar32 CancelTag = 0xE007F;
/// Neither ignorable nor white space by its properties, yet drawn as an empty cell.
constexpr UChar32 BraillePatternBlank = 0x2800;
/// Controls, format characters (the direction marks, overrides and isolates among them), and the line and paragraph
/// separators.
constexpr uint32_t HiddenCategories = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;

bool ShowsNothing(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL) ||
           (U_GET_GC_MASK(c) & HiddenCategories) != 0 || c == BraillePatternBlank;
}

bool IsVisible(UChar32 c) {
    return !ShowsNothing(c) && !u_isUWhiteSpace(c);
}

bool IsVariationSelector(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR);
}

std::vector<UChar32> CodePointsOf(std::string_view text) {
    const icu::UnicodeString units = icu::UnicodeString::fromUTF8(text);
    std::vector<UChar32> points;
    for (int i = 0; i < units.length(); i = units.moveIndex32(i, 1)) points.push_back(units.char32At(i));
    return points;
}

/// Where the tags that follow the base at `base` end, if base and tags make a recommended sequence; else `base`.
size_t EndOfTagSequence(const std::vector<UChar32>& points, size_t base) {
    size_t end = base + 1;
    while (end < points.size() && points[end] >= FirstTag && points[end] < CancelTag) ++end;
    if (end == base + 1 || end == points.size() || points[end] != CancelTag) return base;
    icu::UnicodeString sequence;
    for (size_t i = base; i <= end; ++i) sequence.append(points[i]);
    return u_stringHasBinaryProperty(sequence.getBuffer(), sequence.length(), UCHAR_RGI_EMOJI_TAG_SEQUENCE) ? end
                                                                                                            : base;
}

/// A joiner or selector at `at` that stands where writing puts one.
bool IsWanted(const std::vector<UChar32>& points, size_t at) {
    const UChar32 c = points[at];
    const bool followsVisible = at > 0 && IsVisible(points[at - 1]);
    if (IsVariationSelector(c)) return followsVisible;
    if (c != ZeroWidthNonJoiner && c != ZeroWidthJoiner) return false;
    const bool followsSelected = at > 1 && IsVariationSelector(points[at - 1]) && IsVisible(points[at - 2]);
    return (followsVisible || followsSelected) && at + 1 < points.size() && IsVisible(points[at + 1]);
}

/// Which of the points the rule keeps: all but the hidden ones that stand where writing puts none.
std::vector<bool> KeptOf(const std::vector<UChar32>& points) {
    std::vector<bool> kept(points.size(), true);
    for (size_t i = 0; i < points.size(); ++i) {
        if (IsVisible(points[i])) {
            i = EndOfTagSequence(points, i);
        } else if (ShowsNothing(points[i]) && !IsWanted(points, i)) {
            kept[i] = false;
        }
    }
    return kept;
}

std::string Encode(const icu::UnicodeString& units) {
    std::string utf8;
    return units.toUTF8String(utf8);
}

}  // namespace

namespace Unicode {

bool HoldsHiddenCharacters(std::string_view text) {
    return std::ranges::any_of(KeptOf(CodePointsOf(text)), [](bool kept) { return !kept; });
}

std::string WithoutStrayHiddenCharacters(std::string_view text) {
    const std::vector<UChar32> points = CodePointsOf(text);
    const std::vector<bool> kept = KeptOf(points);
    icu::UnicodeString shown;
    for (size_t i = 0; i < points.size(); ++i) {
        if (kept[i]) shown.append(points[i]);
    }
    return Encode(shown);
}

std::string WithoutHiddenCharacters(std::string_view text) {
    icu::UnicodeString kept;
    for (const UChar32 c : CodePointsOf(text)) {
        if (!ShowsNothing(c)) kept.append(c);
    }
    return Encode(kept);
}

bool IsBlankAsShown(std::string_view text) {
    return std::ranges::none_of(CodePointsOf(text),
                                [](UChar32 c) { return IsVisible(c) && (U_GET_GC_MASK(c) & U_GC_M_MASK) == 0; });
}

}  // namespace Unicode
