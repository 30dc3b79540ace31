/*
 * Wires stores, backend, network and scenes into one running game, drives its frames and winds it
 * down. Construction describes the screen, registers the scene builders, creates persistent
 * objects, loads the menu and then adds what follows it. From there the caller moves time on
 * through RunFrame, which simulates, draws if the frame is wanted or recorded, and feeds the
 * recorder. Pausing and quitting save state, and the destructor shuts the engine down before the
 * members go.
 */
#include "app/Game.h"

#include "backend/feedback/DeletionConfirmPanel.h"
#include "backend/feedback/ErrorToast.h"
#include "backend/feedback/LoadingOverlay.h"
#include "backend/sync/SyncConflictDialog.h"
#include "core/AppSettings.h"
#include "core/Assets.h"
#include "cosmetics/ads/GoogleAdMobController.h"
#include "cosmetics/ads/HouseCardAds.h"
#include "cosmetics/screens/CosmeticScreens.h"
#include "engine/objects/Application.h"
#include "engine/objects/Screen.h"
#include "engine/objects/Time.h"
#include "engine/render/gl/RenderTarget.h"
#include "gymnast/AudioManager.h"
#include "menu/MenuScene.h"
#include "menu/settings/InGameSettings.h"
#include "scene/GameScene.h"
#include "scene/hud/TouchVisualizerManager.h"
#include "seasons/SeasonalScenery.h"

namespace {

constexpr std::chrono::seconds QuitPatience{3};

void DescribeScreen(const WindowOptions& options) {
    const Window* window = Window::Current();
    const PixelSize size = window ? window->Size() : options.size;
    Screen& screen = Screen::Current();
    // Assigning a whole new Screen also empties refreshRates, so the append below cannot pile up
    // rates from an earlier Game in the same process.
    screen = {.width = size.x, .height = size.y};
    if (window) std::ranges::copy(window->RefreshRates(), std::back_inserter(screen.refreshRates));
}

}  // namespace

Game::Game(const GameOptions& options)
    : dataFolder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder),
      crashFilter(Window::Current() && Window::Current()->IsSoftwareRendered()),
      crashReporter(dataFolder.Path() / "crash-reports.jsonl",
                    [this](auto& reports) { crashFilter.Configure(reports); }),
      preferences(dataFolder.Path() / "preferences.json"),
      stores(dataFolder.Path(), preferences),
      ownServer(dataFolder.Path() / "server"),
      backend(ownServer.Resolve(options), stores, preferences, options.outside),
      screenRecorder(options.dataFolder.empty() ? "" : dataFolder.Path() / "Videos"),
      network(SceneObject::CreatePersistent("Network").Add<NetworkManager>(stores, backend.client, characters)) {
    // The order matters: LoadSceneNow needs the menu's builder registered, and StartSeasons counts
    // on the menu being loaded already.
    DescribeScreen(options.window);
    RegisterScenes();
    BeforeFirstScene();
    World::Current().LoadSceneNow(SceneId::Menu);
    AfterFirstSceneWoke();
    StartSeasons(options.allowsSeasonPreview);
}

Game::~Game() {
    // Runs before any member is destroyed, so stores, backend and network still exist while the
    // engine shuts down.
    engine.Shutdown();
}

void Game::RegisterScenes() {
    // The builders run when a scene loads, not here. They capture this, so no scene may load once
    // this Game is gone.
    World::Current().RegisterScene(SceneId::Menu, [this] {
        AddCosmeticScreens(BuildMenuScene({stores, backend, network}), stores, backend, characters);
    });
    World::Current().RegisterScene(SceneId::Game,
                                   [this] { AddInGameSettings(BuildGameScene(services), {stores, backend, network}); });
}

void Game::BeforeFirstScene() {
    SceneObject::CreatePersistent("Audio").Add<AudioManager>();
    SceneObject::CreatePersistent("Touch Visualizer").Add<TouchVisualizerManager>(stores);
    StartAds();
}

void Game::StartAds() {
    SceneObject& ads = SceneObject::CreatePersistent("Ads");
    const ContentNode& units = AppSettings()["ads"];
    auto& controller = ads.Add<GoogleAdMobController>(
        ads.Add<HouseCardAds>(),
        AdUnits{units["applicationKey"].As<std::string>(), units["banner"].As<std::string>(),
                units["interstitial"].As<std::string>(), units["rewarded"].As<std::string>()},
        stores.money, stores.settings);
    // Asks the controller for its state instead of deriving it from the event, so one handler
    // serves opening, closing and a failed show.
    const auto follow = [this] {
        crashFilter.fullscreenAdIsOnScreen = GoogleAdMobController::FullscreenAdIsOnScreen();
    };
    controller.OnAdOpeningEvent.Subscribe(controller, follow);
    controller.OnAdClosedEvent.Subscribe(controller, follow);
    controller.OnAdFailedToShowEvent.Subscribe(controller, follow);
}

void Game::AfterFirstSceneWoke() {
    ErrorToast::Bootstrap(stores.storage);
    LoadingOverlay::Bootstrap();
    DeletionConfirmPanel::Bootstrap();
    SceneObject::CreatePersistent("Sync Conflict").Add<SyncConflictDialog>(backend.client, stores.sync);
}

void Game::StartSeasons(bool allowsPreview) {
    using namespace Velmora::Seasons;
    // A build without a catalogue has no seasons; the scenes keep their everyday look.
    if (!Assets::Exists(SeasonalCatalogSO::ResourcePath)) return;
    // Gives the director a way to fetch server time, the login event, and a test that holds once
    // time is synced or the player is logged in.
    const ServerClock clock{[this] { return backend.time.GetServerUnixTimeAsync(); }, backend.client.OnLoggedIn,
                            [this] { return backend.time.IsSynced() || backend.client.IsLoggedIn(); }};
    auto catalog = SeasonalCatalogSO::Read(ContentNode::Load(SeasonalCatalogSO::ResourcePath));
    SeasonalDirector& director = SeasonalDirector::Bootstrap(std::move(catalog), clock, allowsPreview);
    // The menu loaded before the subscription below existed, so its scenery is added by hand;
    // later loads get theirs through the event.
    AddSeasonalScenery(director, SceneId::Menu);
    World::Current().sceneLoaded.Subscribe(director,
                                           [&director](SceneId scene) { AddSeasonalScenery(director, scene); });
}

void Game::RunFrame(double realSeconds, Drawing drawing) {
    engine.Simulate(realSeconds);
    // A recording needs pixels, so it forces a draw even when the caller passes Drawing::Skipped.
    if (drawing == Drawing::Wanted || screenRecorder.WantsFrames()) engine.Draw();
    if (screenRecorder.WantsFrames()) screenRecorder.AddFrame(RenderTarget::ReadScreen());
    screenRecorder.Update();
    // Set after Update, which may change whether frames are wanted, and so in time for the next
    // frame's Simulate.
    Time::SetCaptureRate(screenRecorder.WantsFrames() ? NativeReplayRecorder::FramesPerSecond : 0);
    engine.EndFrame();
}

Bitmap Game::Screenshot() {
    // Draws afresh without simulating, so the picture is current even after a skipped frame and
    // game time stands still.
    engine.Draw();
    return RenderTarget::ReadScreen();
}

void Game::SetPaused(bool paused) {
    Application::Current().pauseChanged.Raise(paused);
    // Saved after the event, so that preferences changed by its subscribers are included. Resuming
    // saves nothing.
    if (paused) preferences.Save();
}

void Game::Quit() {
    SetPaused(true);
    backend.FinishRequests(QuitPatience);
    Application::Current().quitting.Raise();
    screenRecorder.Flush();
    stores.Flush();
    // Saved a second time, since the quitting handlers and the flushes run after the save in
    // SetPaused and may change preferences.
    preferences.Save();
}
