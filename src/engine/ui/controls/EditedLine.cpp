/*
 * Lays out and draws one editable line. Layout() caches the text with the composition inserted at
 * the caret and is the basis for the caret, hit tests and marks, while Shown() picks between it
 * and a shortened copy. Draw first settles the slide, then adds the selection, the underline, the
 * text and the caret in that order. Layouts are measured in units of the font size, so positions
 * are multiplied or divided by it.
 */
#include "engine/ui/controls/EditedLine.h"

#include "core/Unicode.h"
#include "engine/objects/Time.h"

namespace {

constexpr float CaretWidth = 3;
constexpr float BlinkSeconds = 1;
constexpr float SelectionAlpha = 0.25f;
constexpr float UnderlineTop = 0.06f;

}  // namespace

const TextLayout& EditedLine::Layout() {
    std::string wanted = buffer.Text();
    wanted.insert(buffer.Caret(), Unicode::ToValidUtf8(composition));
    if (layout && wanted == shown) return *layout;

    shown = std::move(wanted);
    layout = std::make_unique<TextLayout>(shown, TextOptions{.face = font.face, .singleLine = true});
    // The shortened copy was made from the old text, so it has to go too.
    shortened.reset();
    sprite.Forget();
    return *layout;
}

/// What is drawn: the whole line while it is edited, else as much as fits.
const TextLayout& EditedLine::Shown() {
    const float room = Rect().Size().x / font.size;
    // While editing, this returns `layout` without refreshing it, so Layout() must have run since
    // the last change.
    if (editing || Layout().Size().x <= room) return *layout;

    TextOptions options = layout->Options();
    options.maxWidth = std::max(room, 1.0f);
    options.maxLines = 1;
    if (!shortened || shortened->Options() != options) {
        shortened = std::make_unique<TextLayout>(shown, options);
        sprite.Forget();
    }
    return *shortened;
}

size_t EditedLine::OffsetAt(const Vector2& screenPoint) {
    return Layout().OffsetAt((Rect().ScreenToLocal(screenPoint).x + slide) / font.size);
}

Vector2 EditedLine::CaretOnScreen() {
    return Rect().ToScreen().Point({CaretX() - slide, (Rect().Size().y + LineHeight()) / 2});
}

void EditedLine::RestartBlink() {
    blinkStart = Time::Real();
}

float EditedLine::CaretX() {
    const TextLayout& current = Layout();
    // The caret stands behind the composition. With 5 bytes of text, the caret at 2 and 3 composed
    // bytes, `shown` has 8, so the offset is 2 + 8 - 5 = 5.
    return current.CaretX(buffer.Caret() + shown.size() - buffer.Text().size()) * font.size;
}

void EditedLine::KeepCaretInView() {
    const float room = std::max(Rect().Size().x - CaretWidth, 0.0f);
    // With a room of 200 and the caret at 250, a slide of 0 becomes 50, which puts the caret at
    // the right edge.
    slide = editing ? std::clamp(slide, CaretX() - room, CaretX()) : 0;
    // Keeps a line from sliding further than its end, as when text has been deleted; a line that
    // fits gets 0.
    slide = std::clamp(slide, 0.0f, std::max(Layout().Size().x * font.size - room, 0.0f));
}

UiRect EditedLine::ClipToLine() const {
    // Leaves a font size of space above and below, but only one unit at the sides, where sliding
    // text must be cut.
    return Rect().Clip().Intersection(
        Rect().ToScreen().Bounds({{-1, -font.size}, Rect().Size() + Vector2(1, font.size)}));
}

UiQuad EditedLine::Bar(float left, float right, float bottom, float top, const Color& fill) const {
    const float base = (Rect().Size().y - LineHeight()) / 2;
    UiQuad quad =
        QuadOver({{left - slide, base + bottom * LineHeight()}, {right - slide, base + top * LineHeight()}}, fill);
    quad.clip = ClipToLine();
    return quad;
}

void EditedLine::Draw(UiQuads& quads) {
    // Has to come first: it refreshes `layout`, which the marks and Shown() then use directly.
    KeepCaretInView();
    const Color accent = Theme::Current().accent;
    const auto mark = [&](size_t begin, size_t end, float top, const Color& fill) {
        if (!editing || begin == end) return;
        for (const auto& span : layout->Spans(begin, end)) {
            quads.push_back(Bar(span.left * font.size, span.right * font.size, 0, top, fill));
        }
    };
    mark(buffer.SelectionBegin(), buffer.SelectionEnd(), 1, accent.WithAlpha(SelectionAlpha));
    mark(buffer.Caret(), buffer.Caret() + composition.size(), UnderlineTop, color);

    const TextLayout& text = Shown();
    if (std::exchange(drawn, &text) != &text) sprite.Forget();
    const Vector2 topLeft(-slide, (Rect().Size().y + LineHeight()) / 2);
    // The bar has no area; it hands over the colour and the clip.
    sprite.Draw(text, font.size, topLeft, Bar(0, 0, 0, 0, color), quads);

    const bool isLit = std::fmod(Time::Real() - blinkStart, BlinkSeconds) < BlinkSeconds / 2;
    if (editing && isLit) quads.push_back(Bar(CaretX(), CaretX() + CaretWidth, 0, 1, accent));
}
