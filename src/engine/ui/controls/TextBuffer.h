#pragma once

#include <string>
#include <string_view>

/// One line being edited: valid UTF-8 with a caret and a selection. Offsets count bytes.
class TextBuffer {
public:
    /// In UTF-16 units, as all text limits of the game are; 0 for no limit. It holds for what is inserted.
    int maxLength = 0;

    const std::string& Text() const { return text; }
    /// Puts the caret at the end.
    void SetText(std::string_view value);

    size_t Caret() const { return caret; }
    size_t SelectionBegin() const { return std::min(caret, anchor); }
    size_t SelectionEnd() const { return std::max(caret, anchor); }
    bool HasSelection() const { return caret != anchor; }
    std::string SelectedText() const { return text.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()); }

    /// While selecting, the other end of the selection stays where it is.
    void MoveCaret(size_t offset, bool selecting);
    void SelectAll();

    /// Replaces the selection with as much of the text as fits. Line breaks and tabs become blanks, and other control
    /// characters are left out.
    void Insert(std::string_view value);

private:
    std::string text;
    size_t caret = 0;
    size_t anchor = 0;
};
