#include "engine/ui/graphics/UiImage.h"

#include "engine/ui/Theme.h"

namespace {

constexpr float DarkeningAlpha = 0.14f;
constexpr float LighteningAlpha = 0.24f;
constexpr float LightAbove = 0.75f;

constexpr float ShadowDropPerElevation = 0.45f;
constexpr float ShadowSoftnessPerElevation = 1.3f;
constexpr float ShadowSpreadPerElevation = 0.35f;

Color Over(const Color& top, const Color& bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    return alpha > 0 ? Math::Lerp(bottom, top, top.a / alpha).WithAlpha(alpha) : bottom;
}

}  // namespace

void UiImage::Draw(UiQuads& quads) {
    if (elevation > 0) quads.push_back(Shadow());

    UiQuad quad = QuadOver(Rect().LocalRect(), Emphasized(color));
    quad.look = ChooseLook();
    if (topColor) quad.topColor = Faded(Emphasized(*topColor));
    quad.borderColor = Faded(borderColor);
    quad.radius = ringWidth > 0 ? FullyRound : cornerRadius;
    quad.border = ringWidth > 0 ? ringWidth : borderWidth;
    quad.fill = Math::Clamp01(fillAmount);
    quad.texture = texture.get();
    quad.uvRect = uvRect;
    quad.material = material ? &*material : nullptr;

    const bool hasBorder = quad.look == UiQuad::Look::Bordered && quad.borderColor.a > 0;
    if (quad.fill > 0 && (quad.topColor.a > 0 || quad.bottomColor.a > 0 || hasBorder)) quads.push_back(quad);
}

UiQuad UiImage::Shadow() const {
    const Vector2 drop(0, elevation * ShadowDropPerElevation);
    const float spread = elevation * ShadowSpreadPerElevation;
    UiQuad quad = QuadOver(UiRect{-drop, Rect().Size() - drop}.Grown(spread), Theme::Current().shadow);
    quad.look = UiQuad::Look::Shadow;
    quad.radius = cornerRadius + spread;
    quad.softness = elevation * ShadowSoftnessPerElevation;
    quad.isHollow = Faded(color).a >= 1;
    return quad;
}

UiQuad::Look UiImage::ChooseLook() const {
    if (material) return UiQuad::Look::Custom;
    if (texture) return UiQuad::Look::Picture;
    if (ringWidth > 0) return UiQuad::Look::Arc;
    if (borderWidth > 0) return UiQuad::Look::Bordered;
    return cornerRadius > 0 || !Rect().ToScreen().IsUpright() ? UiQuad::Look::Rounded : UiQuad::Look::Flat;
}

Color UiImage::Emphasized(const Color& value) const {
    if (emphasis <= 0) return value;
    const bool isLight = (value.r + value.g + value.b) / 3 > LightAbove;
    const Color wash = isLight ? Theme::Current().text.WithAlpha(DarkeningAlpha * emphasis)
                               : Color::White().WithAlpha(LighteningAlpha * emphasis);
    return Over(wash, value);
}
