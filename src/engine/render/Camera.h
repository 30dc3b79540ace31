#pragma once

#include <memory>
#include <span>

#include "engine/objects/SceneObject.h"
#include "engine/render/View.h"
#include "engine/render/gl/RenderTarget.h"

/// Looks along its object's forward axis and, while enabled, is drawn every frame. Screen points are pixels from the
/// bottom left.
class Camera final : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    /// The enabled camera whose object has `MainTag`, or null.
    static Camera* Main();
    /// Those that are enabled.
    static std::span<Camera* const> All();

    /// `Nothing` keeps what earlier cameras drew, and draws in front of it.
    enum class Backdrop { Sky, Color, Nothing };

    bool orthographic = false;
    float fieldOfView = 60;      ///< Vertical.
    float orthographicSize = 5;  ///< Half the height that is seen.
    float nearPlane = 0.1f;
    float farPlane = 1000;
    LayerMask cullingMask = ~LayerMask::Of(Layer::Ui3D, Layer::Ui);

    Backdrop backdrop = Backdrop::Sky;
    Color backdropColor = Color::Clear();
    /// Left, bottom, width and height as fractions of the screen or the target.
    Vector4 viewport{0, 0, 1, 1};
    /// Higher ones are drawn later.
    int order = 0;
    /// Null for the screen.
    std::shared_ptr<RenderTarget> target;

    /// Shadows fall within `shadowRadius` of the focus, or without one, of the point that far ahead. A radius of 0
    /// switches them off.
    Ref<SceneObject> shadowFocus;
    float shadowRadius = 9;

    /// Width over height.
    float Aspect() const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(const Vector2& point) const;
    /// z is the distance ahead of the camera, negative behind it.
    Vector3 WorldToScreenPoint(const Vector3& point) const;

    /// Draws one upright picture now, at the best quality, whether the camera is enabled or not. Needs a window.
    Bitmap RenderToBitmap(PixelSize size);

    /// What the camera sees in a picture of that many pixels.
    View ViewFor(const Vector2& size) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Vector4 ViewportInPixels() const;
};
