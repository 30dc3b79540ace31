/*
 * Derives a component's callbacks from its flags. `SetEnabled`, `Dispose` and the object's
 * activity changes all lead to `Refresh`, which compares the wanted state with the recorded one
 * and makes only the calls that are due.
 */
#include "engine/objects/Component.h"

#include "core/Log.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/World.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    if (object && Exists()) Refresh();
}

Routine Component::StartRoutine(Routine routine) {
    if (disposing || !object->IsActiveInHierarchy()) {
        routine.Stop();
        return routine;
    }
    std::erase_if(routines, [](const Routine& other) { return !other.IsRunning(); });
    // Listed before it runs, so that a `StopAllRoutines` during its first stretch reaches it.
    routines.push_back(routine);
    routine.Begin();
    return routine;
}

void Component::StopAllRoutines() {
    const std::vector<Routine> stopped = std::exchange(routines, {});
    // Oldest first, so that a routine which awaits a newer one is not woken by that one stopping.
    for (const Routine& routine : stopped) routine.Stop();
}

void Component::Destroy() {
    if (disposing) return;
    Dispose();
    object->Detach(*this);
}

void Component::Refresh() {
    const auto isActive = [this] { return !disposing && object->IsActiveInHierarchy(); };
    if (isActive() && !std::exchange(awake, true)) Log::Guarded([this] { Awake(); });
    if (!isActive()) StopAllRoutines();

    // Asked afresh, since `Awake` may have deactivated or destroyed the object.
    const bool shouldRun = enabled && isActive();
    // The new state is stored before the callback runs, so a nested `Refresh` does not repeat the
    // call.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (running) World::Current().updateLists.Enlist(*this);
    Log::Guarded([this] { running ? OnEnable() : OnDisable(); });
}

void Component::Dispose() {
    // With the flag set first, `Refresh` sees an inactive component and calls `OnDisable` before
    // `OnDestroy`.
    if (std::exchange(disposing, true)) return;
    Refresh();
    if (awake) Log::Guarded([this] { OnDestroy(); });
    EndLifetime();
}
