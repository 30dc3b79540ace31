/*
 * Runs the life cycle of the scene's controller: it wires the HUD buttons, loads the map, updates
 * its helpers each frame and switches scenes. `hands` stays empty until the first spawn, and in
 * the map editor altogether, so the queries about gymnast and replay answer null or false then.
 * Control is withheld by a set of owners rather than a flag, so that several parts can lock it
 * independently.
 */
#include "scene/Spawner.h"

#include "backend/BackendServices.h"
#include "core/Unicode.h"
#include "engine/objects/World.h"
#include "engine/render/Camera.h"
#include "gymnast/Hands.h"
#include "gymnast/replay/ReplayManager.h"
#include "online/NetworkManager.h"
#include "online/Player.h"
#include "scene/camera/CoverPicture.h"

Spawner::Spawner(const GameServices& services, const GameHud& hud, CameraFollow& cameraFollow, SceneObject& environment)
    : services(services), hud(hud), cameraFollow(cameraFollow), places(environment) {}

void Spawner::Awake() {
    Player::spawner = this;
    CreateEffects();
    ConnectButtons();
}

void Spawner::ConnectButtons() {
    const auto connect = [this](Button* button, void (Spawner::*action)()) {
        button->clicked.Subscribe(*this, [this, action] { (this->*action)(); });
    };
    connect(hud.home, &Spawner::MainMenu);
    connect(hud.restart, &Spawner::Restart);
    // Both this button and the one below call the same toggle: one enters the choice, the other
    // leaves it.
    connect(hud.spawn, &Spawner::SpawnSelector);
    connect(hud.spawnChoice.done, &Spawner::SpawnSelector);
    connect(hud.backToEdit, &Spawner::BackToEdit);
    connect(hud.favorite.save, &Spawner::FavoriteMap);
    hud.favorite.name->submitted.Subscribe(*this, [this](const std::string&) { FavoriteMap(); });
}

void Spawner::OnEnable() {
    singleton = this;
    current = this;
}

void Spawner::OnDisable() {
    singleton = nullptr;
    current = nullptr;
}

void Spawner::Start() {
    services.stores.settings.ApplySettings();
    // While editing, no map is loaded here and no gymnast spawned. Otherwise the gymnast exists
    // before the lesson begins.
    if (services.stores.session.IsEditing()) return;
    LoadMapCanvas();
    if (tutorial.IsTutorial()) tutorial.Begin();
}

void Spawner::Update() {
    tutorial.UpdateTutorialReplayTap();
    replayControls.UpdateRecordReplayButton();
    tutorial.UpdateTutorialProgress();
    replayControls.UpdateReplaySpeedSlider();
    cameraEditing.UpdateCameraEditing();
}

void Spawner::OnDestroy() {
    // Another `Spawner` may have registered itself since; its pointer must survive this one's end.
    if (Player::spawner == this) Player::spawner = nullptr;
}

const Bones* Spawner::GymnastBones() const {
    return hands ? &hands->characterTransforms : nullptr;
}

ReplayManager* Spawner::Replay() const {
    return hands ? hands->Object().Get<ReplayManager>() : nullptr;
}

bool Spawner::IsReplayShown() const {
    return hands && hands->state.isReplay;
}

// Owners are told apart by address alone, and null is ignored. If A locks twice, B locks once and
// A releases, the set changes three times and control is still locked, by B. The buttons are
// refreshed on each change of the set, not on repeated requests.
void Spawner::SetControlLock(const void* owner, bool isLocked) {
    if (!owner) return;
    const bool changed = isLocked ? controlLocks.insert(owner).second : controlLocks.erase(owner) > 0;
    if (changed) buttons.ApplyButtonVisibility(AreControlsUnlocked());
}

void Spawner::ReloadMap() {
    if (!canReload) return;
    OnReloadMap.Raise();
    LoadMapCanvas();
}

void Spawner::MainMenu() {
    services.network.Leave();
}

void Spawner::TestMap() {
    // Set before the scene loads, because `Start` of the new controller reads it to decide whether
    // to spawn.
    services.stores.session.SetIsEditing(false);
    World::Current().LoadScene(SceneId::Game);
}

void Spawner::BackToEdit() {
    services.stores.session.SetIsEditing(true);
    World::Current().LoadScene(SceneId::Game);
}

void Spawner::FavoriteMap() {
    const std::string wantedName = Unicode::Trim(hud.favorite.name->Text());
    // A name of nothing but blanks ends here, with the dialog still open.
    if (wantedName.empty()) return;

    FavoriteLibrary& favorites = services.stores.favorites;
    const LevelData& map = services.stores.level.LevelData();
    const std::string cover = TakeCoverPicture(*Camera::Main(), "[Spawner] Failed to encode favorite cover");
    // Saving comes before the sync and the closing: if it throws, neither happens and the dialog
    // keeps the typed name.
    favorites.SaveFavorite(map, favorites.GetNextAvailableName(wantedName), cover, map.MapId);
    services.backend.mapSync.TriggerSyncDebounced();
    buttons.HideOneButton("FavoriteButton");
    hud.favorite.dialog->Close();
}
