#pragma once

#include <set>

#include "engine/physics/Rigidbody.h"
#include "gymnast/GameSceneController.h"
#include "online/IAvatarScene.h"
#include "scene/GameServices.h"
#include "scene/camera/CameraEditing.h"
#include "scene/camera/CameraFollow.h"
#include "scene/hud/GameHud.h"
#include "scene/hud/HudButtons.h"
#include "scene/replay/ReplayControls.h"
#include "scene/spawn/GymnastSupply.h"
#include "scene/spawn/SpawnPlaces.h"
#include "scene/tutorial/TutorialFlow.h"

class CountAnimation;
class Hands;
class ParticleSystem;
class Renderer;
class ReplayManager;

/// The controller of the game scene. It puts the gymnast into the map, decides when the player has control, counts
/// regrabs and sticks with their feedback, and moves between scenes. The buttons, the camera panel, the replay
/// controls and the lessons are classes of their own, which it owns and runs each frame.
class Spawner final : public Component, public GameSceneController, public IAvatarScene {
public:
    /// Set while it is enabled.
    static inline Spawner* singleton = nullptr;

    Spawner(const GameServices& services, const GameHud& hud, CameraFollow& cameraFollow, SceneObject& environment);

    const GameServices services;
    const GameHud hud;
    CameraFollow& cameraFollow;
    SpawnPlaces places;
    HudButtons buttons{services.stores, hud};
    TutorialFlow tutorial{*this, hud.tutorial};

    // The gymnast. Every spawn makes a new one; in the map editor there is none.

    Hands* Gymnast() const { return hands; }
    ReplayManager* Replay() const;
    bool IsReplayShown() const;
    /// Ignored while a spawn is being chosen or a replay is shown.
    void Restart() override;

    // Choosing where to start

    /// Enters or leaves the choice.
    void SpawnSelector();
    bool IsChoosingSpawn() const { return spawnIsClicked; }
    void SpawnerButtonClick(SceneObject& bar, bool isLeft);
    void SpawnerPointButtonClick(SceneObject& newSpawnPoint);

    // Control. Any number of owners may hold it back; an owner counts once however often it asks.

    bool IsControlAllowed() const override { return AreControlsUnlocked() && !spawnIsClicked && hasCaughtInitialBar; }
    bool AreControlsUnlocked() const { return controlLocks.empty(); }
    void AcquireControlLock(const void* owner) { SetControlLock(owner, true); }
    void ReleaseControlLock(const void* owner) { SetControlLock(owner, false); }
    void SetControlLock(const void* owner, bool isLocked);

    // The map

    /// True until a map with something in it has been built.
    bool canReload = true;
    Event<> OnReloadMap;
    /// Builds the map that a room has delivered, unless one stands already.
    void ReloadMap();
    void UpdateDefaultBarTension(float barTensionMultiplier) { places.SetBarTension(barTensionMultiplier); }

    // Leaving

    void MainMenu();
    void TestMap();
    void BackToEdit();
    /// Keeps the current map among the favourites, under the name in the dialog.
    void FavoriteMap();

    // For the gymnast and its avatar

    void AddRegrab(bool isAdding, const Vector3& position) override;
    void AddStick() override;
    void ReplaySound(PlayerState playerState, const Vector3& position) override;
    void FadeHud(bool isUntouched, bool canControl, float seconds) override;
    int IndexOfBar(const SceneObject& bar) const override;
    std::span<const Ref<SceneObject>> Bars() const override { return places.bars; }
    void AddFootBall(Rigidbody& body) override { footBalls.emplace_back(body); }
    std::span<const Ref<Rigidbody>> FootBalls() const override { return footBalls; }
    TouchRecords CurrentTouches() const override;
    void SetCameraIsReplay(bool isReplay) override { cameraFollow.SetIsInReplay(isReplay); }
    void StartPommel() override { cameraFollow.SetPommelView(); }
    void ExitPommel() override { cameraFollow.RemovePommelView(); }
    void SetIndicator(const Vector3& position, float progress) override;
    void SetSwipeIndicator(Side thumb, const SwipeIndicator& indicator) override;
    const Bones* GymnastBones() const override;
    void SetHeadHatObjects(SceneObject* hat, SceneObject* head) override { cameraFollow.SetHeadHatObjects(hat, head); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ConnectButtons();
    void CreateEffects();
    void LoadMapCanvas();
    void SpawnPlayer();
    void ResetCameraAfterRestart();

    GymnastSupply supply{*this, services.stores.settings};
    CameraEditing cameraEditing{*this, hud.camera};
    ReplayControls replayControls{*this, hud.replay};

    Ref<Hands> hands;
    std::vector<Ref<Rigidbody>> footBalls;  ///< Balls and rings, for replays.
    std::set<const void*> controlLocks;
    bool spawnIsClicked = false;
    bool hasCaughtInitialBar = false;

    Ref<ParticleSystem> regrabParticles;
    Ref<ParticleSystem> waterParticles;
    Ref<Renderer> indicator;
};
