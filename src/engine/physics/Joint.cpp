/*
 * Ties a joint's solver constraints to the life of its component. Enabling connects it but leaves
 * it slack; before each sub-step `PrepareSubStep` then either drives it or, when an end is missing
 * or nothing moves, slackens it.
 */
#include "engine/physics/Joint.h"

#include <ode/ode.h>

#include "engine/physics/PhysicsWorld.h"

Rigidbody& Joint::Body() const {
    if (!body) body = Object().Get<Rigidbody>();
    return *body;
}

dxWorld* Joint::SolverWorld() {
    return PhysicsWorld::Current().Handle();
}

void Joint::SetConnectedBody(Rigidbody* other) {
    connectedBody = other;
    // Kept beside the reference, so that a connected body that was destroyed, and reads as null,
    // is not taken for the world.
    connectedToWorld = !other;
    if (!IsActiveAndEnabled()) return;
    SetTiedToWorld(connectedToWorld);
    Connect();
}

void Joint::Attach(dxJoint* joint) const {
    Body().FollowObject();
    if (connectedBody) connectedBody->FollowObject();
    dJointAttach(joint, Body().Handle(), connectedBody ? connectedBody->Handle() : nullptr);
    Body().WakeUp();
}

void Joint::OnEnable() {
    SetTiedToWorld(connectedToWorld);
    Connect();
    Slacken();
    PhysicsWorld::Current().Add(*this);
}

void Joint::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    SetTiedToWorld(false);
    Slacken();
    driven = false;
}

void Joint::SetTiedToWorld(bool value) {
    // Counts only real changes, so repeated calls leave `worldJoints` balanced.
    if (std::exchange(tiedToWorld, value) != value && Object().Get<Rigidbody>()) Body().worldJoints += value ? 1 : -1;
}

void Joint::PrepareSubStep(double secondsLeftInStep) {
    Rigidbody* other = connectedBody;
    const bool isWhole = body && (connectedToWorld || (other && other->IsActiveAndEnabled()));
    if (!isWhole || !(body->IsMoving() || (other && other->IsMoving()))) {
        if (std::exchange(driven, false)) Slacken();
        return;
    }
    // One moving end wakes the other, or the joint would pull on a sleeper.
    for (Rigidbody* end : {body.Get(), other}) {
        if (end && end->IsSleeping() && !end->IsImmovable()) end->WakeUp();
    }
    driven = true;
    Drive(secondsLeftInStep);
}
