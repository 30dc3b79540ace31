#pragma once

#include "engine/render/View.h"
#include "engine/render/passes/FullScreenTriangle.h"
#include "engine/render/passes/Lighting.h"

/// Fills what nothing covers with the sky's gradient, its sun, and its stars and clouds.
class SkyPainter {
public:
    void DrawGradient(const View& view, const Lighting& lighting);
    /// Needs blending.
    void DrawClouds(const View& view, const Lighting& lighting);

private:
    ShaderProgram gradientProgram{"screen", "sky", {}};
    ShaderProgram cloudProgram{"clouds"};
    FullScreenTriangle triangle;
    Mesh clouds;
};
