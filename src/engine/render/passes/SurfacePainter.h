#pragma once

#include <map>

#include "engine/render/passes/DrawList.h"
#include "engine/render/passes/Lighting.h"

/// What all the surfaces of one pass have in common.
struct SurfacePass {
    const View& view;
    const Lighting& lighting;
    const View* sun = nullptr;  ///< The view of the shadow map, when there is one.
    bool softShadows = false;
};

/// Draws meshes with their materials, and keeps the programs for that. Equal neighbours in a list take one call.
class SurfacePainter {
public:
    void Draw(std::span<const DrawItem> items, const SurfacePass& pass);

private:
    ShaderProgram& UseProgram(const ShaderVariant& variant, const SurfacePass& pass);
    void UploadPlacements(std::span<const DrawItem> items);
    void PointAtPlacements(size_t firstItem);

    /// The upper three rows of each item's matrix, which instances read as vertex attributes.
    std::vector<glm::mat3x4> placements;
    GlObject placementBuffer{GlObject::Kind::Buffer};
    /// By variant, then by whether shadows are soft.
    std::map<std::pair<ShaderVariant, bool>, ShaderProgram> programs;
};
