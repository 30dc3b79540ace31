/*
 * Keeps the list of enabled renderers that drawing reads, and gives each renderer its material
 * slots with their overrides.
 */
#include "engine/render/Renderer.h"

#include "engine/objects/SceneObject.h"

namespace {

std::vector<Renderer*> enabledRenderers;

}  // namespace

Renderer::Renderer(std::span<const std::shared_ptr<Material>> materials) {
    for (const auto& material : materials) slots.push_back({material});
}

std::span<Renderer* const> Renderer::All() {
    return enabledRenderers;
}

void Renderer::SetSharedMaterial(int slot, std::shared_ptr<Material> material) {
    slots.at(slot).material = std::move(material);
}

void Renderer::SetProperty(PropertyId id, const PropertyValue& value) {
    for (Slot& slot : slots) slot.overrides.Set(id, value);
}

Matrix4 Renderer::MeshToWorld() const {
    return Object().WorldMatrix();
}

void Renderer::OnEnable() {
    listIndex = enabledRenderers.size();
    enabledRenderers.push_back(this);
}

// The last renderer fills the gap and learns its new index, so nothing is searched. With three
// listed, disabling index 0 moves index 2 there. If this is the last, only the pop has an effect.
void Renderer::OnDisable() {
    enabledRenderers[listIndex] = enabledRenderers.back();
    enabledRenderers[listIndex]->listIndex = listIndex;
    enabledRenderers.pop_back();
}
