/*
 * Holds the edits of a single line of UTF-8. Whatever enters is first made valid and put on one
 * line; Insert then replaces the selection and sets the caret behind the new text. An empty insert
 * therefore deletes the selection.
 */
#include "engine/ui/controls/TextBuffer.h"

#include <algorithm>
#include <bit>
#include <climits>

#include "core/Unicode.h"

namespace {

constexpr size_t BytesOfSurrogatePair = 4;

size_t CharacterBytes(char lead) {
    // The leading one bits of a first byte give the length: 0xC3 has two, so 2 bytes. ASCII has
    // none and counts as 1.
    return std::max(std::countl_one(static_cast<unsigned char>(lead)), 1);
}

std::string OnOneLine(std::string_view value) {
    std::string line = Unicode::ToValidUtf8(value);
    std::ranges::replace_if(line, [](char byte) { return byte == '\n' || byte == '\t'; }, ' ');
    std::erase_if(line, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; });
    return line;
}

std::string_view Prefix(std::string_view value, int maxUnits) {
    size_t end = 0;
    while (end < value.size()) {
        const size_t bytes = CharacterBytes(value[end]);
        // A character of 4 bytes takes two UTF-16 units. With one unit left it is dropped whole,
        // never split.
        maxUnits -= bytes == BytesOfSurrogatePair ? 2 : 1;
        if (maxUnits < 0) break;
        end += bytes;
    }
    return value.substr(0, end);
}

}  // namespace

void TextBuffer::SetText(std::string_view value) {
    text = OnOneLine(value);
    MoveCaret(text.size(), false);
}

void TextBuffer::MoveCaret(size_t offset, bool selecting) {
    caret = std::min(offset, text.size());
    if (!selecting) anchor = caret;
}

void TextBuffer::SelectAll() {
    anchor = 0;
    caret = text.size();
}

void TextBuffer::Insert(std::string_view value) {
    const size_t at = SelectionBegin();
    text.erase(at, SelectionEnd() - at);
    const std::string line = OnOneLine(value);
    // Measured after the erasure, so the replaced text frees its units. If the text is already
    // over the limit, nothing fits.
    const std::string_view fitting = Prefix(line, maxLength > 0 ? maxLength - Unicode::Utf16Length(text) : INT_MAX);
    text.insert(at, fitting);
    MoveCaret(at + fitting.size(), false);
}
