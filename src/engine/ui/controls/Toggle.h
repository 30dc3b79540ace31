#pragma once

#include "engine/ui/controls/Control.h"

/// A switch: its knob slides along the track, which takes the accent colour while it is on.
class Toggle final : public Control {
public:
    Toggle(UiImage& track, RectTransform& knob) : track(track), knob(knob) {}

    /// Raised for a tap, and not for `SetOn`.
    Event<bool> changed;

    bool IsOn() const { return on; }
    void SetOn(bool value);

private:
    void OnClick(const PointerEvent&) override;
    void Update() override;
    void Show();

    UiImage& track;
    RectTransform& knob;
    bool on = false;
    float position = 0;
};
