#pragma once

#include <span>
#include <vector>

#include "scene/level/LevelData.h"
#include "scene/map/MapEditorSO.h"

/// The three objects under which a map's objects stand, each named with its palette id.
struct MapContainers {
    SceneObject& bars;
    SceneObject& grounds;
    SceneObject& environments;

    SceneObject& Of(ObjectCategory category) const {
        if (category == ObjectCategory::Bars) return bars;
        return category == ObjectCategory::Grounds ? grounds : environments;
    }
};

/// Turns a map's lists into scene objects and back. Their order has a meaning: the first bar is where the gymnast
/// starts, and the spawn points are those that lead the environment.
namespace Velmora::Domain::MapLayout {

constexpr int SpawnPointIndex = 84;
constexpr std::string_view SpawnPointName = "84";

SceneObject& Place(const MapObject& mapObject, SceneObject& container, const Vector3& position,
                   const Quaternion& rotation = {});

/// Gives the objects made. An entry with an unknown id or an absurd number is left out.
std::vector<SceneObject*> Spawn(std::span<const LevelTransform> entries, const Palette& palette,
                                SceneObject& container);

/// Leaves out the children that are not named with a number.
std::vector<LevelTransform> Capture(const SceneObject& container);

/// Gives their number.
int HideLeadingSpawnPoints(SceneObject& environments);

/// Makes a bar or a spawn point the place where the gymnast starts. Any other object is left alone.
void MakeStartingObject(SceneObject& mapObject, const SceneObject& bars, LevelData& levelData);

/// The placed object that `hit` is a part of, or null.
SceneObject* FindPlacedObject(SceneObject& hit, const MapContainers& containers);

}  // namespace Velmora::Domain::MapLayout

namespace MapLayout = Velmora::Domain::MapLayout;
