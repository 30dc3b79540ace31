/*
 * Builds a hinge from two solver joints between the same bodies: one holds the anchors together
 * and carries the stops, the other is a motor about the axis. `Connect` attaches both and records
 * the pose of angle zero. Before a sub-step `Drive` sets the stops and picks servo, spring or free
 * swing, and `Slacken` switches both joints off. A change of anchor only empties `assembledAt`,
 * which makes the next `Drive` call `Assemble`.
 */
#include "engine/physics/HingeJoint.h"

#include <ode/ode.h>

#include "engine/physics/OdeMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr float WidestServoRange = 2;
constexpr double MaxServoSpeed = 25;  // rad/s

glm::dquat RotationOf(dBodyID body) {
    return body ? Ode::ToQuaternion(dBodyGetQuaternion(body)) : glm::dquat(1, 0, 0, 0);
}

// Gives the nearest equivalent from -pi to pi: 350 degrees become -10, so an error leads the
// shorter way round.
double WrapRadians(double angle) {
    return std::remainder(angle, 2 * std::numbers::pi);
}

/// Puts a body elsewhere for as long as it lives. A null body is the world, which stays.
class BorrowedPose {
public:
    BorrowedPose(dBodyID body, const glm::dvec3& position, const glm::dquat& rotation) : body(body) {
        if (!body) return;
        ownPosition = Ode::ToVector(dBodyGetPosition(body));
        ownRotation = RotationOf(body);
        Put(position, rotation);
    }

    ~BorrowedPose() {
        if (body) Put(ownPosition, ownRotation);
    }

private:
    void Put(const glm::dvec3& position, const glm::dquat& rotation) {
        dBodySetPosition(body, position.x, position.y, position.z);
        dBodySetQuaternion(body, Ode::ToArray(rotation).data());
    }

    dBodyID body;
    glm::dvec3 ownPosition;
    glm::dquat ownRotation;
};

}  // namespace

HingeJoint::HingeJoint(const Vector3& anchor, const Vector3& axis)
    : hinge(dJointCreateHinge(SolverWorld(), nullptr)),
      motor(dJointCreateAMotor(SolverWorld(), nullptr)),
      anchor(anchor),
      axis(glm::normalize(axis)) {
    dJointSetHingeParam(hinge.get(), dParamStopERP, Ode::ContactCorrection);
    dJointSetHingeParam(hinge.get(), dParamStopCFM, Ode::Rigid);
    dJointSetAMotorNumAxes(motor.get(), 1);
    // With no limit on its torque, the motor's strength is governed by the softness given to
    // `DriveMotor`.
    dJointSetAMotorParam(motor.get(), dParamFMax, dInfinity);
}

void HingeJoint::ConnectTo(Rigidbody& other, const Vector3& otherAnchor) {
    // Stored first, because `SetConnectedBody` may call `Connect`, which would fill an empty
    // anchor with the present world anchor.
    connectedAnchor = otherAnchor;
    SetConnectedBody(&other);
}

void HingeJoint::SetAnchor(const Vector3& value) {
    anchor = value;
    assembledAt.reset();
}

void HingeJoint::SetConnectedAnchor(const Vector3& value) {
    connectedAnchor = value;
    assembledAt.reset();
}

Vector3 HingeJoint::Gap() const {
    const Rigidbody* other = ConnectedBody();
    return (other ? other->TransformPoint(ConnectedAnchor()) : ConnectedAnchor()) - WorldAnchor();
}

void HingeJoint::Connect() {
    // Attaching moves the bodies to their objects, so it must precede the reading of their
    // rotations below.
    Attach(hinge.get());
    Attach(motor.get());
    // Filled once only: a joint enabled again keeps its old connected anchor, while its zero angle
    // is taken afresh.
    if (!connectedAnchor) connectedAnchor = WorldAnchor();
    restRotation =
        glm::conjugate(RotationOf(dJointGetBody(hinge.get(), 1))) * RotationOf(dJointGetBody(hinge.get(), 0));
    assembledAt.reset();
}

double HingeJoint::Radians() const {
    const glm::dquat zero = RotationOf(dJointGetBody(hinge.get(), 1)) * restRotation;
    const glm::dquat turn = glm::conjugate(zero) * RotationOf(dJointGetBody(hinge.get(), 0));
    // The vector part along the axis is the sine of half the angle and w its cosine. A quarter
    // turn gives 0.707 and 0.707, so 45 degrees, doubled to 90. Wrapping makes a quaternion and
    // its negative, which are the same rotation, give the same angle.
    return WrapRadians(2 * std::atan2(glm::dot(glm::dvec3(turn.x, turn.y, turn.z), glm::dvec3(axis)), turn.w));
}

/// The solver takes anchors, axes and its zero angle from the poses that the bodies have, so both are posed ideally
/// for a moment. Counting from the middle of the limits keeps them far from the half turn at which its angle wraps.
void HingeJoint::Assemble(float middle) {
    const Rigidbody* other = ConnectedBody();
    // The connected body is posed at the origin without rotation below, so its scaled anchor is
    // the pivot itself. For the world it is a world point already.
    const glm::dvec3 pivot = ConnectedAnchor() * (other ? other->Object().Scale() : Vector3(1));
    const glm::dquat rotation = restRotation * glm::angleAxis(glm::radians<double>(middle), glm::dvec3(axis));
    const glm::dvec3 position = pivot - rotation * glm::dvec3(anchor * Object().Scale());
    const glm::dvec3 worldAxis = rotation * glm::dvec3(axis);

    // These must be named locals: they hold the poses until the solver has taken anchor and axes,
    // and put the bodies back on return.
    const BorrowedPose own(dJointGetBody(hinge.get(), 0), position, rotation);
    const BorrowedPose connected(dJointGetBody(hinge.get(), 1), {}, RotationOf(nullptr));
    dJointSetHingeAnchor(hinge.get(), pivot.x, pivot.y, pivot.z);
    dJointSetHingeAxis(hinge.get(), worldAxis.x, worldAxis.y, worldAxis.z);
    dJointSetAMotorAxis(motor.get(), 0, 1, worldAxis.x, worldAxis.y, worldAxis.z);
    assembledAt = middle;
}

void HingeJoint::Drive(double secondsLeftInStep) {
    const bool isServo = limits && limits->max - limits->min <= WidestServoRange;
    const bool hasStops = limits && !isServo;
    const float middle = limits ? (limits->min + limits->max) / 2 : 0;
    // Only stops depend on the angle the solver counts from. A servo measures by `Radians`, so its
    // limits can move without a new assembly.
    if (!assembledAt || (hasStops && *assembledAt != middle)) Assemble(middle);

    // Limits of 0 and 90 give a middle of 45 and stops at -45 and 45 degrees from it. An infinite
    // reach means no stops.
    const double reach = hasStops ? glm::radians<double>(limits->max - middle) : dInfinity;
    dJointSetHingeParam(hinge.get(), dParamLoStop, -reach);
    dJointSetHingeParam(hinge.get(), dParamHiStop, reach);
    dJointEnable(hinge.get());

    const auto errorTo = [this](double degrees) { return WrapRadians(glm::radians(degrees) - Radians()); };
    if (isServo) {
        // The speed that closes the error by the end of the step: 0.1 rad with 0.02 s left asks
        // for 5 rad/s, while 1 rad would ask for 50 and is held to 25.
        DriveMotor(std::clamp(errorTo(middle) / secondsLeftInStep, -MaxServoSpeed, MaxServoSpeed), Ode::Rigid);
    } else if (spring.spring > 0 || spring.damper > 0) {
        // With a damper alone the rate is zero, so the motor aims at standing still and merely
        // brakes.
        const Ode::SoftSpring soft(spring.spring, spring.damper, PhysicsWorld::SubStepSeconds);
        DriveMotor(soft.rate * errorTo(spring.targetPosition), soft.softness);
    } else {
        dJointDisable(motor.get());
    }
}

void HingeJoint::DriveMotor(double velocity, double softness) {
    dJointSetAMotorParam(motor.get(), dParamVel, velocity);
    dJointSetAMotorParam(motor.get(), dParamCFM, softness);
    dJointEnable(motor.get());
}

void HingeJoint::Slacken() {
    dJointDisable(hinge.get());
    dJointDisable(motor.get());
}
