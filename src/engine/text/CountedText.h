#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Texts that hold a count, such as "1 Stick" and "2 Sticks". Each language writes one pattern with a form for each
/// plural category that its rules know: "{0, plural, one {# Stick} other {# Sticks}}", where "#" stands for the
/// count. The language's plural rules choose the form, so Russian takes its "few" form for 2 and its "many" for 5,
/// and Japanese has one form only. Counts are written in Western digits, as every other number in the game.
namespace CountedText {

/// Nothing when the pattern does not parse in that language, or has no "other" form to fall back on.
std::optional<std::string> Format(std::string_view pattern, std::string_view languageCode, int64_t count);

}  // namespace CountedText
