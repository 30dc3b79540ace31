#pragma once

#include <optional>

#include "scene/GameServices.h"
#include "scene/map/MapLayout.h"

class Spawner;

/// Builds the current map into the scene when it wakes, and again when the controller asks for a reload. While the
/// session edits the map, its objects stand still and an `EditingSession` takes the scene over.
class MapEditor final : public Component {
public:
    MapEditor(const GameServices& services, Spawner& spawner, const MapContainers& containers)
        : services(services), spawner(spawner), containers(containers) {}

private:
    void Awake() override;

    void LoadMap();

    GameServices services;
    Spawner& spawner;
    MapContainers containers;
    std::optional<MapEditorSO> stillPalettes;  ///< Only while editing.
};
