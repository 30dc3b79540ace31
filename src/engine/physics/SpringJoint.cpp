/*
 * Models a spring as a three-axis motor that Drive sets anew from the current stretch. Connect
 * fixes the anchor and gives the motor unlimited force, so the softness, not a force limit, makes
 * it yield.
 */
#include "engine/physics/SpringJoint.h"

#include <ode/ode.h>

#include "engine/physics/OdeMath.h"
#include "engine/physics/PhysicsWorld.h"

SpringJoint::SpringJoint(float spring, float damper)
    : spring(spring), damper(damper), motor(dJointCreateLMotor(SolverWorld(), nullptr)) {}

void SpringJoint::SetConnectedAnchor(const Vector3& worldPoint) {
    connectedAnchor = worldPoint;
    // A sleeping body would not respond to the new anchor.
    if (IsActiveAndEnabled()) Body().WakeUp();
}

void SpringJoint::Connect() {
    Attach(motor.get());
    // Stores the object's position on the first connection only; later ones keep the stored
    // anchor.
    connectedAnchor = ConnectedAnchor();
    dJointSetLMotorNumAxes(motor.get(), 3);
    for (int axis = 0; axis < 3; ++axis) {
        dJointSetLMotorAxis(motor.get(), axis, 0, axis == 0, axis == 1, axis == 2);
        dJointSetLMotorParam(motor.get(), dParamFMax + axis * dParamGroup, dInfinity);
    }
}

void SpringJoint::Drive(double) {
    if (spring <= 0 && damper <= 0) return Slacken();
    const Ode::SoftSpring soft(spring, damper, PhysicsWorld::SubStepSeconds);
    // Points from the body to the anchor: a body at X = 1 with its anchor at 3 gets a target speed
    // of 2 * rate along +X.
    const Vector3 stretch = *connectedAnchor - Body().Position();
    for (int axis = 0; axis < 3; ++axis) {
        dJointSetLMotorParam(motor.get(), dParamVel + axis * dParamGroup, soft.rate * stretch[axis]);
        dJointSetLMotorParam(motor.get(), dParamCFM + axis * dParamGroup, soft.softness);
    }
    dJointEnable(motor.get());
}

void SpringJoint::Slacken() {
    dJointDisable(motor.get());
}
