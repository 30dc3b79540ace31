#include "seasons/SeasonalScenery.h"

#include "seasons/SeasonalDecorSpawner.h"
#include "seasons/SeasonalSurfaceTint.h"

namespace Velmora::Seasons {
namespace {

/// Props stand on the floor and on apparatus mats, never on scenery.
constexpr LayerMask Ground = LayerMask::Of(Layer::Default);

/// In two bands along the play line. Both lie behind it, so nothing comes between the camera and the gymnast.
void AddLevelDecor(SeasonalDirector& director, SceneObject& decor) {
    decor.SetPose({0, 0, 10.5f}, Math::Euler(0, 90, 0));
    const SeasonalSpawnArea area{.countRange = {26, 32}, .depthRange = {-55, 55}, .sideRange = {3, 5}, .minSpacing = 4};
    decor.Add<SeasonalDecorSpawner>(director, SeasonalDecorSet::Level, area, Ground);
}

/// Fanning out behind the menu's gymnast.
void AddMenuDecor(SeasonalDirector& director, SceneObject& decor) {
    decor.SetPosition({0, 0, 3});
    const SeasonalSpawnArea area{.shape = SeasonalSpawnShape::Fan,
                                 .countRange = {12, 15},
                                 .depthRange = {2, 13},
                                 .sideRange = {6, 22},
                                 .minSpacing = 4};
    decor.Add<SeasonalDecorSpawner>(director, SeasonalDecorSet::Menu, area, Ground);
}

}  // namespace

void AddSeasonalScenery(SeasonalDirector& director, SceneId scene) {
    if (SceneObject* floor = World::Current().SceneRoot().Find("Floor")) {
        floor->Add<SeasonalSurfaceTint>(director, SeasonalSurface::Ground);
    }
    SceneObject& decor = SceneObject::Create("Seasonal Decor");
    scene == SceneId::Menu ? AddMenuDecor(director, decor) : AddLevelDecor(director, decor);
}

}  // namespace Velmora::Seasons
