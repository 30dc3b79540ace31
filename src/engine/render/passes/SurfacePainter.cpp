/*
 * Draws a list of items in as few calls as its order allows. The placements of all items are
 * uploaded first, in list order; each run of items that can join then becomes one instanced call
 * that reads its placements from the run's first index. Programs are built on first use and kept.
 * What the pass shares is set when a program is taken up, and what belongs to an item before each
 * call, so lists sorted by variant switch programs least.
 */
#include "engine/render/passes/SurfacePainter.h"

#include <epoxy/gl.h>

#include "engine/objects/Time.h"
#include "engine/render/passes/ShadowMap.h"

namespace {

/// Shader time starts over after this many seconds, before floats grow coarse. Every wave's period divides it.
constexpr double TimePeriod = 1000;
/// See shaders/surface.vert.
constexpr GLuint PlacementLocation = 6;

const char* FragmentShaderOf(const ShaderVariant& variant) {
    // Depth comes before the look, while the defines still bend or skin the shape, so that a
    // shadow matches its surface.
    if (variant.depthOnly) return "depth";
    switch (variant.shader) {
        case Shader::Floor: return "floor";
        case Shader::Water: return "water";
        case Shader::Sprite: return "sprite";
        case Shader::Indicator: return "indicator";
        // Bending bars end up here too; the BENDING define sets them apart.
        default: return "lit";
    }
}

std::vector<std::string> DefinesOf(const ShaderVariant& variant, bool softShadows) {
    std::vector<std::string> defines;
    if (variant.shader == Shader::BendingBar) defines.emplace_back("BENDING");
    if (variant.shader == Shader::Indicator) defines.emplace_back("FACES_VIEWER");
    if (variant.skinned) defines.emplace_back("SKINNED");
    if (variant.textured) defines.emplace_back("TEXTURED");
    if (variant.printed) defines.emplace_back("PRINTED");
    if (variant.shadowed) defines.emplace_back("SHADOWED");
    if (softShadows) defines.emplace_back("SOFT_SHADOWS");
    return defines;
}

/// Each property is the uniform of the same name.
void SetProperties(ShaderProgram& program, const DrawItem& item) {
    int nextUnit = 0;
    for (const PropertyBlock::Entry& entry : item.renderer->SharedMaterial(item.slot)->properties.Entries()) {
        const std::string& name = entry.id.Name();
        // Never null here, since the id comes from the shared material itself. An override that
        // the material does not have is not sent.
        const PropertyValue* value = item.Property(entry.id);
        if (const auto* number = std::get_if<float>(value)) program.Set(name, *number);
        if (const auto* vector = std::get_if<Vector4>(value)) program.Set(name, *vector);
        if (const auto* color = std::get_if<Color>(value)) program.Set(name, color->ToVector());
        if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(value); texture && *texture) {
            (*texture)->Bind(nextUnit);
            program.Set(name, nextUnit++);
        }
    }
}

void SetUniforms(ShaderProgram& program, const DrawItem& item) {
    // Comes before the early return because a depth-only pass needs the pose as well. Skinned
    // items have no shared look and never join, so one skin serves the whole call.
    if (item.variant.skinned) program.Set("skin", item.renderer->Skin());
    if (!item.NeedsMaterial()) return;
    if (item.variant.shader == Shader::BendingBar || item.variant.shader == Shader::Indicator) {
        program.Set("meshReach", item.mesh->LocalBounds().LongestSide() / 2);
    }
    SetProperties(program, item);
}

}  // namespace

void SurfacePainter::Draw(std::span<const DrawItem> items, const SurfacePass& pass) {
    UploadPlacements(items);
    ShaderProgram* program = nullptr;
    for (size_t first = 0, end = 0; first < items.size(); first = end) {
        const DrawItem& item = items[first];
        // Finds the end of the run: for A A A B it stops at 3, draws three instances and goes on
        // from B. An item without a shared look makes a run of its own.
        for (end = first + 1; end < items.size() && item.JoinsWith(items[end]);) ++end;

        // Neighbouring runs of one variant keep the program and its pass uniforms.
        if (first == 0 || item.variant != items[first - 1].variant) program = &UseProgram(item.variant, pass);
        // Indicators come last.
        if (item.variant.shader == Shader::Indicator) glDisable(GL_DEPTH_TEST);
        SetUniforms(*program, item);
        item.mesh->Bind();
        // Attribute pointers are recorded in the bound vertex array, so the mesh has to be bound
        // first.
        PointAtPlacements(first);
        item.mesh->Draw(item.slot, item.sections, static_cast<int>(end - first));
    }
}

void SurfacePainter::UploadPlacements(std::span<const DrawItem> items) {
    placements.clear();
    // Transposing turns rows into columns, of which the narrower matrix keeps the first three. The
    // row dropped is 0, 0, 0, 1 for any affine placement.
    for (const DrawItem& item : items) placements.emplace_back(glm::transpose(item.renderer->MeshToWorld()));
    glBindBuffer(GL_ARRAY_BUFFER, placementBuffer.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(placements).size_bytes()), placements.data(),
                 GL_STREAM_DRAW);
}

void SurfacePainter::PointAtPlacements(size_t firstItem) {
    glBindBuffer(GL_ARRAY_BUFFER, placementBuffer.Name());
    for (GLuint row = 0; row < 3; ++row) {
        // A placement takes 48 bytes and a row 16, so row 1 of item 5 starts at byte 256.
        const size_t offset = firstItem * sizeof(glm::mat3x4) + row * sizeof(Vector4);
        glEnableVertexAttribArray(PlacementLocation + row);
        // Moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(PlacementLocation + row, 1);
        glVertexAttribPointer(PlacementLocation + row, 4, GL_FLOAT, GL_FALSE, sizeof(glm::mat3x4),
                              reinterpret_cast<const void*>(offset));
    }
}

ShaderProgram& SurfacePainter::UseProgram(const ShaderVariant& variant, const SurfacePass& pass) {
    // Softness counts only for shadowed variants, so the others are not compiled twice.
    const std::pair key(variant, variant.shadowed && pass.softShadows);
    if (!programs.contains(key)) {
        programs.try_emplace(key, "surface", FragmentShaderOf(variant), DefinesOf(variant, key.second));
    }
    ShaderProgram& program = programs.at(key);
    program.Use();
    program.Set("worldToClip", pass.view.WorldToClip());
    program.Set("eye", pass.view.Position());
    program.Set("viewRight", pass.view.Rotation() * Axis::Right);
    program.Set("viewUp", pass.view.Rotation() * Axis::Up);
    // Wraps as a double before narrowing, which keeps the fraction exact enough: 3600.25 becomes
    // 600.25.
    program.Set("time", static_cast<float>(std::fmod(Time::Game(), TimePeriod)));
    pass.lighting.Apply(program);
    // A variant is shadowed only if its list was collected with a sun, so the pass must carry that
    // same view.
    if (variant.shadowed) {
        program.Set("shadowMap", ShadowMap::TextureUnit);
        program.Set("worldToShadow", pass.sun->WorldToClip());
        program.Set("shadowTexel", pass.sun->PixelSizeAt(0));
    }
    return program;
}
