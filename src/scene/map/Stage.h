#pragma once

#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "scene/holders/IAdjustableScene.h"
#include "scene/holders/LevelAdjustmentsSO.h"

/// What surrounds every map, and the menu too: the floor, the sky and the scenery on the horizon, as
/// assets/stage.json lists them. While it exists, the level adjustments show on it.
class Stage final : public Component, public IAdjustableScene {
public:
    /// Builds a stage at the top of the current scene.
    static Stage& Create(LevelAdjustmentsSO& adjustments);

    Stage();

    int SkyCount() const override;
    int BackgroundCount() const override { return static_cast<int>(backgrounds.size()); }
    Color DefaultPrimaryColor() const override { return defaultPrimaryColor; }
    Color DefaultSecondaryColor() const override { return defaultSecondaryColor; }

    void SetGravity(const Vector3& acceleration) override;
    void ShowSky(int index) override;
    void ShowBackground(int index) override;
    void SetColors(const Color& primary, const Color& secondary) override;

private:
    Template floor;
    std::vector<Template> backgrounds;
    Color defaultPrimaryColor;
    Color defaultSecondaryColor;

    Ref<SceneObject> backgroundObject;
    int spawnedBackgroundIndex = 0;
    int shownSkyIndex = -1;
};
