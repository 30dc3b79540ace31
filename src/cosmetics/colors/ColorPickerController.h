#pragma once

#include <optional>

#include "cosmetics/model/SerializableColor.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TouchArea.h"

namespace Velmora::Domain {

/// Picks any colour: red grows to the right of a square area, green upwards, and blue along a slider.
/// `AddColorPicker` builds one.
class ColorPickerController final : public Component {
public:
    struct View {
        TouchArea* area;
        UiImage* areaImage;
        UiImage* colorDot;  ///< A child of the area.
        UiImage* colorPreview;
        Slider* blueSlider;
    };

    explicit ColorPickerController(const View& view);

    /// No colour means that the caller's default is to apply.
    Event<std::optional<SerializableColor>> onColorChanged;

    /// Raises no event.
    void Initialize(SerializableColor newDefault, std::optional<SerializableColor> selectedColor);
    void SetBlue(float value);
    void ResetColor();

private:
    void ApplyColor(SerializableColor color);
    void Pick(const Vector2& screenPoint);
    void RedrawArea() const;
    void RedrawBlueBar() const;
    void RefreshVisuals() const;
    SerializableColor Current() const;

    View view;
    SerializableColor defaultColor;
    float red = 0;
    float green = 0;
    float blue = 0;
};

}  // namespace Velmora::Domain

using Velmora::Domain::ColorPickerController;
