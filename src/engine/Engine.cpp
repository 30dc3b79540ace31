/*
 * Runs the engine's systems frame by frame: Simulate, then Draw, then EndFrame, with Advance
 * leaving out the drawing. The constructor resets the shared clock, input and random seed, so a
 * new engine does not carry on from an earlier one.
 */
#include "engine/Engine.h"

#include <cmath>

#include "core/FatalError.h"
#include "core/tasks/MainThread.h"
#include "core/tasks/Workers.h"
#include "engine/input/Input.h"
#include "engine/objects/Random.h"
#include "engine/objects/Time.h"
#include "engine/objects/Tween.h"
#include "engine/objects/Wait.h"

Engine::Engine() {
    Time::Reset();
    Input::Reset();
    Random::Seed(0);
}

Engine::~Engine() {
    Shutdown();
}

void Engine::Simulate(double realSeconds) {
    Time::BeginFrame(realSeconds);
    world.LoadRequestedScene();
    world.StartPending();

    Input::BeginFrame();
    ui.HandleInput();
    MainThread::RunPosted();
    while (Time::BeginStep()) StepPhysics();
    physics.ShowBetweenSteps(Time::StepFraction());

    world.Run(UpdatePhase::Frame);
    Wait::ResumeAfterUpdate();
    Tween::UpdateAll();

    world.Run(UpdatePhase::Late);
    // Comes last, so that the layout takes in what tweens and late work changed in this frame.
    ui.LayOut();
}

void Engine::StepPhysics() {
    physics.BeginStep();
    world.Run(UpdatePhase::Fixed);
    physics.Simulate();
    Wait::ResumeAfterStep();
}

void Engine::Draw() {
    graphics.Draw();
    ui.Draw();
}

void Engine::EndFrame() {
    world.FreeDestroyed();
    FatalError::ThrowPending();
}

void Engine::Advance(double seconds) {
    // Rounds to whole frames: with a step of 0.02, 1 second runs 50 frames and 0.005 seconds runs
    // none.
    for (long frames = std::lround(seconds / Time::Step); frames > 0; --frames) {
        Simulate(Time::Step);
        EndFrame();
    }
}

void Engine::Shutdown() {
    // The destructor calls Shutdown too, so each step here must bear running a second time.
    Workers::Stop();
    world.DestroyAll();
    Tween::CancelAll();
    Wait::AbandonAll();
    MainThread::DiscardPosted();
}
