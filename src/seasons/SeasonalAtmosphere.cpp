/*
 * Applies the current season to the shared Environment and to a particle emitter that follows the
 * camera. Each component reacts in OnSeasonChanged, where a missing theme means undoing or
 * removing what it showed before. The sky and the weather also work in LateUpdate, the one to
 * notice a replaced skybox, the other to build and move its emitter.
 */
#include "seasons/SeasonalAtmosphere.h"

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace Velmora::Seasons {

/// It always starts from what the scene has set: that may be a new sky or a new light since the last time.
void SeasonalSky::OnSeasonChanged() {
    Restore();
    Environment& environment = Environment::Current();
    const SeasonalSkyTheme* theme = season.Active(&SeasonalEventSO::sky);
    if (!theme || !environment.skybox) return;

    source = environment.skybox;
    // The tint goes into a copy, so the scene's own material keeps its values for Restore.
    environment.skybox = tinted = std::make_shared<Material>(*source);
    PropertyBlock& sky = tinted->properties;
    sky.Set("_Tint", Math::Lerp(sky.Get<Color>("_Tint"), theme->tint, season.intensity));
    sky.Set("_Exposure", Math::Lerp(sky.Get<float>("_Exposure"), theme->exposure, season.intensity));
    if (!theme->tintsAmbient) return;

    sourceAmbient = environment.ambientLight;
    appliedAmbient = environment.ambientLight = Math::Lerp(sourceAmbient, theme->ambient, season.intensity);
}

void SeasonalSky::LateUpdate() {
    if (season.Active(&SeasonalEventSO::sky) && Environment::Current().skybox != tinted) OnSeasonChanged();
}

void SeasonalSky::Restore() {
    Environment& environment = Environment::Current();
    // A colour that no longer matches was set by other code since and is kept; an empty
    // `appliedAmbient` matches nothing.
    if (environment.ambientLight == appliedAmbient) environment.ambientLight = sourceAmbient;
    if (tinted && environment.skybox == tinted) environment.skybox = source;
    appliedAmbient.reset();
    tinted = source = nullptr;
}

void SeasonalWeather::OnSeasonChanged() {
    const SeasonalWeatherTheme* next = season.Active(&SeasonalEventSO::weather);
    // Themes are compared by address, so a change of event replaces the emitter, while a new
    // intensity just changes its rate.
    if (std::exchange(theme, next) != next && system) system->Object().Destroy();
    if (system) system->SetEmissionRate(theme->maxEmissionRate * season.intensity);
}

/// The emitter is built here, where it has its place, since it starts with the air already full.
void SeasonalWeather::LateUpdate() {
    const Camera* camera = Camera::Main();
    if (!theme || !camera) return;
    const bool isNew = !system;
    if (isNew) Build();
    system->Object().SetPosition(camera->Object().Position() + theme->spawnHeight * Axis::Up);
    if (isNew) system->Play();
}

void SeasonalWeather::Build() {
    SceneObject& emitter = Object().CreateChild("Weather");
    emitter.SetRotation(Math::Euler(90, 0, 0));
    // The conjugate turns the volume from world axes into those of the tilted emitter: (20, 2, 30)
    // becomes (20, 30, 2), and `abs` removes the sign that the turn brings.
    system = emitter.Add<ParticleSystem>(ParticleSettings{
        .volume = glm::abs(glm::conjugate(emitter.Rotation()) * theme->volumeSize),
        .speed = theme->fallSpeedRange,
        .lifetime = Vector2(theme->lifetime),
        .size = theme->sizeRange,
        .color = theme->color,
        .gravityModifier = theme->gravityModifier,
        .drift = std::max(theme->drift, 0.0f),
        .maxSpin = std::max(theme->spinDegreesPerSecond, 0.0f),
        .emissionRate = theme->maxEmissionRate * season.intensity,
        .maxParticles = theme->maxParticles,
        .prewarm = true,
        .material = theme->material,
    });
}

void SeasonalPostProcessing::OnSeasonChanged() {
    const SeasonalBloomTheme* theme = season.Active(&SeasonalEventSO::bloom);
    // Starting from the default each time keeps repeated blends from adding up.
    Bloom& bloom = Environment::Current().bloom = {};
    if (theme)
        bloom = {Math::Lerp(bloom.threshold, theme->threshold, season.intensity), theme->intensity * season.intensity};
}

}  // namespace Velmora::Seasons
