/*
 * Sorts contacts by the surface's tag and hands them to Landing. The trigger calls keep state from
 * entry to exit, which FixedUpdate turns into velocity each step; a tumbling track takes
 * precedence over water.
 */
#include "gymnast/apparatus/TrampoBody.h"

#include "gymnast/Tags.h"
#include "gymnast/apparatus/Water.h"
#include "gymnast/body/Landing.h"

namespace {

constexpr float MinSplashSpeed = 3;

// Cosines: a landing sticks with the sole this flat on a surface that is no steeper than this.
constexpr float MinSoleFlatness = 0.9f;
constexpr float MinGroundFlatness = 0.2f;

constexpr float TumblingPushPerStep = 25;
constexpr float TumblingSinkSpeed = 5;
constexpr float TumblingRebound = -0.5f;

}  // namespace

void TrampoBody::Awake() {
    thisRigidbody.collisionEntered.Subscribe(*this, [this](const Collision& collision) { OnCollision(collision); });
}

void TrampoBody::OnCollision(const Collision& collision) {
    const SceneObject& surface = collision.other.Object();
    if (surface.tag == Tags::Trampoline) {
        landing.TrampoBounce(collision.point, collision.normal);
    } else if (surface.tag == Tags::Springboard) {
        // The collider may sit on a child of the board, so the parent's axes count when there is
        // one.
        const SceneObject& board = surface.Parent() ? *surface.Parent() : surface;
        landing.SpringBounce(collision.point, board.Forward(), -board.Up());
    } else if (isFeet && surface.tag == Tags::ReceptionGround) {
        const bool isFlat = glm::dot(collision.normal, thisRigidbody.Up()) > MinSoleFlatness;
        if (isFlat && collision.normal.y > MinGroundFlatness) landing.StickGround(collision.point, collision.normal);
    }
}

void TrampoBody::FixedUpdate() {
    if (isTumblingTrigger) {
        // Setting the whole velocity holds the part across the track at its entry value. Entering
        // an upward track at (4, -6, 0) stores (-2, 0, 0) and sinks at 11; the next step gives
        // feet (-2, 14, 0) and other parts (-2, -11, 0), gravity aside.
        const float speed = glm::dot(thisRigidbody.Velocity(), tumblingDirection) + (isFeet ? TumblingPushPerStep : 0);
        thisRigidbody.SetVelocity(tumblingBounceDir + tumblingDirection * speed);
    } else if (waterTriggerCount > 0) {
        Water::Buoy(thisRigidbody);
    }
}

void TrampoBody::WaterEntered(const Vector3& position) {
    // The count rises whatever the speed, and overlapping pools give one splash.
    if (waterTriggerCount++ == 0 && glm::length(thisRigidbody.Velocity()) > MinSplashSpeed) {
        landing.EnteredWater(position);
    }
}

void TrampoBody::TumblingEntered(const Vector3& direction) {
    const Vector3 velocity = thisRigidbody.Velocity();
    tumblingDirection = direction;
    tumblingBounceDir = TumblingRebound * Math::ProjectOnPlane(velocity, direction);
    thisRigidbody.SetVelocity(velocity - TumblingSinkSpeed * direction);
    thisRigidbody.SetAngularVelocity({});
    isTumblingTrigger = true;
}
