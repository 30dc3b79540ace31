#pragma once

#include <optional>

#include "cosmetics/model/SerializableColor.h"
#include "engine/ui/controls/Slider.h"

namespace Velmora::Domain {

/// Picks a colour on the line between two others, such as a skin tone. `AddGradientSlider` builds one.
class GradientSlider final : public Component {
public:
    GradientSlider(Slider& slider, UiImage& colorPreview);

    /// No colour means that the caller's default is to apply.
    Event<std::optional<SerializableColor>> onColorChanged;

    /// The default moves to the nearest colour on the line. Raises no event.
    void Initialize(SerializableColor left, SerializableColor right, SerializableColor newDefault,
                    std::optional<SerializableColor> selectedColor);
    void OnSliderValueChanged(float value);
    void ResetColor();

    /// Where on the line the nearest colour lies, from 0 to 1.
    float GetNormalizedValue(SerializableColor color) const;

private:
    SerializableColor ColorAt(float value) const;
    void Show(SerializableColor color) const;

    Slider& slider;
    UiImage& colorPreview;
    Color leftColor;
    Color rightColor;
    SerializableColor defaultColor;
};

}  // namespace Velmora::Domain

using Velmora::Domain::GradientSlider;
