#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/image/Bitmap.h"
#include "core/math/Vector.h"

enum class FontFace {
    Regular,
    Bold,
    Display,  ///< Heavy and slanted, for the logo and for scores.
    Icons,    ///< The text is the name of one icon, such as "arrow_back".
};

enum class TextAlign { Left, Center, Right };

/// Lengths are in ems, that is, in multiples of the font size.
struct TextOptions {
    FontFace face = FontFace::Regular;
    TextAlign align = TextAlign::Left;  ///< Of shorter lines. In a right-to-left text `Left` means where lines begin.
    float maxWidth = 0;                 ///< 0 for no limit.
    int maxLines = 0;                   ///< Of a paragraph; what is left over becomes an ellipsis. 0 for no limit.
    bool singleLine = false;            ///< Line breaks show as signs.
    bool rightToLeft = false;

    bool operator==(const TextOptions&) const = default;
};

struct TextBitmap {
    Bitmap picture;
    Vector2 corner;          ///< From the top left of the text's box to that of the bitmap, in pixels, y down.
    float pixelsPerEm = 0;   ///< Less than was asked for when the bitmap would have been too large.
    bool hasColors = false;  ///< It holds emoji, so it cannot be tinted.
};

/// A plain text, shaped, ordered and broken into lines. All measures are in ems and hold at any size, so a text is
/// shaped once and can then be drawn sharp on any screen. Every line is `LineHeight` tall whatever its script.
class TextLayout {
public:
    static constexpr float LineHeight = 1.3f;

    /// Bytes that are not UTF-8 become replacement characters. Only the first 4,096 characters are laid out.
    TextLayout(std::string_view text, const TextOptions& options);
    ~TextLayout();

    const TextOptions& Options() const { return options; }
    Vector2 Size() const { return size; }

    /// False when the fonts lack a character, or when an icon's name is unknown.
    bool IsComplete() const;
    bool IsEllipsized() const;

    TextBitmap Rasterize(float pixelsPerEm, const Color& ink = Color::White()) const;

    // For editing a single line. Offsets count bytes; those past the end of what was laid out stand for its end.

    struct Span {
        float left = 0;
        float right = 0;
    };

    float CaretX(size_t offset) const;
    size_t OffsetAt(float x) const;
    /// The next place for the caret to the left (-1) or to the right (1), as seen on screen.
    size_t OffsetBeside(size_t offset, int direction) const;
    /// The next boundary between whole characters backwards (-1) or forwards (1) in the text.
    size_t Boundary(size_t offset, int direction) const;
    /// Where a range of the text lies. Mixed directions give several spans.
    std::vector<Span> Spans(size_t begin, size_t end) const;

private:
    struct Shaped;

    size_t Within(size_t offset) const;

    TextOptions options;
    std::unique_ptr<Shaped> shaped;
    Vector2 size;
};
