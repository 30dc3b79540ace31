/*
 * Assembles the game scene in the order its parts depend on each other: the stage, the camera and
 * the map's containers come first, then the HUD, then the `Spawner` that is handed them, and last
 * what needs the `Spawner`.
 */
#include "scene/GameScene.h"

#include "engine/render/Camera.h"
#include "online/NetworkManager.h"
#include "scene/Spawner.h"
#include "scene/editor/MapEditor.h"
#include "scene/hud/AdjustmentSettings.h"
#include "scene/hud/RoomScreen.h"
#include "scene/map/Stage.h"

namespace {

CameraFollow& CreateMainCamera() {
    SceneObject& object = SceneObject::Create("Main Camera");
    object.tag = Camera::MainTag;
    object.Add<Camera>();
    return object.Add<CameraFollow>();
}

}  // namespace

Spawner& BuildGameScene(const GameServices& services) {
    LevelAdjustmentsSO& adjustments = services.stores.adjustments;
    Stage::Create(adjustments);
    CameraFollow& camera = CreateMainCamera();
    // The `Spawner` receives just the environment container, the map editor all three.
    const MapContainers containers{SceneObject::Create("Bars"), SceneObject::Create("Grounds"),
                                   SceneObject::Create("Environment")};

    SceneObject& screens = SceneObject::Create("Screens");
    const GameHud hud = LayOutGameHud(screens, adjustments);
    screens.Add<AdjustmentSettings>(adjustments, hud.adjustments);

    // The controller wakes first: the map's props announce themselves to it as they are built.
    auto& spawner = SceneObject::Create("Spawner").Add<Spawner>(services, hud, camera, containers.environments);
    SceneObject::Create("Map Editor").Add<MapEditor>(services, spawner, containers);
    // While connected, the room screen is added and no avatar is made here; otherwise the player's
    // single avatar is created from the selected character.
    if (services.network.Client.IsConnected()) {
        screens.Add<RoomScreen>(spawner, services.network);
    } else {
        SceneObject::Instantiate(
            Player::Avatar(services.characters, {services.stores.characterSelection.CharacterSelection()}));
    }
    return spawner;
}
