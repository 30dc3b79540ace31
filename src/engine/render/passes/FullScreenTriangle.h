#pragma once

#include "engine/render/Mesh.h"

/// Covers the viewport, for programs whose vertex shader is "screen".
class FullScreenTriangle {
public:
    FullScreenTriangle() {
        const Geometry triangle{{{{-1, -1, 1}}, {{-1, 3, 1}}, {{3, -1, 1}}}, {0, 1, 2}};
        mesh.SetSections({&triangle, 1});
    }

    void Draw() {
        mesh.Bind();
        mesh.Draw(0);
    }

private:
    Mesh mesh;
};
