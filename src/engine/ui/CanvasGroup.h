#pragma once

#include <functional>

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

    /// Animates the alpha in real time, in place of the tweens that run on the object.
    void FadeTo(float target, float seconds, std::function<void()> onComplete = {});

private:
    void Restyle(Appearance& appearance) const override;
};
