#pragma once

#include <optional>

#include "engine/render/Environment.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/ShaderProgram.h"
#include "engine/render/passes/FullScreenTriangle.h"

/// Brings the cameras' picture to the screen. They draw straight onto it unless scaling, smooth edges or bloom call
/// for a canvas in between.
class ScreenPass {
public:
    /// Gives the cleared canvas, or null for the cleared screen.
    RenderTarget* Begin(PixelSize size, bool multisampled, const Bloom& bloom);
    /// Leaves the screen bound.
    void End(const Bloom& bloom);

private:
    void DrawGlow(float threshold);
    void Blur(RenderTarget& from, RenderTarget& to, const Vector2& direction);

    std::optional<RenderTarget> canvas;
    std::optional<RenderTarget> glow;
    std::optional<RenderTarget> halfBlurredGlow;
    ShaderProgram brightProgram{"screen", "bright", {}};
    ShaderProgram blurProgram{"screen", "blur", {}};
    ShaderProgram copyProgram{"screen", "present", {}};
    ShaderProgram bloomProgram{"screen", "present", {"BLOOM"}};
    FullScreenTriangle triangle;
};
