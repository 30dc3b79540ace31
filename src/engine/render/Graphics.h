#pragma once

#include <memory>

#include "core/image/Bitmap.h"
#include "engine/render/Environment.h"
#include "platform/Window.h"

class Camera;

/// Draws what the cameras see. The `Engine` owns it; it touches OpenGL only when asked to draw.
///
///     quality 0   no shadows
///     quality 1   a 1024 shadow map; smooth edges unless the processor does the drawing
///     quality 2   a softer 2048 shadow map and smooth edges
class Graphics {
public:
    static constexpr int QualityLevels = 3;

    Graphics();
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    static Graphics& Current();

    int Quality() const { return quality; }
    /// Held within the levels.
    void SetQuality(int level);

    float RenderScale() const { return renderScale; }
    /// The scene is drawn at this fraction of the screen's size, from 0.1 to 1, and stretched.
    void SetRenderScale(float scale);

    /// Draws every enabled camera. It leaves the screen bound, with blending, culling, the scissor and the depth
    /// test off.
    void Draw();

    /// See `Camera::RenderToBitmap`.
    Bitmap Photograph(const Camera& camera, PixelSize size);

private:
    friend struct Environment;
    struct Passes;

    void DrawScreenCameras(PixelSize size);

    Environment environment;
    int quality = 1;
    float renderScale = 1;
    std::unique_ptr<Passes> passes;
};
