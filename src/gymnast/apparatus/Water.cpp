/*
 * Tells body parts and balls when they enter or leave the pool. They count their pools and call
 * Buoy from their own FixedUpdate, once a step however many pools overlap.
 */
#include "gymnast/apparatus/Water.h"

#include "engine/physics/Physics.h"
#include "gymnast/apparatus/FootBall.h"
#include "gymnast/apparatus/TrampoBody.h"

namespace {

// Each step, per unit of gravity.
constexpr float Lift = 0.03f;
constexpr float Drag = 0.008f;

}  // namespace

void Water::Buoy(Rigidbody& body) {
    const Vector3 velocity = body.Velocity();
    // With gravity's y negative, lift points up and drag opposes the motion. At -10, a body
    // sinking at 5 gains 0.3 from lift and 0.4 from drag, and then sinks at 4.3.
    body.SetVelocity(velocity - (Axis::Up * Lift - velocity * Drag) * Physics::Gravity().y);
}

void Water::Awake() {
    const Ref<Collider> pool = Object().Get<Collider>();
    pool->triggerEntered.Subscribe(*this, [pool](Collider& visitor) {
        const SceneObject& object = visitor.Object();
        if (auto* part = object.Get<TrampoBody>()) part->WaterEntered(pool->ClosestPointOnBounds(object.Position()));
        if (auto* ball = object.Get<FootBall>()) ball->WaterInteraction(true);
    });
    pool->triggerExited.Subscribe(*this, [](Collider& visitor) {
        if (auto* part = visitor.Object().Get<TrampoBody>()) part->WaterExited();
        if (auto* ball = visitor.Object().Get<FootBall>()) ball->WaterInteraction(false);
    });
}
