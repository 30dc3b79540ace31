#include "app/Game.h"

#include "backend/feedback/DeletionConfirmPanel.h"
#include "backend/feedback/ErrorToast.h"
#include "backend/feedback/LoadingOverlay.h"
#include "engine/objects/Application.h"
#include "engine/objects/Screen.h"
#include "engine/render/gl/RenderTarget.h"
#include "gymnast/AudioManager.h"

namespace {

void DescribeScreen(const WindowOptions& options) {
    const Window* window = Window::Current();
    const PixelSize size = window ? window->Size() : options.size;
    Screen& screen = Screen::Current();
    screen = {.width = size.x, .height = size.y};
    if (window) std::ranges::copy(window->RefreshRates(), std::back_inserter(screen.refreshRates));
}

}  // namespace

Game::Game(const GameOptions& options)
    : dataFolder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder),
      preferences(dataFolder.Path() / "preferences.json"),
      stores(dataFolder.Path(), preferences) {
    DescribeScreen(options.window);
    RegisterScenes();
    BeforeFirstScene();
    World::Current().LoadSceneNow(SceneId::Menu);
    AfterFirstSceneWoke();
}

Game::~Game() {
    engine.Shutdown();
}

void Game::RegisterScenes() {
    World::Current().RegisterScene(SceneId::Menu, [] {});
    World::Current().RegisterScene(SceneId::Game, [] {});
}

void Game::BeforeFirstScene() {
    SceneObject::CreatePersistent("Audio").Add<AudioManager>();
}

void Game::AfterFirstSceneWoke() {
    ErrorToast::Bootstrap(stores.storage);
    LoadingOverlay::Bootstrap();
    DeletionConfirmPanel::Bootstrap();
}

void Game::RunFrame(double realSeconds, Drawing drawing) {
    engine.Simulate(realSeconds);
    if (drawing == Drawing::Wanted) engine.Draw();
    engine.EndFrame();
}

Bitmap Game::Screenshot() {
    engine.Draw();
    return RenderTarget::ReadScreen();
}

void Game::SetPaused(bool paused) {
    Application::Current().pauseChanged.Raise(paused);
    if (paused) preferences.Save();
}

void Game::Quit() {
    SetPaused(true);
    Application::Current().quitting.Raise();
    stores.Flush();
    preferences.Save();
}
