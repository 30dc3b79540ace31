#pragma once

#include <memory>

#include "engine/ui/Theme.h"
#include "engine/ui/controls/TextBuffer.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextSprite.h"

/// The text of a `TextField` as it is shown, with its selection and caret and with what an input method is composing.
/// A line that is too long slides while it is edited, so that the caret stays in view, and ends in an ellipsis
/// otherwise.
class EditedLine final : public Graphic {
public:
    EditedLine(const Font& font, const Color& ink) : font(font) { color = ink; }

    Font font;
    TextBuffer buffer;
    std::string composition;  ///< Shown at the caret, and not yet a part of the text.
    bool editing = false;

    bool IsEmpty() const { return buffer.Text().empty() && composition.empty(); }
    const TextLayout& Layout();

    size_t OffsetAt(const Vector2& screenPoint);
    /// The top of the caret, in pixels from the bottom left.
    Vector2 CaretOnScreen();
    /// The caret stays lit while the player types.
    void RestartBlink();
    /// The line is not being edited and ends in an ellipsis.
    bool IsCutShort() { return Shown().IsEllipsized(); }

    void Draw(UiQuads& quads) override;

private:
    float Measure(int axis, Children) override { return axis == 0 ? 0 : LineHeight(); }

    float LineHeight() const { return font.size * TextLayout::LineHeight; }
    float CaretX();
    void KeepCaretInView();
    /// A bar in the line, given in the text's own units and as shares of the line's height.
    UiQuad Bar(float left, float right, float bottom, float top, const Color& fill) const;
    UiRect ClipToLine() const;
    const TextLayout& Shown();

    std::string shown;
    std::unique_ptr<TextLayout> layout;
    std::unique_ptr<TextLayout> shortened;
    const TextLayout* drawn = nullptr;
    TextSprite sprite;
    float slide = 0;
    double blinkStart = 0;
};
