#pragma once

#include <map>
#include <string>

#include "engine/render/gl/ShaderProgram.h"
#include "engine/ui/graphics/UiQuad.h"

/// Draws quads over whatever is bound, one call each. A quad is a handful of uniforms and no vertices, so nothing is
/// uploaded; shapes come from distance functions and stay sharp at any size.
class UiRenderer {
public:
    void Draw(const UiQuads& quads, const Vector2& screenSize);

private:
    ShaderProgram& ProgramFor(const UiQuad& quad);
    void DrawQuad(const UiQuad& quad, const Vector2& screenSize);

    std::map<UiQuad::Look, ShaderProgram> builtIn;
    std::map<std::string, ShaderProgram> custom;
    GlObject vertexArray{GlObject::Kind::VertexArray};

    const ShaderProgram* programInUse = nullptr;
    UiRect clipInUse;
};
