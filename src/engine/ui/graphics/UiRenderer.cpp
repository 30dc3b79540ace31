#include "engine/ui/graphics/UiRenderer.h"

#include <epoxy/gl.h>

#include "engine/render/gl/Texture.h"

namespace {

using Look = UiQuad::Look;

/// In the order of `Look`.
constexpr const char* LookDefines[] = {"FLAT", "ROUNDED", "BORDERED", "SHADOW", "ARC", "PICTURE", "TEXT"};

/// In pixels. A smaller middle saves less than its extra calls cost.
constexpr float MinPlainArea = 128 * 128;

void Scissor(const UiRect& clip) {
    const glm::ivec2 min = glm::round(clip.min);
    const glm::ivec2 size = glm::ivec2(glm::round(clip.max)) - min;
    glScissor(min.x, min.y, size.x, size.y);
}

}  // namespace

/// A quad as it lies on the screen. An upright one is put on whole pixels, which keeps edges and letters crisp.
struct UiRenderer::PixelQuad {
    std::array<Vector4, 7> uniforms;  ///< Those of ui_quad.glsl.
    UiRect extent;                    ///< All that it draws, from its center.
    UiRect plain;                     ///< The part of that in which the shape's edge has no effect.

    explicit PixelQuad(const UiQuad& quad) {
        const UiTransform& transform = quad.transform;
        const float scale = transform.PixelsPerUnit();
        Vector2 size = quad.rect.Size() * Vector2(glm::length(transform.right), scale);
        Vector2 center = transform.Point(quad.rect.Center());
        if (transform.IsUpright()) {
            const Vector2 corner = glm::round(center - size / 2.0f);
            size = glm::max(glm::round(size), Vector2(1));
            center = corner + size / 2.0f;
        }
        const Vector4 shape(std::min({quad.radius * scale, size.x / 2, size.y / 2}), quad.border * scale,
                            quad.softness * scale, quad.fill);
        uniforms = {Vector4(center, size / 2.0f),
                    Vector4(Math::Normalized(transform.right), Math::Normalized(transform.up)),
                    quad.topColor.ToVector(),
                    quad.bottomColor.ToVector(),
                    quad.borderColor.ToVector(),
                    Vector4(quad.uvRect.min, quad.uvRect.max),
                    shape};

        const UiRect box{-size / 2.0f, size / 2.0f};
        const bool fillsItsPixels = quad.look == Look::Flat || quad.look == Look::Text || quad.look == Look::Custom;
        extent = box.Grown(fillsItsPixels ? 0 : std::ceil(shape.z) + 1);
        if (quad.look == Look::Rounded || quad.look == Look::Shadow)
            plain = box.Grown(-std::ceil(shape.x + shape.z) - 1);
    }
};

void UiRenderer::Draw(const UiQuads& quads, const Vector2& screenSize) {
    if (quads.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glBindVertexArray(vertexArray.Name());
    screen = screenSize;
    programInUse = nullptr;
    clipInUse = {};

    for (const UiQuad& quad : quads) {
        const UiRect bounds = quad.transform.Bounds(quad.rect.Grown(quad.softness));
        if (!bounds.Intersection(quad.clip).IsEmpty()) DrawQuad(quad);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

ShaderProgram& UiRenderer::ProgramFor(Look look, const UiMaterial* material) {
    if (material)
        return custom.try_emplace(material->shader, "ui", material->shader, std::vector<std::string>{}).first->second;
    if (const auto known = builtIn.find(look); known != builtIn.end()) return known->second;
    const std::vector<std::string> defines{LookDefines[static_cast<size_t>(look)]};
    return builtIn.try_emplace(look, "ui", "ui", defines).first->second;
}

void UiRenderer::DrawQuad(const UiQuad& quad) {
    if (std::exchange(clipInUse, quad.clip) != quad.clip) Scissor(quad.clip);
    if (quad.texture) quad.texture->Bind();

    const PixelQuad pixels(quad);
    const UiRect& all = pixels.extent;
    const UiRect& plain = pixels.plain;
    if (plain.IsEmpty() || plain.Size().x * plain.Size().y < MinPlainArea || !quad.transform.IsUpright()) {
        return DrawRegions(quad, pixels, quad.look, {all});
    }
    DrawRegions(quad, pixels, quad.look,
                {{all.min, {all.max.x, plain.min.y}},
                 {{all.min.x, plain.max.y}, all.max},
                 {{all.min.x, plain.min.y}, {plain.min.x, plain.max.y}},
                 {{plain.max.x, plain.min.y}, {all.max.x, plain.max.y}}});
    if (quad.isHollow) return;
    if (quad.topColor.a >= 1 && quad.bottomColor.a >= 1) glDisable(GL_BLEND);
    DrawRegions(quad, pixels, Look::Flat, {plain});
    glEnable(GL_BLEND);
}

void UiRenderer::DrawRegions(const UiQuad& quad, const PixelQuad& pixels, Look look,
                             std::initializer_list<UiRect> regions) {
    ShaderProgram& program = ProgramFor(look, quad.material);
    if (std::exchange(programInUse, &program) != &program) {
        program.Use();
        program.Set("screenSize", screen);
    }
    if (quad.material) {
        for (const auto& [name, value] : quad.material->floats) program.Set(name, value);
        for (const auto& [name, value] : quad.material->vectors) program.Set(name, value);
    }
    program.Set("quad", std::span<const Vector4>(pixels.uniforms));
    for (const UiRect& region : regions) {
        program.Set("region", Vector4(region.min, region.max));
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
}
