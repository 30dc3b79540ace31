/*
 * Walks through UTF-8 text until the first letter outside a tag, whose Unicode block decides the
 * direction. A text without such a letter counts as left to right.
 */
#include "engine/text/RightToLeftText.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace {

struct Block {
    UChar32 first;
    UChar32 last;
};

// Both ends are included. The blocks also hold digits and marks, so the caller tests for a letter
// first.
constexpr Block RightToLeftBlocks[] = {
    {0x0591, 0x05F4},  // Hebrew
    {0x0600, 0x06FF},  // Arabic
    {0x0870, 0x08FF},  // Arabic extended
    {0xFB50, 0xFDFF},  // Arabic presentation forms
    {0xFE70, 0xFEFF},
};

bool IsRightToLeftLetter(UChar32 letter) {
    return std::ranges::any_of(RightToLeftBlocks,
                               [&](const Block& block) { return letter >= block.first && letter <= block.last; });
}

}  // namespace

bool RightToLeftText::IsRightToLeft(std::string_view text) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    bool inTag = false;
    for (int32_t offset = 0; offset < length;) {
        UChar32 character = 0;
        // Moves `offset` past the character. Malformed bytes read as U+FFFD, which is no letter
        // and is skipped.
        U8_NEXT_OR_FFFD(bytes, offset, length, character);
        if (character == '<' || character == '>') {
            // In "<b>שלום" the "b" is passed over and the Hebrew letter decides.
            inTag = character == '<';
        } else if (!inTag && u_isalpha(character)) {
            return IsRightToLeftLetter(character);
        }
    }
    return false;
}
