#include "engine/ui/graphics/TextSprite.h"

namespace {

/// Beyond this a stretched picture looks too soft even in motion.
constexpr float MaxStretch = 1.25f;
constexpr float SameSizeTolerance = 0.01f;

bool IsSameSize(float a, float b) {
    return std::abs(a - b) < SameSizeTolerance;
}

}  // namespace

void TextSprite::Draw(const TextLayout& layout, float fontSize, const Vector2& topLeft, UiQuad base, UiQuads& quads) {
    const float pixelsPerEm = fontSize * base.transform.PixelsPerUnit();
    const Color ink = base.topColor.WithAlpha(1);
    if (base.topColor.a <= 0 || pixelsPerEm < 1) return;
    if (IsStale(pixelsPerEm, ink)) Rasterize(layout, pixelsPerEm, ink);
    lastPixelsPerEm = pixelsPerEm;
    if (!texture) return;

    const float unitsPerTexel = fontSize / drawnPixelsPerEm;
    const Vector2 size = Vector2(texture->Size()) * unitsPerTexel;
    const Vector2 bottomLeft = topLeft + Vector2(corner.x, -corner.y) * unitsPerTexel - Vector2(0, size.y);
    base.look = UiQuad::Look::Text;
    base.rect = {bottomLeft, bottomLeft + size};
    base.texture = texture.get();
    if (bakedInk) base.topColor = base.bottomColor = Color::White().WithAlpha(base.topColor.a);
    quads.push_back(base);
}

bool TextSprite::IsStale(float pixelsPerEm, const Color& ink) const {
    if (!texture || (bakedInk && bakedInk != ink)) return true;
    if (IsSameSize(pixelsPerEm, askedPixelsPerEm)) return false;
    const float stretch = pixelsPerEm / askedPixelsPerEm;
    return IsSameSize(pixelsPerEm, lastPixelsPerEm) || stretch > MaxStretch || stretch < 1 / MaxStretch;
}

void TextSprite::Rasterize(const TextLayout& layout, float pixelsPerEm, const Color& ink) {
    TextBitmap bitmap = layout.Rasterize(pixelsPerEm);
    bakedInk = bitmap.hasColors ? std::optional(ink) : std::nullopt;
    if (bakedInk && ink != Color::White()) bitmap = layout.Rasterize(pixelsPerEm, ink);
    corner = bitmap.corner;
    drawnPixelsPerEm = bitmap.pixelsPerEm;
    askedPixelsPerEm = pixelsPerEm;
    texture = bitmap.picture.IsEmpty() ? nullptr : std::make_shared<Texture>(std::move(bitmap.picture));
}
