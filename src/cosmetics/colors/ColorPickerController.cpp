/*
 * Keeps a colour as three channels from 0 to 1 and lets the user change red and green on an area
 * and blue on a slider. The area is painted for the current blue and the slider's bar for the
 * current red and green, so a change through one control repaints the other. The channels must be
 * updated before the redraw methods run, since those read them.
 */
#include "cosmetics/colors/ColorPickerController.h"

#include "cosmetics/colors/PaintedTexture.h"

namespace Velmora::Domain {

ColorPickerController::ColorPickerController(const View& view) : view(view) {
    const auto pick = [this](const PointerEvent& event) { Pick(event.position); };
    view.area->clicked.Subscribe(*this, pick);
    view.area->dragged.Subscribe(*this, pick);
    view.blueSlider->changed.Subscribe(*this, [this](float value) { SetBlue(value); });
}

void ColorPickerController::Initialize(SerializableColor newDefault, std::optional<SerializableColor> selectedColor) {
    defaultColor = newDefault;
    ApplyColor(selectedColor.value_or(defaultColor));
}

void ColorPickerController::SetBlue(float value) {
    blue = Math::Clamp01(value);
    RedrawArea();
    RefreshVisuals();
    onColorChanged.Raise(Current());
}

void ColorPickerController::ResetColor() {
    ApplyColor(defaultColor);
    // Listeners get no value instead of the default colour, so they can tell a reset from a pick
    // of that same colour.
    onColorChanged.Raise(std::nullopt);
}

void ColorPickerController::ApplyColor(SerializableColor color) {
    const Color channels = color.ToColor();
    red = channels.r;
    green = channels.g;
    blue = channels.b;
    RedrawArea();
    RedrawBlueBar();
    RefreshVisuals();
}

void ColorPickerController::Pick(const Vector2& screenPoint) {
    const RectTransform& area = view.area->Rect();
    // Dividing by the size makes the place independent of the area's scale: 80 across an area 320
    // wide gives red 0.25. A drag can go past the edge, hence the clamping below.
    const Vector2 place = area.ScreenToLocal(screenPoint) / area.Size();
    red = Math::Clamp01(place.x);
    green = Math::Clamp01(place.y);
    RedrawBlueBar();
    RefreshVisuals();
    onColorChanged.Raise(Current());
}

void ColorPickerController::RedrawArea() const {
    view.areaImage->texture =
        PaintTexture(GradientTextureSide, GradientTextureSide, [&](float x, float y) { return Color{x, y, blue}; });
}

void ColorPickerController::RedrawBlueBar() const {
    view.blueSlider->track->texture =
        PaintTexture(GradientTextureSide, GradientBarHeight, [&](float x, float) { return Color{red, green, x}; });
}

void ColorPickerController::RefreshVisuals() const {
    RectTransform& dot = view.colorDot->Rect();
    // With both anchors on one point the dot follows the area's size.
    dot.anchorMin = dot.anchorMax = {red, green};
    view.colorDot->color = view.colorPreview->color = Current().ToColor();
    view.blueSlider->SetValue(blue);
}

SerializableColor ColorPickerController::Current() const {
    // The cast cuts off the fraction, so 0.5 becomes 127.5 and then 127. Channels must stay within
    // 0 to 1 for the result to fit a byte.
    const auto truncated = [](float channel) { return static_cast<uint8_t>(channel * 255); };
    return {truncated(red), truncated(green), truncated(blue), 255};
}

}  // namespace Velmora::Domain
