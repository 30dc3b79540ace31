#pragma once

#include "seasons/SeasonalDirector.h"

namespace Velmora::Seasons {

/// Recolours and retextures the shared materials that the catalogue names. When something else recolours one, as the
/// map's colours do, that colour becomes the one it tints from and goes back to.
class SeasonalMaterialSkin final : public SeasonalComponent {
public:
    SeasonalMaterialSkin(SeasonalDirector& director, std::span<const SeasonalMaterialTarget> targets);

private:
    struct SkinnedMaterial {
        SeasonalMaterialTarget target;
        PropertyId colorId;
        std::optional<PropertyId> textureId;
        std::optional<PropertyBlock> base;  ///< The material's own values, while it is skinned.
        Color appliedColor;

        bool HasDrifted() const { return target.material->properties.Get<Color>(colorId) != appliedColor; }
        void Apply(const SeasonalSurfaceTheme* theme, float intensity);
        void Restore();
    };

    void OnSeasonChanged() override;
    void LateUpdate() override;

    std::vector<SkinnedMaterial> skinned;
};

}  // namespace Velmora::Seasons
