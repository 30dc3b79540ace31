#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Theme.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/TextSprite.h"

/// What a label does with a text that is wider than its widget.
enum class Overflow {
    Shrink,    ///< Makes the letters smaller, and ends in an ellipsis when that is not enough.
    Ellipsis,  ///< Keeps to one line and to its size: for what players have typed.
    Wrap,
};

/// A plain text or an icon, centered vertically in its widget. It asks the layout for the room its text needs.
class Label final : public Graphic {
public:
    Label(const Font& font, const Color& ink) : font(font) { color = ink; }

    Font font;
    TextAlign align = TextAlign::Left;
    Overflow overflow = Overflow::Shrink;
    /// For a wrapped text; 0 for no limit.
    int maxLines = 0;
    /// Keeps light text readable over the 3D scene.
    bool hasShadow = false;

    /// Shows the text as it is. For an icon it is the icon's name.
    void SetText(std::string_view value);
    /// Shows the table's text for the key, and follows the language from now on.
    void SetKey(std::string_view value, std::vector<std::string> keyArguments = {});

    const std::string& Text() const;
    const std::string& Key() const { return key; }
    bool IsIcon() const { return font.face == FontFace::Icons; }
    bool IsRightToLeft() const;

    /// The size of the text when it may be that wide.
    Vector2 PreferredSize(float maxWidth) const;
    /// True when the last layout had to cut the text short.
    bool IsCutShort() const;

    void Draw(UiQuads& quads) override;

private:
    /// The text made to fit a width.
    struct Fitted {
        const TextLayout& layout;
        float fontSize;
    };

    float Measure(int axis, Children) override;

    void FollowLanguage() const;
    void Replace(std::string_view value) const;
    const TextLayout& Natural() const;
    Fitted Fit(float width) const;

    std::string key;
    std::vector<std::string> arguments;

    // Worked out on demand.
    mutable std::string text;
    mutable std::string_view language;
    mutable bool rightToLeft = false;
    mutable std::unique_ptr<TextLayout> natural;   ///< With no limit to its width.
    mutable std::unique_ptr<TextLayout> confined;  ///< Only when the natural one is too wide.
    mutable const TextLayout* drawn = nullptr;
    TextSprite sprite;
};
