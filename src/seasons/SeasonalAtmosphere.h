#pragma once

#include "engine/render/Environment.h"
#include "seasons/SeasonalDirector.h"

class ParticleSystem;

// The season in the air: its sky, its weather and its glow.
namespace Velmora::Seasons {

/// Shows a tinted copy of whichever sky the scene has chosen, and tints the ambient light with it.
class SeasonalSky final : public SeasonalComponent {
public:
    using SeasonalComponent::SeasonalComponent;

private:
    void OnSeasonChanged() override;
    void LateUpdate() override;

    void Restore();

    std::shared_ptr<Material> source;
    std::shared_ptr<Material> tinted;
    Color sourceAmbient;
    std::optional<Color> appliedAmbient;
};

/// Keeps an emitter of snow, leaves or petals above the main camera.
class SeasonalWeather final : public SeasonalComponent {
public:
    using SeasonalComponent::SeasonalComponent;

private:
    void OnSeasonChanged() override;
    void LateUpdate() override;

    void Build();

    const SeasonalWeatherTheme* theme = nullptr;
    Ref<ParticleSystem> system;
};

class SeasonalPostProcessing final : public SeasonalComponent {
public:
    using SeasonalComponent::SeasonalComponent;

private:
    void OnSeasonChanged() override;
};

}  // namespace Velmora::Seasons
