/*
 * Freezes a prop at the pose it has in Awake and returns it there through a coroutine timed in
 * real seconds. Derived classes unfreeze the body themselves and call RestartWait, which replaces
 * a pending wait with a full one. A set respawnDeadline marks a wait as pending, and SetReplayMode
 * relies on that.
 */
#include "gymnast/apparatus/RespawningProp.h"

#include "engine/objects/Time.h"
#include "engine/objects/Wait.h"
#include "gymnast/GameSceneController.h"

namespace {

constexpr double RespawnSeconds = 10;
constexpr double RetrySeconds = 2;

}  // namespace

void RespawningProp::Awake() {
    rb = Object().Get<Rigidbody>();
    rb->SetKinematic(true);
    position = Object().Position();
    rotation = Object().Rotation();
    if (auto* spawner = GameSceneController::current) spawner->AddFootBall(*rb);
}

void RespawningProp::SetReplayMode(bool value) {
    if (std::exchange(isReplay, value) == value || !respawnDeadline) return;
    if (isReplay) {
        // The deadline stays set, so that the end of the replay knows to resume. A replay entered
        // 4 seconds into a wait of 10 leaves 6; a deadline already past leaves 0.
        remainingRespawnTime = std::max(*respawnDeadline - Time::Real(), 0.0);
        waitForRespawnCor.Stop();
    } else {
        respawnDeadline.reset();
        waitForRespawnCor = StartRoutine(WaitForRespawn(remainingRespawnTime));
    }
}

void RespawningProp::RestartWait() {
    CancelWait();
    waitForRespawnCor = StartRoutine(WaitForRespawn(RespawnSeconds));
}

void RespawningProp::CancelWait() {
    waitForRespawnCor.Stop();
    respawnDeadline.reset();
}

void RespawningProp::ReturnToStart() {
    CancelWait();
    rb->SetKinematic(true);
    rb->SetPose(position, rotation);
}

Routine RespawningProp::WaitForRespawn(double seconds) {
    respawnDeadline = Time::Real() + seconds;
    co_await Wait::RealSeconds(seconds);
    // A body without gravity has been suspended for a replay.
    while (!rb->UsesGravity()) co_await Wait::RealSeconds(RetrySeconds);
    ReturnToStart();
}
