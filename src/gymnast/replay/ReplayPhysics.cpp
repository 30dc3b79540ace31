/*
 * Suspend copies a body's state and then makes it kinematic, without gravity, collisions or
 * interpolation; Restore writes the copy back. The list of copies also tells which bodies are
 * suspended, so a second Suspend can't save the suspended state as the one to return to.
 */
#include "gymnast/replay/ReplayPhysics.h"

#include "engine/objects/SceneObject.h"
#include "gymnast/apparatus/RespawningProp.h"

namespace {

/// Balls and rings hold their wait to return while a replay is shown.
void TellProp(Rigidbody& body, bool isReplay) {
    if (auto* prop = body.Object().Get<RespawningProp>()) prop->SetReplayMode(isReplay);
}

}  // namespace

ReplayPhysics::BodyState::BodyState(Rigidbody& body)
    : body(body),
      position(body.Position()),
      rotation(body.Rotation()),
      velocity(body.Velocity()),
      angularVelocity(body.AngularVelocity()),
      isKinematic(body.IsKinematic()),
      useGravity(body.UsesGravity()),
      detectCollisions(body.detectCollisions),
      isSleeping(body.IsSleeping()),
      interpolation(body.interpolate) {}

void ReplayPhysics::BodyState::Restore() const {
    if (!body) return;
    body->SetPose(position, rotation);
    body->SetUseGravity(useGravity);
    body->SetKinematic(isKinematic);
    body->interpolate = interpolation;
    body->detectCollisions = detectCollisions;
    // Only a body that was dynamic before gets its velocities and sleep back, after SetKinematic
    // has made it dynamic again.
    if (!isKinematic) {
        body->SetVelocity(velocity);
        body->SetAngularVelocity(angularVelocity);
        if (isSleeping) body->Sleep();
    }
    TellProp(*body, false);
}

void ReplayPhysics::Suspend(Rigidbody* body) {
    if (!body || std::ranges::any_of(bodies, [body](const BodyState& state) { return state.body == body; })) return;
    bodies.emplace_back(*body);
    TellProp(*body, true);
    body->detectCollisions = false;
    body->SetKinematic(true);
    body->SetUseGravity(false);
    body->interpolate = false;
}

void ReplayPhysics::Restore() {
    // The list is emptied first, so a further call, such as the one from OnDisable after a replay
    // has ended, does nothing.
    for (const BodyState& state : std::exchange(bodies, {})) state.Restore();
}
