/*
 * Reads the floor, the backgrounds and the two default colours from stage.json and shows the
 * level's adjustments on them. Create adds the component, whose constructor does the reading, then
 * builds the floor and last hands the stage to the LevelAdjustmentsSO. The sky and the background
 * each remember the index last shown, so a repeated request does nothing.
 */
#include "scene/map/Stage.h"

#include "engine/physics/Physics.h"
#include "engine/render/Materials.h"
#include "engine/render/Renderer.h"
#include "engine/render/Skies.h"
#include "scene/map/ObjectRecipe.h"

namespace {

/// The ground and what stands on the horizon cast no shadow on anything near.
SceneObject& AddSurroundings(const Template& recipe, SceneObject& parent, std::string name) {
    SceneObject& object = SceneObject::Instantiate(recipe, &parent);
    object.name = std::move(name);
    object.ForEachInChildren<Renderer>([](Renderer& renderer) { renderer.castsShadows = false; });
    return object;
}

}  // namespace

Stage& Stage::Create(LevelAdjustmentsSO& adjustments) {
    auto& stage = SceneObject::Create("Stage").Add<Stage>();
    AddSurroundings(stage.floor, stage.Object(), "Floor");
    adjustments.SetScene(stage, stage);
    return stage;
}

Stage::Stage() {
    const ContentNode content = ContentNode::Load("stage.json");
    floor = ReadObjectRecipe(content["floor"]);
    for (const ContentNode& background : content["backgrounds"].Items()) {
        backgrounds.push_back(ReadObjectRecipe(background));
    }
    defaultPrimaryColor = content["primaryColor"].As<Color>();
    defaultSecondaryColor = content["secondaryColor"].As<Color>();
}

int Stage::SkyCount() const {
    return static_cast<int>(Skies::All().size());
}

void Stage::SetGravity(const Vector3& acceleration) {
    Physics::SetGravity(acceleration);
}

void Stage::ShowSky(int index) {
    // The remembered index starts at -1, so a first request for sky 0 still shows it. The index
    // must lie from 0 to SkyCount() - 1.
    if (std::exchange(shownSkyIndex, index) != index) Skies::All()[index].Show();
}

// Index 0 stands for no background and is the state at the start; 1 is the first in the list. With
// three backgrounds, 4 makes at() throw.
void Stage::ShowBackground(int index) {
    if (std::exchange(spawnedBackgroundIndex, index) == index) return;
    if (backgroundObject) backgroundObject->Destroy();
    if (index > 0) backgroundObject = AddSurroundings(backgrounds.at(index - 1), Object(), "Background");
}

void Stage::SetColors(const Color& primary, const Color& secondary) {
    // The materials are looked up by name and do not belong to the stage, so the colours reach
    // whatever else is drawn with them.
    Materials::Get("primary")->SetMainColor(primary);
    Materials::Get("secondary")->SetMainColor(secondary);
    Materials::Get("secondaryBending")->SetMainColor(secondary);
}
