/*
 * Tints and textures shared materials in place, so each entry keeps a copy of the material's
 * properties to put back. A season change runs Apply on every entry. LateUpdate runs it again at a
 * due poll when the colour found is not the one last written. Apply starts with Restore, which
 * makes such a foreign colour the new base.
 */
#include "seasons/SeasonalMaterialSkin.h"

namespace Velmora::Seasons {
namespace {

// Returns the first candidate that the material has, so the order of the list is the order of
// preference.
std::optional<PropertyId> FirstOf(const Material& material, std::initializer_list<PropertyId> candidates) {
    const auto found = std::ranges::find_if(candidates, [&](PropertyId id) { return material.properties.Has(id); });
    return found == candidates.end() ? std::nullopt : std::optional(*found);
}

}  // namespace

SeasonalMaterialSkin::SeasonalMaterialSkin(SeasonalDirector& director, std::span<const SeasonalMaterialTarget> targets)
    : SeasonalComponent(director) {
    for (const SeasonalMaterialTarget& target : targets) {
        const Material& material = *target.material;
        // Without a colour property there is nothing to tint, so the material is left out. A
        // missing texture property is accepted: the entry then gets colour alone.
        if (const auto colorId = FirstOf(material, {target.colorProperty, "_BaseColor", "_Color"})) {
            skinned.push_back({target, *colorId, FirstOf(material, {target.textureProperty, "_BaseMap", "_MainTex"})});
        } else {
            Log::Warning("[SeasonalMaterialSkin] {} has no colour property named {}.", material.name,
                         target.colorProperty);
        }
    }
}

void SeasonalMaterialSkin::OnSeasonChanged() {
    for (SkinnedMaterial& entry : skinned) entry.Apply(season.Active(entry.target.surface), season.intensity);
}

void SeasonalMaterialSkin::LateUpdate() {
    if (!IsDriftPollDue()) return;
    for (SkinnedMaterial& entry : skinned) {
        // Without a base the entry is not skinned, and appliedColor says nothing about the
        // material's present colour.
        if (entry.base && entry.HasDrifted()) entry.Apply(season.Active(entry.target.surface), season.intensity);
    }
}

void SeasonalMaterialSkin::SkinnedMaterial::Apply(const SeasonalSurfaceTheme* theme, float intensity) {
    // Must come before the new copy is taken, or base would hold the last tint and each call would
    // tint further.
    Restore();
    if (!theme) return;
    PropertyBlock& properties = target.material->properties;
    base = properties;

    const std::shared_ptr<Texture> texture = textureId ? theme->ResolveTexture(intensity) : nullptr;
    if (texture) {
        properties.Set(*textureId, texture);
        properties.Set(textureId->Name() + "_ST", theme->Tiling());
    }
    const bool takesStripeColor = !texture && target.usesStripeColor && theme->stripes.isEnabled;
    // Mixes from the base colour: a channel of 0.2 with a tint of 1 gives 0.6 at intensity 0.5.
    appliedColor =
        Math::Lerp(base->Get<Color>(colorId), takesStripeColor ? theme->stripes.first : theme->tint, intensity);
    properties.Set(colorId, appliedColor);
}

void SeasonalMaterialSkin::SkinnedMaterial::Restore() {
    if (!base) return;
    PropertyBlock& properties = target.material->properties;
    // Keeps a colour set from outside; the assignment below would otherwise overwrite it with the
    // older one.
    if (HasDrifted()) base->Set(colorId, properties.Get<Color>(colorId));
    properties = *std::exchange(base, std::nullopt);
}

}  // namespace Velmora::Seasons
