#pragma once

#include "engine/render/Camera.h"
#include "engine/render/passes/ShadowMap.h"
#include "engine/render/passes/SkyPainter.h"
#include "engine/render/passes/SurfacePainter.h"

/// Draws one camera's picture: the shadow map, opaque surfaces, the sky behind them, then what is transparent.
class CameraPass {
public:
    /// A null target is the screen.
    void Draw(const Camera& camera, RenderTarget* target, const ShadowQuality& shadows);

private:
    std::optional<View> DrawShadows(const Camera& camera, const Lighting& lighting, int mapSize);
    void DrawScene(const Camera& camera, const SurfacePass& pass);

    DrawList list;
    ShadowMap shadowMap;
    SurfacePainter surfaces;
    SkyPainter sky;
};
