#pragma once

#include "seasons/SeasonalDirector.h"

class Renderer;

namespace Velmora::Seasons {

/// Gives the renderers of its object the season's colour and texture, as overrides: the materials stay as they are.
class SeasonalSurfaceTint final : public SeasonalComponent {
public:
    SeasonalSurfaceTint(SeasonalDirector& director, SeasonalSurface surface)
        : SeasonalComponent(director), surface(surface) {}

private:
    void Awake() override;
    void OnSeasonChanged() override;
    void LateUpdate() override;

    void Tint(Renderer& target, int slot, const SeasonalSurfaceTheme& theme) const;

    SeasonalSurface surface;
    std::vector<Ref<Renderer>> targets;
};

}  // namespace Velmora::Seasons
