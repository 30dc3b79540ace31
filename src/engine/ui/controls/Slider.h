#pragma once

#include "engine/ui/controls/Control.h"

struct SliderRange {
    float min = 0;
    float max = 1;
    float step = 0;  ///< 0 for any value.
};

/// Chooses a number with a knob that runs along a horizontal rail.
class Slider final : public Control {
public:
    /// The knob and the filled part are children of the rail.
    Slider(const SliderRange& range, RectTransform& rail, RectTransform& filled, RectTransform& knob)
        : range(range), value(range.min), rail(rail), filled(filled), knob(knob) {}

    /// Raised when the player moves the knob, and not for `SetValue`.
    Event<float> changed;

    /// What the knob runs on; a colour slider gives it a texture.
    Ref<UiImage> track;

    float Value() const { return value; }
    void SetValue(float newValue);

    void HideFill() { filled.Object().SetActive(false); }

private:
    DragAxis Drags() const override { return DragAxis::Any; }
    void OnPress(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Update() override;

    SliderRange range;
    float value;
    RectTransform& rail;
    RectTransform& filled;
    RectTransform& knob;
};
