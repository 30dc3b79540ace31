/*
 * Builds the widget trees of the two colour editors and then attaches the component that drives
 * them. Both builders create their controls first, because the component receives pointers or
 * references to them in its constructor. The component is added to the outermost column or row, so
 * it sits on the object that contains its controls.
 */
#include "cosmetics/colors/ColorEditorLayout.h"

#include "engine/ui/Widgets.h"

namespace {

constexpr float BarThickness = 30;
constexpr float DotSize = 48;

Widget<Slider> AddColorSlider(SceneObject& parent) {
    const auto slider = AddSlider(parent).Named("ColorSlider");
    // The editors paint their gradient onto the track, and a fill would cover part of it.
    slider->HideFill();
    slider->track->color = Color::White();
    slider->track->Rect().sizeDelta.y = BarThickness;
    return slider;
}

Widget<UiImage> AddSwatch(SceneObject& parent, float size, const Color& borderColor, float borderWidth) {
    const auto swatch = AddImage(parent, Color::White(), UiImage::FullyRound).Size(size);
    swatch->borderColor = borderColor;
    swatch->borderWidth = borderWidth;
    return swatch;
}

Widget<UiImage> AddPreview(SceneObject& parent) {
    return AddSwatch(parent, Theme::Current().controlHeight, Theme::Current().outline, 3);
}

Widget<Button> AddResetButton(SceneObject& parent) {
    return AddIconButton(parent, "restart_alt").Named("ResetColor");
}

}  // namespace

Widget<ColorPickerController> AddColorPicker(SceneObject& parent, float areaSide) {
    const auto column = AddColumn(parent, 8).Named("ColorPicker");
    const auto top = AddRow(column, 36).Justified(Align::Center);
    const auto area = AddWidget<TouchArea>(top, "ColorArea").Size(areaSide);
    UiImage& areaImage = area.Object().Add<UiImage>(Color::White(), 18.0f);
    // The dot is a child of the area, so that the picker can place it with anchors from 0 to 1
    // instead of pixels.
    const auto dot = AddSwatch(area, DotSize, Color::White(), 6).Raised(6);

    const auto side = AddColumn(top);
    const auto preview = AddPreview(side);
    const auto reset = AddResetButton(side);

    // The slider is only added here, after the top row, which puts it below that row in the
    // column.
    const ColorPickerController::View view{area, &areaImage, dot, preview, AddColorSlider(column)};
    auto& picker = column.Object().Add<ColorPickerController>(view);
    // Capturing by reference relies on the picker sitting on the column that also holds the
    // button.
    reset.OnClick([&picker] { picker.ResetColor(); });
    return Widget(picker);
}

Widget<GradientSlider> AddGradientSlider(SceneObject& parent) {
    const auto row = AddRow(parent).Named("GradientSlider");
    const auto preview = AddPreview(row);
    auto& gradient = row.Object().Add<GradientSlider>(*AddColorSlider(row).Flex(), *preview);
    AddResetButton(row).OnClick([&gradient] { gradient.ResetColor(); });
    return Widget(gradient);
}
