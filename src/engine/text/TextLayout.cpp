/*
 * Shapes a text once with Pango, keeps the lines and their ink bounds in ems, and answers
 * everything else from that. The constructor sets the limits and the text before it places the
 * lines, because placing them makes Pango lay the text out. Drawing scales the stored lines to the
 * wanted size with Cairo and then converts the pixels. The caret methods query the same layout,
 * with byte offsets clamped to the text that it holds.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <bit>

#include "core/Unicode.h"
#include "engine/text/FontContext.h"

namespace {

// 64 pixels of 1,024 units each make 65,536 units per em.
constexpr float PangoUnitsPerEm = FontContext::ShapingSize * PANGO_SCALE;

/// From the top of a line to its baseline, in ems. It puts capitals in the middle of the line.
constexpr float TextBaseline = 1.015f;
// With a line height of 1.3 this is 1.15, so an icon one em tall standing on it has 0.15 em free
// above and below.
constexpr float IconBaseline = (TextLayout::LineHeight + 1) / 2;

/// Characters beyond it are not laid out. Pango measures in ints, which hold 32,767 ems at our shaping size, and the
/// widest glyphs run to about 5 ems: so no line of a text within it can overflow them.
constexpr long MaxCharacters = 4096;

constexpr float MaxBitmapSide = 4096;
constexpr int BitmapMargin = 2;

/// Takes sums of Pango's measures, which can pass what an int holds.
float Ems(int64_t pangoUnits) {
    return static_cast<float>(pangoUnits) / PangoUnitsPerEm;
}

int PangoUnits(float ems) {
    return static_cast<int>(std::lround(ems * PangoUnitsPerEm));
}

// The share of a line's free width that goes to its left. `Left` in a right-to-left text gives 1,
// so such lines begin at the right edge.
float AlignmentShare(const TextOptions& options) {
    if (options.align == TextAlign::Center) return 0.5f;
    return options.align == TextAlign::Right || options.rightToLeft ? 1 : 0;
}

void SetLimits(PangoLayout* layout, const TextOptions& options) {
    // The direction comes from the context, as the caller chose it, and not from the letters of
    // the text.
    pango_layout_set_auto_dir(layout, false);
    pango_layout_set_single_paragraph_mode(layout, options.singleLine);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    if (options.maxWidth > 0) pango_layout_set_width(layout, PangoUnits(options.maxWidth));
    if (options.maxLines > 0) {
        pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
        // Pango reads a negative height as a number of lines per paragraph, so -2 allows two. It
        // applies only while ellipsizing is on.
        pango_layout_set_height(layout, -options.maxLines);
    }
}

/// Turns Cairo's premultiplied words into pixels. Empty ones take the ink, so that filtering shows no fringe.
void ConvertPixels(TextBitmap& bitmap, const Color& ink) {
    const Pixel empty = Pixel::From(ink.WithAlpha(0));
    for (Pixel& pixel : bitmap.picture.Pixels()) {
        const auto word = std::bit_cast<uint32_t>(pixel);
        const uint32_t alpha = word >> 24;
        // Undoes the premultiplication: 64 at alpha 128 becomes 127. It must not run for alpha 0,
        // where it would divide by zero.
        const auto channel = [&](int shift) { return static_cast<uint8_t>((word >> shift & 0xFF) * 255 / alpha); };
        pixel = alpha == 0 ? empty : Pixel{channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
        // Plain glyphs in white ink have four equal bytes, such as 0x80808080 at half cover. Any
        // other word marks the bitmap as coloured.
        bitmap.hasColors |= word != alpha * 0x01010101;
    }
}

}  // namespace

// The Pango side of a layout, kept out of the header. The lines are borrowed from `layout`, so its
// text and limits must not change once `PlaceLines` has run.
struct TextLayout::Shaped {
    struct Line {
        PangoLayoutLine* glyphs;  ///< Owned by the layout.
        Vector2 origin;           ///< The left end of the baseline, from the top left of the box.
    };

    FontContext::LayoutPointer layout;
    std::vector<Line> lines;
    // Reversed bounds, so that the first line replaces both.
    Vector2 inkMin{std::numeric_limits<float>::max()};
    Vector2 inkMax{std::numeric_limits<float>::lowest()};

    PangoLayoutLine* FirstLine() const { return lines.front().glyphs; }
    std::string_view Text() const { return pango_layout_get_text(layout.get()); }

    /// Gives the size of the box.
    Vector2 PlaceLines(const TextOptions& options) {
        int width = 0;
        pango_layout_get_size(layout.get(), &width, nullptr);
        float baseline = options.face == FontFace::Icons ? IconBaseline : TextBaseline;
        for (GSList* item = pango_layout_get_lines_readonly(layout.get()); item; item = item->next) {
            auto* glyphs = static_cast<PangoLayoutLine*>(item->data);
            PangoRectangle ink, logical;
            pango_layout_line_get_extents(glyphs, &ink, &logical);
            // Lines align within the width that Pango measured, not within `maxWidth`: in a layout
            // 10 ems wide, a centred line of 4 ems starts at 3.
            const Vector2 origin{Ems(int64_t{width} - logical.width) * AlignmentShare(options), baseline};
            lines.push_back({glyphs, origin});
            // Ink is measured from the line's origin with y down, so what rises above the baseline
            // has a negative y.
            inkMin = glm::min(inkMin, origin + Vector2(Ems(ink.x), Ems(ink.y)));
            inkMax =
                glm::max(inkMax, origin + Vector2(Ems(int64_t{ink.x} + ink.width), Ems(int64_t{ink.y} + ink.height)));
            baseline += LineHeight;
        }
        return {Ems(width), LineHeight * static_cast<float>(lines.size())};
    }

    void Paint(TextBitmap& bitmap, const Color& ink) const {
        Bitmap& picture = bitmap.picture;
        // Cairo draws straight into the bitmap's memory, which must stay in place until the
        // surface is destroyed.
        cairo_surface_t* surface = cairo_image_surface_create_for_data(
            picture.Bytes(), CAIRO_FORMAT_ARGB32, picture.Width(), picture.Height(), picture.RowBytes());
        cairo_t* cairo = cairo_create(surface);
        cairo_set_source_rgb(cairo, ink.r, ink.g, ink.b);
        const double scale = bitmap.pixelsPerEm / FontContext::ShapingSize;
        cairo_scale(cairo, scale, scale);
        for (const Line& line : lines) {
            // Rounding puts each baseline on a whole pixel, and `corner` is whole already. The
            // division by `scale` below cancels the scaling that Cairo applies to the position.
            const Vector2 pixel = glm::round(line.origin * bitmap.pixelsPerEm) - bitmap.corner;
            cairo_move_to(cairo, pixel.x / scale, pixel.y / scale);
            pango_cairo_show_layout_line(cairo, line.glyphs);
        }
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
    }
};

TextLayout::TextLayout(std::string_view text, const TextOptions& options)
    : options(options), shaped(std::make_unique<Shaped>()) {
    shaped->layout = FontContext::NewLayout(options.face, options.rightToLeft);
    SetLimits(shaped->layout.get(), options);
    // Must come before the counting, since GLib's UTF-8 functions expect valid text. The cut then
    // falls between characters, not inside one.
    std::string valid = Unicode::ToValidUtf8(text);
    if (g_utf8_strlen(valid.c_str(), -1) > MaxCharacters)
        valid.resize(g_utf8_offset_to_pointer(valid.c_str(), MaxCharacters) - valid.c_str());
    pango_layout_set_text(shaped->layout.get(), valid.c_str(), -1);
    size = shaped->PlaceLines(options);
}

TextLayout::~TextLayout() = default;

bool TextLayout::IsComplete() const {
    constexpr float IconWidthTolerance = 0.01f;
    // A known icon is one em wide. A name that comes out at any other width counts as unknown.
    if (options.face == FontFace::Icons) return std::abs(size.x - 1) < IconWidthTolerance;
    return pango_layout_get_unknown_glyphs_count(shaped->layout.get()) == 0;
}

bool TextLayout::IsEllipsized() const {
    return pango_layout_is_ellipsized(shaped->layout.get());
}

TextBitmap TextLayout::Rasterize(float pixelsPerEm, const Color& ink) const {
    const Vector2 inkSize = shaped->inkMax - shaped->inkMin;
    // A text of spaces has no ink and gives an empty bitmap. This also keeps the division below
    // away from zero.
    if (inkSize.x <= 0 || inkSize.y <= 0 || pixelsPerEm <= 0) return {};

    TextBitmap bitmap;
    // The 8 pixels held back cover both margins and the rounding outwards. Ink 50 ems wide asked
    // for at 100 pixels per em would need 5,000, so it is drawn at 4,088 / 50 = 81.76.
    bitmap.pixelsPerEm = std::min(pixelsPerEm, (MaxBitmapSide - 4 * BitmapMargin) / std::max(inkSize.x, inkSize.y));
    bitmap.corner = glm::floor(shaped->inkMin * bitmap.pixelsPerEm) - Vector2(BitmapMargin);
    const Vector2 extent = glm::ceil(shaped->inkMax * bitmap.pixelsPerEm) + Vector2(BitmapMargin) - bitmap.corner;
    bitmap.picture = Bitmap(static_cast<int>(extent.x), static_cast<int>(extent.y));
    // Paint first, then convert: until the conversion the picture holds Cairo's words, not pixels.
    shaped->Paint(bitmap, ink);
    ConvertPixels(bitmap, ink);
    return bitmap;
}

size_t TextLayout::Within(size_t offset) const {
    return std::min(offset, shaped->Text().size());
}

float TextLayout::CaretX(size_t offset) const {
    PangoRectangle caret;
    pango_layout_get_cursor_pos(shaped->layout.get(), static_cast<int>(Within(offset)), &caret, nullptr);
    return Ems(caret.x);
}

size_t TextLayout::OffsetAt(float x) const {
    int index = 0;
    int trailing = 0;
    pango_layout_line_x_to_index(shaped->FirstLine(), PangoUnits(x), &index, &trailing);
    const char* text = shaped->Text().data();
    // `index` is the byte where the hit character starts, and `trailing` is how many characters to
    // step over when x is nearer its far edge. On the far half of a two-byte "é" at 0, they are 0
    // and 1, which gives offset 2.
    return g_utf8_offset_to_pointer(text + index, trailing) - text;
}

size_t TextLayout::OffsetBeside(size_t offset, int direction) const {
    int index = 0;
    int trailing = 0;
    offset = Within(offset);
    pango_layout_move_cursor_visually(shaped->layout.get(), true, static_cast<int>(offset), 0, direction, &index,
                                      &trailing);
    // Pango reports -1 before the start and `G_MAXINT` past the end; the caret then stays where it
    // is.
    if (index < 0 || index == G_MAXINT) return offset;
    const char* text = shaped->Text().data();
    return g_utf8_offset_to_pointer(text + index, trailing) - text;
}

size_t TextLayout::Boundary(size_t offset, int direction) const {
    int count = 0;
    // There is one attribute more than there are characters, so `count - 1` is the end of the
    // text.
    const PangoLogAttr* attributes = pango_layout_get_log_attrs_readonly(shaped->layout.get(), &count);
    const char* text = shaped->Text().data();
    // Counts in characters, not bytes, and then skips places where no caret may stand. From the
    // start of "e", a combining accent and "x", a step forwards passes 1 and stops at 2, which is
    // byte 3.
    long character = g_utf8_pointer_to_offset(text, text + Within(offset)) + direction;
    while (character > 0 && character < count - 1 && !attributes[character].is_cursor_position) character += direction;
    // The clamp catches a step back from the start, which gives -1, and one beyond the end.
    return g_utf8_offset_to_pointer(text, std::clamp(character, 0L, count - 1L)) - text;
}

std::vector<TextLayout::Span> TextLayout::Spans(size_t begin, size_t end) const {
    int* edges = nullptr;
    int count = 0;
    pango_layout_line_get_x_ranges(shaped->FirstLine(), static_cast<int>(Within(begin)), static_cast<int>(Within(end)),
                                   &edges, &count);
    std::vector<Span> spans;
    // Pango returns a left and a right edge for each span, so the array holds twice `count`
    // values. It is ours to free.
    for (int i = 0; i < count; ++i) spans.push_back({Ems(edges[2 * i]), Ems(edges[2 * i + 1])});
    g_free(edges);
    return spans;
}
