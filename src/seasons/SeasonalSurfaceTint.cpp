/*
 * Writes the season's look into per-slot property blocks of the renderers that Awake collects.
 * OnSeasonChanged rebuilds these overrides from nothing, and LateUpdate calls it again at due
 * polls while a theme is active.
 */
#include "seasons/SeasonalSurfaceTint.h"

#include "engine/render/Renderer.h"

namespace Velmora::Seasons {

void SeasonalSurfaceTint::Awake() {
    Object().ForEachInChildren<Renderer>([this](Renderer& renderer) { targets.emplace_back(renderer); });
}

void SeasonalSurfaceTint::OnSeasonChanged() {
    const SeasonalSurfaceTheme* theme = season.Active(surface);
    for (Renderer* target : targets) {
        // The target is tested on every turn, so a null reference ends its loop at once.
        for (int slot = 0; target && slot < target->SlotCount(); ++slot) {
            // Cleared even without a theme, which is how the tint goes away when a season ends.
            target->Properties(slot).Clear();
            if (theme) Tint(*target, slot, *theme);
        }
    }
}

/// Follows a material that something else has recoloured.
void SeasonalSurfaceTint::LateUpdate() {
    // Compares no colours: it simply rebuilds every block from the materials' present values.
    if (season.Active(surface) && IsDriftPollDue()) OnSeasonChanged();
}

void SeasonalSurfaceTint::Tint(Renderer& target, int slot, const SeasonalSurfaceTheme& theme) const {
    static const PropertyId ColorId("_BaseColor"), TextureId("_BaseMap"), TextureScaleId("_BaseMap_ST");
    const PropertyBlock& own = target.SharedMaterial(slot)->properties;
    if (!own.Has(ColorId)) return;
    PropertyBlock& block = target.Properties(slot);
    // Starts from the shared material's colour, not the block's, so repeated calls do not add up.
    block.Set(ColorId, Math::Lerp(own.Get<Color>(ColorId), theme.tint, season.intensity));
    if (const auto texture = theme.ResolveTexture(season.intensity); texture && own.Has(TextureId)) {
        block.Set(TextureId, texture);
        block.Set(TextureScaleId, theme.Tiling());
    }
}

}  // namespace Velmora::Seasons
