/*
 * Maps a finger's place on the rail to a number and back to the anchors of the knob and the fill.
 * SetValue does the placing for both code and drags; only OnDrag raises `changed`.
 */
#include "engine/ui/controls/Slider.h"

namespace {

constexpr float KnobGrowth = 0.14f;

}  // namespace

void Slider::SetValue(float newValue) {
    // NaN and infinity fall back to the minimum, as clamping would let NaN through.
    value = std::isfinite(newValue) ? std::clamp(newValue, range.min, range.max) : range.min;
    const float share = Math::InverseLerp(range.min, range.max, value);
    knob.anchorMin.x = knob.anchorMax.x = filled.anchorMax.x = share;
}

void Slider::OnDrag(const PointerEvent& event) {
    const float share = Math::InverseLerp(0, rail.Size().x, rail.ScreenToLocal(event.position).x);
    float chosen = Math::Lerp(range.min, range.max, share);
    // Steps count from 0, not from the minimum: with a step of 2.5, 4 becomes 5. SetValue clamps a
    // result that rounds out of the range.
    if (range.step > 0) chosen = std::round(chosen / range.step) * range.step;

    const float before = value;
    SetValue(chosen);
    if (value != before) changed.Raise(value);
}

void Slider::Update() {
    Control::Update();
    knob.Object().SetLocalScale(Vector3(1 + KnobGrowth * std::max(hoverAmount, pressAmount)));
}
