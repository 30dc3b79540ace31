/*
 * Replaces the gymnast on every spawn and handles the choice of the starting place. Restarting and
 * picking a place both end in `SpawnPlayer`, which discards the old gymnast, asks `places` for a
 * start and points the camera at the new torso and head.
 */
#include "engine/render/Camera.h"
#include "gymnast/Hands.h"
#include "scene/Spawner.h"

namespace {

// Only its address matters, as the owner's identity in the set of control locks.
constexpr char SpawnSelectorLock = 0;
/// The head is this child of the torso.
constexpr int HeadChildIndex = 1;

}  // namespace

void Spawner::LoadMapCanvas() {
    places.Prepare();
    SpawnPlayer();
}

void Spawner::SpawnPlayer() {
    if (hands) hands->Object().Parent()->Destroy();
    places.ResetBendingBars();

    const SpawnPlaces::Start start = places.Choose(services.stores.level.LevelData().IsSpawnPointDefaultSpawn);
    hands = supply.Take(start.position, start.rotation);
    // Without a bar to start from there is no first catch to wait for, so control is not held
    // back.
    hasCaughtInitialBar = !places.SpawnBar();

    SceneObject& torso = hands->Torso();
    cameraFollow.SetPlayerTransform(torso, torso.Child(HeadChildIndex));
    cameraFollow.Object().Get<Camera>()->shadowFocus = torso;
    for (Side thumb : {Side::Left, Side::Right}) SetSwipeIndicator(thumb, {});
}

void Spawner::Restart() {
    if (!hands || spawnIsClicked || IsReplayShown()) return;
    tutorial.ResetChallenge();
    // Must precede `SpawnPlayer`, as it is called on the gymnast that is about to be destroyed.
    hands->RespawnRings(places.SpawnBar());
    SpawnPlayer();
    ResetCameraAfterRestart();
}

void Spawner::ResetCameraAfterRestart() {
    if (tutorial.CurrentTutorialVariant()) return tutorial.ApplyTutorialCameraView();
    const CameraView view = cameraFollow.View();
    // Other views are kept. A pommel view gives way to the plain first or third person view, with
    // the field of view unchanged.
    if (!IsPommelView(view)) return;
    cameraFollow.ChangeCameraSettings({}, 0, cameraFollow.GetCameraFov(),
                                      IsFirstPerson(view) ? CameraView::FirstPerson : CameraView::ThirdPerson);
}

void Spawner::SpawnSelector() {
    if (!hands || IsReplayShown()) return;
    spawnIsClicked = !spawnIsClicked;
    SetControlLock(&SpawnSelectorLock, spawnIsClicked);
    hud.restart->Object().SetActive(!spawnIsClicked);
    hud.spawnChoice.panel->SetActive(spawnIsClicked);
    places.ShowChoices(spawnIsClicked);
    if (!spawnIsClicked && hands->IsPommel()) cameraFollow.SetPommelView();
    cameraFollow.SetCameraDistance(spawnIsClicked);
}

// Picking does not end the choice: the lock stays until `SpawnSelector` is called again, so
// another place can be tried.
void Spawner::SpawnerButtonClick(SceneObject& bar, bool isLeft) {
    hands->RespawnRings(&bar);
    places.ChooseBar(bar, isLeft);
    SpawnPlayer();
}

void Spawner::SpawnerPointButtonClick(SceneObject& newSpawnPoint) {
    hands->RespawnRings(nullptr);
    places.ChoosePoint(newSpawnPoint);
    SpawnPlayer();
}

int Spawner::IndexOfBar(const SceneObject& bar) const {
    const auto found = std::ranges::find(places.bars, &bar, &Ref<SceneObject>::Get);
    // Compares addresses, not contents; -1 means the bar is not in the list.
    return found == places.bars.end() ? -1 : static_cast<int>(found - places.bars.begin());
}
