#pragma once

#include <string>
#include <string_view>

// Characters that show nothing, or that turn the text after them around. A name that holds them can pass for another
// player's, or reverse the chat line that it stands in.
namespace Unicode {

/// Whether the text holds a control, format, line-breaking or default-ignorable character, or one that every font
/// draws blank. Allowed are the joiners that writing needs, between visible characters (Persian's zero-width
/// non-joiner, the joiner of an emoji sequence), a variation selector right after a visible character, and the tags
/// of a recommended emoji tag sequence (the flags of England, Scotland and Wales).
bool HoldsHiddenCharacters(std::string_view text);

/// The text without the characters that make it hold hidden ones, and with the joiners, selectors and tags that
/// writing needs. A text from elsewhere is shown so.
std::string WithoutStrayHiddenCharacters(std::string_view text);

/// The text without any of those, so that two texts that differ only by them become one.
std::string WithoutHiddenCharacters(std::string_view text);

/// Whether the text shows nothing: it holds only white space, characters that show nothing, and combining marks, which
/// then have no letter to sit on.
bool IsBlankAsShown(std::string_view text);

}  // namespace Unicode
