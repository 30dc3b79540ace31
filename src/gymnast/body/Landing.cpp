/*
 * Turns contacts into a new player state: a stick plants the feet and refits the chain to them, a
 * bounce gives every part of the chain a new velocity, and a splash records where it happened and
 * plays its sound. Sticks are held back by `canStick`, which a stick clears and Rearm sets again.
 * Bounces and splashes are held back by time instead, each with its own clock.
 */
#include "gymnast/body/Landing.h"

#include "gymnast/Elapsed.h"
#include "gymnast/GameSceneController.h"

namespace {

constexpr float StickRearmDistance = 0.3f;
/// Of the feet's origin above the sole.
constexpr float FeetHeight = 0.1f;

constexpr double BounceIntervalSeconds = 0.1;
constexpr double SplashIntervalSeconds = 1;

// A body leaves at the base speed plus the strength over its distance from the contact.
constexpr float BounceBaseSpeed = 1;
constexpr float TrampolineStrength = 9;
constexpr float SpringboardStrength = 7;
// Caps the boost of a part right at the contact: 1 + 9 / 0.1 = 91 on the trampoline.
constexpr float MinBounceDistance = 0.1f;
constexpr float SpringboardSpin = 11;

/// True, and the clock restarted, when the interval has passed since the last time.
bool Debounce(double& lastTime, double interval) {
    // A refused contact leaves the clock alone, so lasting contact fires once per interval instead
    // of never again.
    if (SecondsSince(lastTime) < interval) return false;
    lastTime = Time::Game();
    return true;
}

}  // namespace

void Landing::Rearm() {
    const bool hasLeftTheSpot = glm::distance(body.feet.Position(), lastStickPosition) > StickRearmDistance;
    // Once granted, permission stays, even if the feet come back to the spot before the next
    // stick.
    state.canStick |= hasLeftTheSpot && state.lastRegrabedTime != 0;
}

void Landing::StickGround(const Vector3& point, const Vector3& normal) {
    if (state.IsGrabbed() || !state.canStick || state.twistEnabled) return;
    state.isSticked = true;
    state.canStick = false;
    state.playerState = PlayerState::Stick;
    if (auto* spawner = GameSceneController::current) spawner->AddStick();

    lastStickPosition = Vector3(point.x, point.y, 0) + FeetHeight * normal;
    body.feet.SetKinematic(true);
    // The pose must be set before the chain is fitted, because the feet are what the other parts
    // are fitted to.
    body.feet.SetPose(lastStickPosition, Math::LookRotation(Math::ProjectOnPlane(body.feet.Forward(), normal), normal));
    body.FitChainTo(body.feet);
}

void Landing::TrampoBounce(const Vector3& point, const Vector3& normal) {
    Bounce(point, normal, TrampolineStrength, {});
}

void Landing::SpringBounce(const Vector3& point, const Vector3& normal, const Vector3& angular) {
    Bounce(point, normal, SpringboardStrength, angular * SpringboardSpin);
}

void Landing::Bounce(const Vector3& point, const Vector3& normal, float strength, const Vector3& spin) {
    if (!Debounce(lastBounceTime, BounceIntervalSeconds)) return;
    for (Rigidbody* part : body.chain) {
        const float distance = std::max(glm::distance(part->Position(), point), MinBounceDistance);
        const float depthBelowTorso = glm::dot(normal, body.torso.Position() - part->Position());
        const Vector3 alongSurface = Math::ProjectOnPlane(part->Velocity(), normal);
        // Speed along the normal is replaced, not added to, so the height of the fall has no
        // effect. On the trampoline a part 0.5 away leaves at 1 + 9 / 0.5 = 19, one 1.5 away at 7.
        // The torso gets no spin, as its depth is 0.
        part->SetVelocity(alongSurface + normal * (BounceBaseSpeed + strength / distance) + spin * depthBelowTorso);
    }
    state.playerState = PlayerState::Bounce;
    if (auto* spawner = GameSceneController::current) spawner->ReplaySound(PlayerState::Bounce, {});
}

void Landing::EnteredWater(const Vector3& position) {
    // The replay test comes first, so a replay does not touch the splash clock.
    if (state.isReplay || !Debounce(lastWaterEnteredTime, SplashIntervalSeconds)) return;
    state.playerState = PlayerState::Water;
    state.statePosition = position;
    if (auto* spawner = GameSceneController::current) spawner->ReplaySound(PlayerState::Water, position);
}
