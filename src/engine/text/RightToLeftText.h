#pragma once

#include <string_view>

/// Tells which texts read from right to left. Joining and ordering their letters is left to `TextLayout`, so no
/// text is ever rewritten.
namespace RightToLeftText {

/// True when the first letter outside "<...>" is Hebrew or Arabic. Digits and punctuation before it do not count.
bool IsRightToLeft(std::string_view text);

}  // namespace RightToLeftText
