#include "engine/ui/controls/Toggle.h"

#include "engine/objects/Time.h"
#include "engine/ui/Theme.h"

namespace {

constexpr float SlideSeconds = 0.14f;

}  // namespace

void Toggle::SetOn(bool value) {
    if (std::exchange(on, value) != value) position = on ? 1 : 0;
    Show();
}

void Toggle::OnClick(const PointerEvent&) {
    on = !on;
    changed.Raise(on);
}

void Toggle::Update() {
    Control::Update();
    position = Math::MoveTowards(position, on ? 1 : 0, Time::RealDelta() / SlideSeconds);
    Show();
}

void Toggle::Show() {
    const float eased = Math::SmoothStep(position);
    knob.anchorMin = knob.anchorMax = knob.pivot = {eased, 0.5f};
    track.color = Math::Lerp(Theme::Current().outline, Theme::Current().accent, eased);
}
