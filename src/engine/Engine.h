#pragma once

#include "engine/objects/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Graphics.h"
#include "engine/ui/UiSystem.h"

/// Owns the world and the engine's systems, and runs them in the order of a frame. It keeps no time of its own:
/// the window loop, the driver or a test says how long each frame lasts.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Everything up to drawing: input, finished I/O, physics steps, per-frame work, routines and tweens, then
    /// after-movement work.
    void Simulate(double realSeconds);

    /// Draws the frame into the current `Window`.
    void Draw();

    /// Frees what the frame destroyed.
    void EndFrame();

    /// Runs frames of one physics step each, without drawing.
    void Advance(double seconds);

    /// Destroys every object and unwinds every waiting task. Whoever owns services that those refer to calls this
    /// before the services go.
    void Shutdown();

private:
    void StepPhysics();

    Graphics graphics;
    PhysicsWorld physics;  ///< Before the world, whose components hold parts of it.
    UiSystem ui;
    World world;
};
