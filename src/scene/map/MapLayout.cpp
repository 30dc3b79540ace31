/*
 * Places a map's entries as children of a container and reads them back. The link between the two
 * is the object's name: Place writes the palette id into it, Capture parses it, and the spawn
 * point functions compare it with SpawnPointName. The order of the entries and of the children
 * matters as much as their contents.
 */
#include "scene/map/MapLayout.h"

#include <charconv>

#include "scene/level/LevelDataLimits.h"
#include "scene/map/LevelTransformExtensions.h"

using namespace LevelTransformExtensions;

SceneObject& MapLayout::Place(const MapObject& mapObject, SceneObject& container, const Vector3& position,
                              const Quaternion& rotation) {
    SceneObject& object = SceneObject::Instantiate(mapObject.recipe, &container, position, rotation);
    object.name = std::to_string(mapObject.id);
    return object;
}

std::vector<SceneObject*> MapLayout::Spawn(std::span<const LevelTransform> entries, const Palette& palette,
                                           SceneObject& container) {
    std::vector<SceneObject*> placed;
    for (const LevelTransform& entry : entries) {
        const MapObject* mapObject = palette.Find(entry.Index);
        // A skipped entry leaves no gap, so the result can be shorter than the entries and its
        // positions need not match theirs.
        if (!mapObject || !LevelDataLimits::IsFinite(entry)) continue;
        placed.push_back(&Place(*mapObject, container, Position(entry), Rotation(entry)));
    }
    return placed;
}

std::vector<LevelTransform> MapLayout::Capture(const SceneObject& container) {
    std::vector<LevelTransform> entries;
    for (const SceneObject* child : container.Children()) {
        const char* end = child->name.data() + child->name.size();
        int index = 0;
        const auto [stop, error] = std::from_chars(child->name.data(), end, index);
        // Both tests are needed: "12a" parses as 12 without an error, but stops short of the end.
        // An empty name is an error.
        if (error == std::errc() && stop == end) entries.push_back(ToLevelTransform(*child, index));
    }
    return entries;
}

int MapLayout::HideLeadingSpawnPoints(SceneObject& environments) {
    int count = 0;
    // With children named 84, 84, 12, 84 the first two are hidden and the result is 2; the last
    // stays as it is.
    while (count < environments.ChildCount() && environments.Child(count).name == SpawnPointName) {
        environments.Child(count++).SetActive(false);
    }
    return count;
}

void MapLayout::MakeStartingObject(SceneObject& mapObject, const SceneObject& bars, LevelData& levelData) {
    const bool isBar = mapObject.Parent() == &bars;
    if (!isBar && mapObject.name != SpawnPointName) return;
    mapObject.SetSiblingIndex(0);
    levelData.IsSpawnPointDefaultSpawn = !isBar;
}

// Climbs until the parent is one of the three containers; the object just below it is the placed
// one. An object outside them runs out of parents and gives null.
SceneObject* MapLayout::FindPlacedObject(SceneObject& hit, const MapContainers& containers) {
    SceneObject* parent = hit.Parent();
    if (!parent) return nullptr;
    const bool isPlaced =
        parent == &containers.bars || parent == &containers.grounds || parent == &containers.environments;
    return isPlaced ? &hit : FindPlacedObject(*parent, containers);
}
