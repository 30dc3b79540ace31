/*
 * Turns a slider position into a colour by interpolating between two end colours, and a colour
 * into a position by projecting it onto the line between them in RGB space. Both directions read
 * the end colours, so Initialize has to set those before anything is shown or converted.
 */
#include "cosmetics/colors/GradientSlider.h"

#include "cosmetics/colors/PaintedTexture.h"

namespace Velmora::Domain {
namespace {

constexpr float MinSquaredLength = 0.000001f;

}  // namespace

GradientSlider::GradientSlider(Slider& slider, UiImage& colorPreview) : slider(slider), colorPreview(colorPreview) {
    slider.changed.Subscribe(*this, [this](float value) { OnSliderValueChanged(value); });
}

void GradientSlider::Initialize(SerializableColor left, SerializableColor right, SerializableColor newDefault,
                                std::optional<SerializableColor> selectedColor) {
    leftColor = left.ToColor();
    rightColor = right.ToColor();
    // Going to a position and back moves the default onto the line, so a reset shows a colour that
    // the slider can reach.
    defaultColor = ColorAt(GetNormalizedValue(newDefault));
    slider.track->texture = PaintTexture(GradientTextureSide, GradientBarHeight,
                                         [&](float x, float) { return Math::Lerp(leftColor, rightColor, x); });
    Show(selectedColor.value_or(defaultColor));
}

void GradientSlider::OnSliderValueChanged(float value) {
    const SerializableColor color = ColorAt(value);
    colorPreview.color = color.ToColor();
    onColorChanged.Raise(color);
}

void GradientSlider::ResetColor() {
    Show(defaultColor);
    onColorChanged.Raise(std::nullopt);
}

float GradientSlider::GetNormalizedValue(SerializableColor color) const {
    const Vector3 left = leftColor.ToVector();
    const Vector3 line = Vector3(rightColor.ToVector()) - left;
    const float squaredLength = glm::dot(line, line);
    // With equal or nearly equal ends the division below would be by about zero, and every
    // position shows much the same colour anyway.
    if (squaredLength < MinSquaredLength) return 0;
    // For a line from black to pure red, the colour (0.5, 0.8, 0) gives 0.5 / 1 = 0.5: its green
    // lies across the line and does not count. Colours beyond an end are clamped to that end.
    return Math::Clamp01(glm::dot(Vector3(color.ToColor().ToVector()) - left, line) / squaredLength);
}

SerializableColor GradientSlider::ColorAt(float value) const {
    return SerializableColor::FromColor(Math::Lerp(leftColor, rightColor, value));
}

void GradientSlider::Show(SerializableColor color) const {
    slider.SetValue(GetNormalizedValue(color));
    // The preview shows the colour as given, even if it lies off the line and the slider can only
    // mark the nearest place.
    colorPreview.color = color.ToColor();
}

}  // namespace Velmora::Domain
