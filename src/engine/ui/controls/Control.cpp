/*
 * Eases the press and hover amounts of a control towards its pointer state each frame, lights its
 * face by them and dims it while it is not interactable.
 */
#include "engine/ui/controls/Control.h"

#include "engine/objects/Time.h"

namespace {

constexpr float ResponseSeconds = 0.08f;
constexpr float HoverEmphasis = 0.5f;
constexpr float DisabledAlpha = 0.5f;

}  // namespace

void Control::Update() {
    // A control that was hidden comes back at rest.
    const bool wasHidden = std::exchange(lastUpdateFrame, Time::FrameCount()) < Time::FrameCount() - 1;
    // A full change takes 0.08 s: a frame of 0.016 s gives a step of 0.2, so five frames. A step
    // of 1 covers the whole range at once.
    const float step = wasHidden ? 1 : Time::RealDelta() / ResponseSeconds;
    pressAmount = Math::MoveTowards(pressAmount, pressed && IsInteractable() ? 1 : 0, step);
    hoverAmount = Math::MoveTowards(hoverAmount, hovered && IsInteractable() ? 1 : 0, step);
    if (face) face->emphasis = std::max(pressAmount, hoverAmount * HoverEmphasis);
}

void Control::Restyle(Appearance& appearance) const {
    if (!interactable) appearance.alpha *= DisabledAlpha;
}
