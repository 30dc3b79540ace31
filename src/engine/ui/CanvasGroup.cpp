/*
 * Hands a widget's alpha and touch flags down to its subtree during layout, and animates the
 * alpha.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/objects/Tween.h"

void CanvasGroup::FadeTo(float target, float seconds, std::function<void()> onComplete) {
    Tween::Cancel(Object());
    Tween::Value(Object(), alpha, target, seconds, [this](float value) { alpha = value; },
                 {.realTime = true, .onComplete = std::move(onComplete)});
}

void CanvasGroup::Restyle(Appearance& appearance) const {
    appearance.alpha *= alpha;
    // An inner group cannot turn on what an outer one turned off.
    appearance.interactable &= interactable;
    appearance.blocksTouches &= blocksTouches;
}
