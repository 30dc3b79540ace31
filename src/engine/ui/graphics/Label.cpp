#include "engine/ui/graphics/Label.h"

#include "core/Log.h"
#include "core/Unicode.h"
#include "engine/text/Localization.h"
#include "engine/text/RightToLeftText.h"

namespace {

constexpr float MinShrink = 0.65f;
/// Layout sums are not exact, and a text must not wrap for a rounding error.
constexpr float WidthTolerance = 0.25f;
constexpr float ShadowDropPerEm = 0.05f;
constexpr float ShadowAlpha = 0.45f;

float ShareBefore(TextAlign align) {
    if (align == TextAlign::Left) return 0;
    return align == TextAlign::Center ? 0.5f : 1;
}

}  // namespace

void Label::SetText(std::string_view value) {
    key.clear();
    if (value != text) Replace(value);
}

void Label::SetKey(std::string_view value, std::vector<std::string> keyArguments) {
    key = value;
    arguments = std::move(keyArguments);
    if (const std::string localized = Localization::Text(key, arguments); localized != text) Replace(localized);
}

const std::string& Label::Text() const {
    FollowLanguage();
    return text;
}

bool Label::IsRightToLeft() const {
    FollowLanguage();
    return rightToLeft;
}

/// A plain text is shaped anew as well, since the language chooses the fonts.
void Label::FollowLanguage() const {
    if (std::exchange(language, Localization::Current().code) == Localization::Current().code) return;
    Replace(key.empty() ? text : Localization::Text(key, arguments));
}

void Label::Replace(std::string_view value) const {
    text = Unicode::ToValidUtf8(value);
    rightToLeft = RightToLeftText::IsRightToLeft(text);
    natural.reset();
}

const TextLayout& Label::Natural() const {
    FollowLanguage();
    const TextOptions options{
        .face = font.face, .align = align, .singleLine = overflow == Overflow::Ellipsis, .rightToLeft = rightToLeft};
    if (natural && natural->Options() == options) return *natural;

    natural = std::make_unique<TextLayout>(text, options);
    confined.reset();
    drawn = nullptr;
    if (IsIcon() && !text.empty() && !natural->IsComplete()) Log::Error("[Label] There is no icon named {}", text);
    return *natural;
}

Label::Fitted Label::Fit(float width) const {
    const float naturalWidth = Natural().Size().x * font.size;
    if (naturalWidth <= width + WidthTolerance || IsIcon()) return {*natural, font.size};

    const float shrink = overflow == Overflow::Shrink ? width / naturalWidth : 0;
    if (shrink >= MinShrink) return {*natural, font.size * shrink};

    const float fontSize = overflow == Overflow::Shrink ? font.size * MinShrink : font.size;
    TextOptions options = natural->Options();
    options.maxWidth = std::max(width / fontSize, 1.0f);
    options.maxLines = overflow == Overflow::Wrap ? maxLines : 1;
    if (!confined || confined->Options() != options) {
        confined = std::make_unique<TextLayout>(text, options);
        drawn = nullptr;
    }
    return {*confined, fontSize};
}

Vector2 Label::PreferredSize(float maxWidth) const {
    const Fitted fitted = Fit(maxWidth);
    return fitted.layout.Size() * fitted.fontSize;
}

bool Label::IsCutShort() const {
    return Fit(Rect().Size().x).layout.IsEllipsized();
}

float Label::Measure(int axis, Children) {
    if (IsIcon()) return font.size;
    return axis == 0 || overflow != Overflow::Wrap ? Natural().Size()[axis] * font.size
                                                   : PreferredSize(Rect().Size().x).y;
}

void Label::Draw(UiQuads& quads) {
    const Vector2 room = Rect().Size();
    const auto [layout, fontSize] = Fit(room.x);
    if (std::exchange(drawn, &layout) != &layout) sprite.Forget();

    const Vector2 size = layout.Size() * fontSize;
    const Vector2 topLeft((room.x - size.x) * ShareBefore(align), (room.y + size.y) / 2);
    const size_t first = quads.size();
    sprite.Draw(layout, fontSize, topLeft, QuadOver({}, color), quads);
    if (!hasShadow || quads.size() == first) return;

    quads.push_back(quads[first]);
    UiQuad& shadow = quads[first];
    shadow.topColor = shadow.bottomColor = Theme::Current().text.WithAlpha(ShadowAlpha * shadow.topColor.a);
    shadow.transform.origin -= shadow.transform.up * fontSize * ShadowDropPerEm;
}
