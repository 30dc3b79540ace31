#pragma once

#include "engine/ui/UiComponent.h"

/// Fades a widget with all inside it, and decides whether they answer touches. Groups within groups multiply.
class CanvasGroup final : public UiComponent {
public:
    float alpha = 1;
    /// When false the controls still stop touches but do nothing.
    bool interactable = true;
    /// When false touches pass through.
    bool blocksTouches = true;

    void SetTakesInput(bool takesInput) { interactable = blocksTouches = takesInput; }

private:
    void Restyle(Appearance& appearance) const override {
        appearance.alpha *= alpha;
        appearance.interactable &= interactable;
        appearance.blocksTouches &= blocksTouches;
    }
};
