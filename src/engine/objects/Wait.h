#pragma once

#include "core/tasks/Cancellation.h"
#include "core/tasks/Task.h"

/// Pauses for tasks and routines: `co_await Wait::Seconds(0.5f)`. A timed wait lasts at least until the next frame,
/// and a cancelled one throws `OperationCancelled`.
namespace Wait {

/// Until the per-frame work of the next frame is done.
Task<> NextFrame();

/// Until the next physics step has been simulated.
Task<> PhysicsStep();

Task<> Seconds(double gameSeconds, const CancellationToken& token = {});
Task<> RealSeconds(double realSeconds, const CancellationToken& token = {});

// For the frame loop.
void ResumeAfterStep();
void ResumeAfterUpdate();
void AbandonAll();

}  // namespace Wait
