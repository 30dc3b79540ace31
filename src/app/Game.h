#pragma once

#include "app/GameOptions.h"
#include "app/OwnServer.h"
#include "backend/BackendServices.h"
#include "backend/CrashReportConfiguration.h"
#include "cosmetics/builder/CharacterBuilder.h"
#include "engine/Engine.h"
#include "online/NetworkManager.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"
#include "scene/GameServices.h"
#include "storage/sync/PlayerStores.h"

/// The whole game, wired together and standing in its menu. Whoever owns it runs its frames: the window loop, the
/// driver or a test. It draws into the current `Window`, and runs without one.
class Game : private Lifetime {
public:
    /// Throws, with one line for the player, when the data folder or the packaged content is unusable.
    explicit Game(const GameOptions& options);
    ~Game();

    /// A frame is always drawn while a video is being recorded.
    enum class Drawing { Skipped, Wanted };
    void RunFrame(double realSeconds, Drawing drawing);

    /// Draws the game as it stands, without letting time pass.
    Bitmap Screenshot();

    PlayerStores& Stores() { return stores; }
    BackendServices& Backend() { return backend; }
    NetworkManager& Network() { return network; }

    void SetPaused(bool paused);

    /// What closing the window does: pause, give the syncs a moment, then write everything out.
    void Quit();

private:
    // The start-up phases, in their order.
    void RegisterScenes();
    void BeforeFirstScene();
    void StartAds();
    void AfterFirstSceneWoke();
    void StartSeasons(bool allowsPreview);

    DataFolder dataFolder;
    CrashReportConfiguration crashFilter;
    CrashReporter crashReporter;
    Preferences preferences;
    Engine engine;
    PlayerStores stores;
    OwnServer ownServer;
    BackendServices backend;
    MapEditorSO palettes = MapEditorSO::Load();
    NativeReplayRecorder screenRecorder;
    CharacterBuilder characters;
    NetworkManager& network;
    GameServices services{stores, palettes, screenRecorder, characters, backend, network};
};
