#pragma once

#include <compare>
#include <span>
#include <vector>

#include "engine/objects/Layer.h"
#include "engine/render/Renderer.h"

/// Which of a shader's programs a draw needs. Each feature costs time on every pixel, so it is compiled in only
/// where it is used.
struct ShaderVariant {
    Shader shader = Shader::Lit;
    bool depthOnly = false;
    bool skinned = false;
    bool textured = false;
    bool printed = false;
    bool shadowed = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// Sections of one renderer, from `slot` on: one section, or in a depth-only pass, all that lie next to one
/// another and need no uniforms of their material.
struct DrawItem {
    Renderer* renderer;
    Mesh* mesh;
    int slot;
    ShaderVariant variant;
    float distance;
    /// The material, when the item needs no uniforms of its own.
    const Material* sharedLook = nullptr;
    int sections = 1;

    /// Whether one call can draw both.
    bool JoinsWith(const DrawItem& other) const {
        return sharedLook && sharedLook == other.sharedLook && mesh == other.mesh && slot == other.slot &&
               sections == other.sections && variant == other.variant;
    }

    /// Whether the material's properties reach the shaders. The depths of most surfaces need none of them.
    bool NeedsMaterial() const { return !variant.depthOnly || variant.shader == Shader::BendingBar; }

    /// The value of one of the material's properties, after the renderer's overrides. Null when it has none such.
    const PropertyValue* Property(PropertyId id) const;
};

/// What a view sees, in the order of drawing. Its memory is used again every frame.
class DrawList {
public:
    /// `sun` is the view in which shadows were drawn, or null.
    void CollectVisible(const View& view, LayerMask layers, const View* sun);
    void CollectShadowCasters(const View& sun, LayerMask layers);

    /// Grouped by program, then by what one call can draw, then nearest first, so that hidden pixels are not shaded.
    std::span<const DrawItem> Opaque() const { return opaque; }
    /// Farthest first.
    std::span<const DrawItem> Transparent() const { return transparent; }

private:
    /// Gives the number of triangles.
    int ChooseMeshes(const View& view, float pixelError, bool thinsFigures);
    void Collect(const View& view, LayerMask layers, const View* sun, bool depthOnly);
    void AddSections(DrawItem item);
    void Sort();

    std::vector<DrawItem> seen;  ///< One for each renderer.
    std::vector<DrawItem> opaque;
    std::vector<DrawItem> transparent;
};
