#pragma once

#include "scene/GameServices.h"
#include "scene/map/MapLayout.h"

class Spawner;

/// Builds the current map into the scene when it wakes, and again when the controller asks for a reload.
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
};
