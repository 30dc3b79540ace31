#include "engine/render/passes/DrawList.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"

namespace {

/// How many pixels a shape may stray by, for fewer triangles.
constexpr float AllowedPixelError = 0.8f;
/// Bars bend out of their bounds by up to this much.
constexpr float CullingMargin = 0.5f;

const PropertyId BaseMap("_BaseMap");
const PropertyId PrintMap("_PrintMap");

bool HasTexture(const DrawItem& item, PropertyId id) {
    const auto* texture = std::get_if<std::shared_ptr<Texture>>(item.Property(id));
    return texture && *texture && *texture != Texture::Black();
}

}  // namespace

const PropertyValue* DrawItem::Property(PropertyId id) const {
    const PropertyValue* shared = renderer->SharedMaterial(slot)->properties.Find(id);
    const PropertyValue* own = renderer->Properties(slot).Find(id);
    return shared && own && own->index() == shared->index() ? own : shared;
}

void DrawList::CollectVisible(const View& view, LayerMask layers, const View* sun) {
    Collect(view, layers, sun, false);
}

void DrawList::CollectShadowCasters(const View& sun, LayerMask layers) {
    Collect(sun, layers, nullptr, true);
}

void DrawList::Collect(const View& view, LayerMask layers, const View* sun, bool depthOnly) {
    opaque.clear();
    transparent.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (!layers.Contains(renderer->Object().layer) || (depthOnly && !renderer->castsShadows)) continue;
        const Bounds bounds = renderer->WorldBounds().Grown(CullingMargin);
        if (!view.Sees(bounds)) continue;
        const float distance = bounds.DistanceTo(view.Position());
        Mesh& mesh = renderer->MeshFor(view, AllowedPixelError * view.PixelSizeAt(distance));
        const ShaderVariant variant{
            .depthOnly = depthOnly, .skinned = !renderer->Skin().empty(), .shadowed = sun && sun->Sees(bounds)};
        AddSections({renderer, &mesh, 0, variant, distance});
    }
    std::ranges::sort(opaque, {}, [](const DrawItem& item) { return std::pair(item.variant, item.distance); });
    std::ranges::sort(transparent, {}, [](const DrawItem& item) {
        return std::tuple(item.variant.shader == Shader::Indicator, -item.distance, item.slot);
    });
}

void DrawList::AddSections(DrawItem item) {
    for (; item.slot < std::min(item.mesh->SectionCount(), item.renderer->SlotCount()); ++item.slot) {
        const Material* material = item.renderer->SharedMaterial(item.slot).get();
        if (!material || item.mesh->TriangleCount(item.slot) == 0) continue;
        item.variant.shader = material->shader;
        if (item.variant.depthOnly) {
            if (material->transparent || material->shader == Shader::Floor) continue;
        } else {
            item.variant.textured = HasTexture(item, BaseMap);
            item.variant.printed = HasTexture(item, PrintMap);
        }
        (material->transparent ? transparent : opaque).push_back(item);
    }
}
