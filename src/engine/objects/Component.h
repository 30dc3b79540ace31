#pragma once

#include <bitset>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Lifetime.h"
#include "engine/objects/Routine.h"

class SceneObject;

/// The callbacks that come again and again, in the order of a frame.
enum class UpdatePhase { Fixed, Frame, Late };

/// Where a component's callbacks come among the others' within each phase: a lower slot first. Most components need
/// no slot; these are the few whose order the frame relies on.
enum class UpdateSlot : uint8_t {
    Input,     ///< Reads this frame's touches and keys before anything acts on them.
    Network,   ///< Runs the handlers of what arrived, so that later components see it.
    Playback,  ///< Moves what a replay shows before the scene's own checks look at it.
    Default,
};

/// A behaviour attached to a scene object, made with `SceneObject::Add`. Its constructor takes what it depends on;
/// `Object()` is known from `Awake` on. Its life:
///
///     Awake      once, when its object is first active
///     OnEnable   whenever it becomes enabled on an active object
///     Start      once, before its first update; by then all that was made with it has woken
///     FixedUpdate, Update, LateUpdate   by `UpdateSlot`, and within a slot in the order in which components were
///                enabled
///     OnDisable  whenever it stops being enabled and active
///     OnDestroy  once, if it ever woke
///
/// An exception that leaves a callback is logged.
class Component : public Lifetime, public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    /// Not to be used by a task that has outlived the component: see `Exists()`.
    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const { return running; }

    /// Runs the routine up to its first wait. On an inactive object it does not start.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Removes the component from its object. The memory stays valid until the frame ends.
    void Destroy();

    UpdateSlot Slot() const { return slot; }

protected:
    /// For the constructor: a component enabled later keeps the slot it was enabled in until its next pass.
    void RunInSlot(UpdateSlot value) { slot = value; }

private:
    friend class SceneObject;
    friend class UpdateLists;
    friend class World;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // A component that does not override one of these is called once and then left out of that phase.
    virtual void FixedUpdate() { Ignore(UpdatePhase::Fixed); }
    virtual void Update() { Ignore(UpdatePhase::Frame); }
    virtual void LateUpdate() { Ignore(UpdatePhase::Late); }

    void Ignore(UpdatePhase phase) { ignoredPhases.set(static_cast<size_t>(phase)); }

    /// Makes the calls that the current state of the component and its object asks for.
    void Refresh();
    void Dispose();

    SceneObject* object = nullptr;
    std::vector<Routine> routines;
    std::bitset<3> ignoredPhases;
    std::bitset<3> listedPhases;
    UpdateSlot slot = UpdateSlot::Default;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool disposing = false;
};
