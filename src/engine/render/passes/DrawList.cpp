#include "engine/render/passes/DrawList.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"

namespace {

/// How many pixels a shape may stray by, for fewer triangles: the first of these that keeps a view within its budget.
constexpr std::array PixelErrors{0.8f, 1.4f, 2.4f, 4.0f};
constexpr int SoftwareTriangleBudget = 140'000;
/// The sun's view needs outlines alone, and its texels are coarser than the screen's pixels.
constexpr int SoftwareShadowTriangleBudget = 30'000;
constexpr int HardwareTriangleBudget = 2'000'000;
/// Skinned figures are what the player watches, and keep their detail in any view but a crowded one.
constexpr float FigurePixelError = 0.6f;
/// A shadow's edge is blurred anyway.
constexpr float ShadowErrorFactor = 2;
/// Bars bend out of their bounds by up to this much.
constexpr float CullingMargin = 0.5f;

/// Stands for every material in a depth-only pass, where a surface's look does not matter.
const Material* AnyLook() {
    static const Material look(Shader::Lit);
    return &look;
}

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
    seen.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (!layers.Contains(renderer->Object().layer) || (depthOnly && !renderer->castsShadows)) continue;
        const Bounds bounds = renderer->WorldBounds().Grown(CullingMargin);
        if (!view.Sees(bounds)) continue;
        const ShaderVariant variant{
            .depthOnly = depthOnly, .skinned = !renderer->Skin().empty(), .shadowed = sun && sun->Sees(bounds)};
        seen.push_back({renderer, nullptr, 0, variant, bounds.DistanceTo(view.Position())});
    }
    const int budget = !Window::Current()->IsSoftwareRendered() ? HardwareTriangleBudget
                       : depthOnly                              ? SoftwareShadowTriangleBudget
                                                                : SoftwareTriangleBudget;
    const float errorFactor = depthOnly ? ShadowErrorFactor : 1;
    // A crowd of figures thins out as well once nothing else is left to thin.
    const auto fits = [&](bool thinsFigures) {
        return std::ranges::any_of(PixelErrors, [&](float pixelError) {
            return ChooseMeshes(view, pixelError * errorFactor, thinsFigures) <= budget;
        });
    };
    const bool hasFigures =
        !depthOnly && std::ranges::any_of(seen, [](const DrawItem& item) { return item.variant.skinned; });
    if (!fits(false) && hasFigures) fits(true);
    opaque.clear();
    transparent.clear();
    for (const DrawItem& item : seen) AddSections(item);
    Sort();
}

int DrawList::ChooseMeshes(const View& view, float pixelError, bool thinsFigures) {
    int triangles = 0;
    for (DrawItem& item : seen) {
        const bool isFigure = item.variant.skinned && !item.variant.depthOnly;
        const float error = isFigure ? std::max(FigurePixelError, thinsFigures ? pixelError : 0) : pixelError;
        item.mesh = &item.renderer->MeshFor(view, error * view.PixelSizeAt(item.distance));
        triangles += item.mesh->TriangleCount();
    }
    return triangles;
}

void DrawList::Sort() {
    std::ranges::sort(opaque, {}, [](const DrawItem& item) {
        return std::tie(item.variant, item.sharedLook, item.mesh, item.slot, item.distance);
    });
    std::ranges::sort(transparent, {}, [](const DrawItem& item) {
        return std::tuple(item.variant.shader == Shader::Indicator, -item.distance, item.slot);
    });
}

void DrawList::AddSections(DrawItem item) {
    const size_t firstAdded = opaque.size();
    for (; item.slot < std::min(item.mesh->SectionCount(), item.renderer->SlotCount()); ++item.slot) {
        const Material* material = item.renderer->SharedMaterial(item.slot).get();
        if (!material || item.mesh->TriangleCount(item.slot) == 0) continue;
        item.variant.shader = material->shader;
        item.sharedLook = !item.variant.skinned && item.renderer->Properties(item.slot).IsEmpty() ? material : nullptr;
        if (item.variant.depthOnly) {
            if (material->transparent || material->shader == Shader::Floor) continue;
            if (!item.NeedsMaterial()) {
                item.variant.shader = Shader::Lit;
                if (!item.variant.skinned) item.sharedLook = AnyLook();
                // Joins the sections before it, when nothing lies between them.
                if (DrawItem* last = opaque.size() > firstAdded ? &opaque.back() : nullptr;
                    last && !last->NeedsMaterial() && last->slot + last->sections == item.slot) {
                    ++last->sections;
                    continue;
                }
            }
        } else {
            item.variant.textured = HasTexture(item, BaseMap);
            item.variant.printed = HasTexture(item, PrintMap);
        }
        (material->transparent ? transparent : opaque).push_back(item);
    }
}
