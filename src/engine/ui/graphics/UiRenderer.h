#pragma once

#include <map>
#include <string>

#include "engine/render/gl/ShaderProgram.h"
#include "engine/ui/graphics/UiQuad.h"

/// Draws quads over whatever is bound. A quad is a handful of uniforms and no vertices, so nothing is uploaded; shapes
/// come from distance functions and stay sharp at any size. A software renderer pays by the pixel and hardly by the
/// call, so a large shape runs its distance function along its edges only.
class UiRenderer {
public:
    void Draw(const UiQuads& quads, const Vector2& screenSize);

private:
    struct PixelQuad;

    ShaderProgram& ProgramFor(UiQuad::Look look, const UiMaterial* material);
    void DrawQuad(const UiQuad& quad);
    void DrawRegions(const UiQuad& quad, const PixelQuad& pixels, UiQuad::Look look,
                     std::initializer_list<UiRect> regions);

    std::map<UiQuad::Look, ShaderProgram> builtIn;
    std::map<std::string, ShaderProgram> custom;
    GlObject vertexArray{GlObject::Kind::VertexArray};

    Vector2 screen;
    const ShaderProgram* programInUse = nullptr;
    UiRect clipInUse;
};
