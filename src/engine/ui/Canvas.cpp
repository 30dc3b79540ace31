/*
 * Turns the screen's size into pixels per unit and starts each layout at the root widget with that
 * scale. While enabled, the canvas is registered with the `UiSystem`.
 */
#include "engine/ui/Canvas.h"

#include "engine/objects/Screen.h"
#include "engine/ui/UiSystem.h"

float Canvas::PixelsPerUnit() const {
    // A screen of 2400 by 1080 gives ratios of 1.25 and 1: `Fit` takes 1, `Blend` about 1.12.
    const Vector2 ratio = Screen::Current().Size() / referenceSize;
    switch (scaling) {
        case CanvasScaling::Fit: return std::min(ratio.x, ratio.y);
        case CanvasScaling::Blend: return std::sqrt(ratio.x * ratio.y);
        case CanvasScaling::Pixels: break;
    }
    return 1;
}

void Canvas::LayOut() const {
    Root().LayOutAsRoot(Screen::Current().Size(), PixelsPerUnit());
}

RectTransform* Canvas::WidgetOn(const SceneObject& object) {
    if (!object.IsActive()) return nullptr;
    RectTransform* widget = nullptr;
    // Both classes are final, and comparing types is much cheaper than casting.
    for (const auto& component : object.Components()) {
        const Component& candidate = *component;
        // A nested canvas registers itself and gets its own layout, so the outer one must skip it.
        if (&typeid(candidate) == &typeid(Canvas)) return nullptr;
        if (&typeid(candidate) == &typeid(RectTransform)) widget = static_cast<RectTransform*>(component.get());
    }
    return widget;
}

void Canvas::OnEnable() {
    UiSystem::Current().Register(*this);
}

void Canvas::OnDisable() {
    UiSystem::Current().Unregister(*this);
}
