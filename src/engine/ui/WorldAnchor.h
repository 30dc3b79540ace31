#pragma once

#include "engine/ui/UiComponent.h"

/// Keeps its widget over an object of the 3D scene, as the main camera sees it. The widget is hidden while the object
/// is behind the camera, inactive or gone. It follows in the layout, after all movement, so it never lags a frame.
class WorldAnchor final : public UiComponent {
public:
    explicit WorldAnchor(SceneObject* target, const Vector3& offset = {}) : target(target), offset(offset) {}

    Ref<SceneObject> target;
    Vector3 offset;  ///< In world space.

    /// Above 0 the widget has its own size at this distance and shrinks beyond it.
    float fullSizeDistance = 0;

private:
    float Measure(int axis, Children) override;
    void Restyle(Appearance& appearance) const override;
    float Zoom() const override;

    float distance = 0;  ///< Ahead of the camera; 0 while hidden.
};
