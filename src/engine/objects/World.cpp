/*
 * Replaces scenes and tears the world down, using two hidden roots for scene and persistent
 * objects. What has been destroyed is held in two vectors until `FreeDestroyed`.
 */
#include "engine/objects/World.h"

#include <stdexcept>

namespace {

World* current = nullptr;

/// Everything is disabled before anything is destroyed, so that `OnDisable` may still use other objects.
void Empty(SceneObject& root) {
    // The root stays inactive afterwards, so what a builder adds wakes only when `LoadSceneNow`
    // activates it.
    root.SetActive(false);
    while (root.ChildCount() > 0) root.DestroyChildren();
}

}  // namespace

World::World() : sceneRoot(new SceneObject("Scene")), persistentRoot(new SceneObject("Persistent")) {
    if (current) throw std::logic_error("There is a world already");
    current = this;
}

World::~World() {
    // Runs while `current` is still set, since callbacks may ask for the world.
    DestroyAll();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw std::logic_error("There is no world");
    return *current;
}

void World::RegisterScene(SceneId scene, std::function<void()> builder) {
    builders[scene] = std::move(builder);
}

void World::LoadSceneNow(SceneId scene) {
    // Cleared first, so that a request made by a callback during loading survives for later.
    requestedScene.reset();
    Empty(*sceneRoot);
    loadedScene = scene;
    // The scene must be registered: `at` throws for an unknown one.
    builders.at(scene)();
    sceneRoot->SetActive(true);
    sceneLoaded.Raise(scene);
}

void World::LoadRequestedScene() {
    if (requestedScene) LoadSceneNow(*requestedScene);
}

void World::FreeDestroyed() {
    destroyedComponents.clear();
    destroyedObjects.clear();
}

void World::DestroyAll() {
    Empty(*sceneRoot);
    Empty(*persistentRoot);
    // Gives up the lists' shared ownership, which would otherwise outlast `FreeDestroyed`.
    updateLists = {};
    FreeDestroyed();
}
