#include "engine/ui/graphics/UiRenderer.h"

#include <epoxy/gl.h>

#include "engine/render/gl/Texture.h"

namespace {

using Look = UiQuad::Look;

/// In the order of `Look`.
constexpr const char* LookDefines[] = {"FLAT", "ROUNDED", "BORDERED", "SHADOW", "ARC", "PICTURE", "TEXT"};

/// Room in pixels around a shape for its smoothed edge.
float MarginOf(const UiQuad& quad, float pixelsPerUnit) {
    if (quad.look == Look::Shadow) return quad.softness * pixelsPerUnit;
    const bool fillsItsPixels = quad.look == Look::Flat || quad.look == Look::Text || quad.look == Look::Custom;
    return fillsItsPixels ? 0 : 1;
}

/// The values of ui_quad.glsl. Upright quads are put on whole pixels, which keeps edges and letters crisp.
std::array<Vector4, 8> Pack(const UiQuad& quad) {
    const UiTransform& transform = quad.transform;
    const float scale = transform.PixelsPerUnit();
    Vector2 size = quad.rect.Size() * Vector2(glm::length(transform.right), scale);
    Vector2 center = transform.Point(quad.rect.Center());
    if (transform.IsUpright()) {
        const Vector2 corner = glm::round(center - size / 2.0f);
        size = glm::max(glm::round(size), Vector2(1));
        center = corner + size / 2.0f;
    }
    const float radius = std::min({quad.radius * scale, size.x / 2, size.y / 2});
    return {Vector4(center, size / 2.0f),
            Vector4(Math::Normalized(transform.right), Math::Normalized(transform.up)),
            quad.topColor.ToVector(),
            quad.bottomColor.ToVector(),
            quad.borderColor.ToVector(),
            Vector4(quad.uvRect.min, quad.uvRect.max),
            Vector4(radius, quad.border * scale, quad.softness * scale, quad.fill),
            Vector4(MarginOf(quad, scale), 0, 0, 0)};
}

void Scissor(const UiRect& clip) {
    const glm::ivec2 min = glm::round(clip.min);
    const glm::ivec2 size = glm::ivec2(glm::round(clip.max)) - min;
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

void UiRenderer::Draw(const UiQuads& quads, const Vector2& screenSize) {
    if (quads.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(vertexArray.Name());
    programInUse = nullptr;
    clipInUse = {};

    for (const UiQuad& quad : quads) {
        const UiRect bounds = quad.transform.Bounds(quad.rect.Grown(quad.softness));
        if (!bounds.Intersection(quad.clip).IsEmpty()) DrawQuad(quad, screenSize);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

ShaderProgram& UiRenderer::ProgramFor(const UiQuad& quad) {
    if (quad.material) {
        const std::string& name = quad.material->shader;
        return custom.try_emplace(name, "ui", name, std::vector<std::string>{}).first->second;
    }
    if (const auto known = builtIn.find(quad.look); known != builtIn.end()) return known->second;
    const std::vector<std::string> defines{LookDefines[static_cast<size_t>(quad.look)]};
    return builtIn.try_emplace(quad.look, "ui", "ui", defines).first->second;
}

void UiRenderer::DrawQuad(const UiQuad& quad, const Vector2& screenSize) {
    ShaderProgram& program = ProgramFor(quad);
    if (std::exchange(programInUse, &program) != &program) {
        program.Use();
        program.Set("screenSize", screenSize);
    }
    if (std::exchange(clipInUse, quad.clip) != quad.clip) Scissor(quad.clip);
    if (quad.texture) quad.texture->Bind();
    if (quad.material) {
        for (const auto& [name, value] : quad.material->floats) program.Set(name, value);
        for (const auto& [name, value] : quad.material->vectors) program.Set(name, value);
    }
    program.Set("quad", std::span<const Vector4>(Pack(quad)));
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}
