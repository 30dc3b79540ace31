#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Event.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/UpdateLists.h"

/// The game's scenes, by build index.
enum class SceneId { Menu = 0, Game = 1 };

/// All scene objects: those of the one loaded scene, and the persistent ones that outlive it. One world exists at a
/// time, owned by the `Engine`.
class World {
public:
    World();
    ~World();

    static World& Current();

    /// The builder creates the scene's objects. They wake together, in order, after it returns.
    void RegisterScene(SceneId scene, std::function<void()> builder);

    /// Replaces the scene when the next frame begins. Of several requests the last one counts.
    void LoadScene(SceneId scene) { requestedScene = scene; }
    void LoadSceneNow(SceneId scene);
    std::optional<SceneId> LoadedScene() const { return loadedScene; }

    /// Raised when a scene's objects have woken and before they start.
    Event<SceneId> sceneLoaded;

    /// The first component of that type, on an active object or not. It walks the whole world.
    template <class T>
    T* FindFirst() const {
        T* match = sceneRoot->GetInChildren<T>();
        return match ? match : persistentRoot->GetInChildren<T>();
    }

    /// The hidden parents of the top-level objects.
    SceneObject& SceneRoot() const { return *sceneRoot; }
    SceneObject& PersistentRoot() const { return *persistentRoot; }

    // For the frame loop.
    void LoadRequestedScene();
    void StartPending() { updateLists.StartPending(); }
    void Run(UpdatePhase phase) { updateLists.Run(phase); }
    void FreeDestroyed();
    void DestroyAll();

private:
    friend class Component;
    friend class SceneObject;

    std::unique_ptr<SceneObject> sceneRoot;
    std::unique_ptr<SceneObject> persistentRoot;
    std::map<SceneId, std::function<void()>> builders;
    std::optional<SceneId> loadedScene;
    std::optional<SceneId> requestedScene;

    UpdateLists updateLists;
    std::vector<std::unique_ptr<SceneObject>> destroyedObjects;
    std::vector<std::shared_ptr<Component>> destroyedComponents;
};
