/*
 * Couples a solver body to its scene object and decides when the body may sleep. FollowObject
 * compares the object's pose version with the last one written here, so a pose set from outside
 * moves the body, while the poses shown from here do not. In a step, BeginStep shows the simulated
 * pose and keeps it as the start of the blend, and EndStep shows the result and counts quiet
 * steps. ShowBetweenSteps then blends between the two for drawing. Frozen motions are held by two
 * motor joints that ApplyMobility switches.
 */
#include "engine/physics/Rigidbody.h"

#include <ode/ode.h>

#include "engine/objects/Time.h"
#include "engine/physics/OdeMath.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr double MaxAngularSpeed = 50;  // rad/s
constexpr float DefaultAngularDamping = 0.05f;

/// A rigid lock fights the joints of a chain that has left the plane, and throws it.
constexpr double PlaneLockSoftness = 1e-2;

constexpr float RestingSpeed = 0.02f;  // Units and radians a second.
constexpr int StepsBeforeSleep = 25;
/// A prop wedged among parts piled on one another never comes to rest, and would keep the pile awake.
constexpr int StepsWedgedBeforeSleep = 5;

/// A longer move within one step is a jump, which is not drawn as motion.
constexpr float LongestBlendedMove = 5;

// True if any bit is shared, so FreezeAll (0xFF) and SlideInPlane (3) both answer for
// FreezeRotation (2).
bool Has(Constraints constraints, Constraints flag) {
    return static_cast<uint8_t>(constraints) & static_cast<uint8_t>(flag);
}

// A motor along the world's Z, whose target speed stays at the solver's default of zero. It
// resists speed, not displacement: a body placed at Z = 2 is held there, not drawn back to 0.
dJointID MakePlaneLock(dBodyID body) {
    const dJointID lock = dJointCreateLMotor(dBodyGetWorld(body), nullptr);
    dJointAttach(lock, body, nullptr);
    dJointSetLMotorNumAxes(lock, 1);
    dJointSetLMotorAxis(lock, 0, 0, 0, 0, 1);
    dJointSetLMotorParam(lock, dParamFMax, dInfinity);
    dJointSetLMotorParam(lock, dParamCFM, PlaneLockSoftness);
    return lock;
}

dJointID MakeRotationLock(dBodyID body) {
    const dJointID lock = dJointCreateAMotor(dBodyGetWorld(body), nullptr);
    dJointAttach(lock, body, nullptr);
    dJointSetAMotorNumAxes(lock, 3);
    for (int axis = 0; axis < 3; ++axis) {
        dJointSetAMotorAxis(lock, axis, 0, axis == 0, axis == 1, axis == 2);
        // Each axis has its own block of parameters, dParamGroup apart, so the Y axis takes
        // dParamFMax + 1 * dParamGroup.
        dJointSetAMotorParam(lock, dParamFMax + axis * dParamGroup, dInfinity);
    }
    return lock;
}

void SetJointEnabled(dJointID joint, bool isEnabled) {
    isEnabled ? dJointEnable(joint) : dJointDisable(joint);
}

}  // namespace

// The locks are made from Handle(), so `body` must stay declared before them in the class.
Rigidbody::Rigidbody(float mass, const Vector3& inertia)
    : body(dBodyCreate(PhysicsWorld::Current().Handle())),
      planeLock(MakePlaneLock(Handle())),
      rotationLock(MakeRotationLock(Handle())),
      mass(mass) {
    dMass distribution;
    dMassSetParameters(&distribution, mass, 0, 0, 0, inertia.x, inertia.y, inertia.z, 0, 0, 0);
    dBodySetMass(Handle(), &distribution);
    dBodySetFiniteRotationMode(Handle(), 1);
    // Without the gyroscopic term, a body that nothing turns keeps its angular velocity even when
    // its three moments differ.
    dBodySetGyroscopicMode(Handle(), 0);
    dBodySetMaxAngularSpeed(Handle(), MaxAngularSpeed);
    // The solver damps only what is faster than its thresholds; at zero, slow motion is damped
    // too.
    dBodySetLinearDampingThreshold(Handle(), 0);
    dBodySetAngularDampingThreshold(Handle(), 0);
    SetDamping(0, DefaultAngularDamping);
    ApplyMobility();
}

// Each axis takes the squares of the other two sides: mass 12 and size (1, 2, 3) give squares (1,
// 4, 9) with sum 14, hence (13, 10, 5).
Vector3 Rigidbody::BoxInertia(float mass, const Vector3& size) {
    const Vector3 squared = size * size;
    return mass / 12 * (squared.x + squared.y + squared.z - squared);
}

void Rigidbody::OnEnable() {
    // The object may have moved while the body was disabled, so its pose is taken over before the
    // world gets the body.
    Place(Object().Position(), Object().Rotation());
    PhysicsWorld::Current().Add(*this);
}

// Unlike Sleep, this leaves the velocities in the body, which has them still when it is enabled
// again.
void Rigidbody::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
    dBodyDisable(Handle());
}

// The solver takes a fixed share of the speed in each sub-step, so a rate per second is scaled by
// the sub-step's length. The losses compound: 0.05 costs just under 5 % in a second.
void Rigidbody::SetDamping(float linear, float angular) {
    dBodySetLinearDamping(Handle(), linear * PhysicsWorld::SubStepSeconds);
    dBodySetAngularDamping(Handle(), angular * PhysicsWorld::SubStepSeconds);
}

bool Rigidbody::UsesGravity() const {
    return dBodyGetGravityMode(Handle());
}

void Rigidbody::SetUseGravity(bool value) {
    dBodySetGravityMode(Handle(), value);
    WakeUp();
}

void Rigidbody::SetKinematic(bool value) {
    // Only a real change goes on, as ApplyMobility wakes the body and may clear its velocities.
    if (std::exchange(kinematic, value) != value) ApplyMobility();
}

void Rigidbody::SetConstraints(Constraints value) {
    if (std::exchange(constraints, value) != value) ApplyMobility();
}

// An immovable body is kinematic to the solver and needs no locks, though FreezeAll contains both
// flags.
void Rigidbody::ApplyMobility() {
    SetJointEnabled(planeLock.get(), !IsImmovable() && Has(constraints, Constraints::FreezePositionZ));
    SetJointEnabled(rotationLock.get(), !IsImmovable() && Has(constraints, Constraints::FreezeRotation));
    if (IsImmovable()) {
        dBodySetKinematic(Handle());
        // Clears the velocities, with which the solver would carry a kinematic body along.
        Sleep();
    } else {
        dBodySetDynamic(Handle());
    }
    // Must follow Sleep: it marks even an immovable body awake, for the one step until EndStep
    // puts it to sleep.
    WakeUp();
}

Vector3 Rigidbody::Position() const {
    return Ode::ToVector(dBodyGetPosition(Handle()));
}

Quaternion Rigidbody::Rotation() const {
    return Quaternion(Ode::ToQuaternion(dBodyGetQuaternion(Handle())));
}

void Rigidbody::SetPose(const Vector3& position, const Quaternion& rotation) {
    Place(position, rotation);
    // Reads the pose back from the body, so that after a rejected pose the object returns to where
    // the body is.
    Show(Position(), Rotation());
}

void Rigidbody::Place(const Vector3& position, const Quaternion& rotation) {
    // Noted even if the pose is then rejected, or FollowObject would try the same bad pose again
    // and again.
    shownPoseVersion = Object().PoseVersion();
    if (!Math::IsFinite(position) || !std::isnormal(glm::length(rotation))) return;
    dBodySetPosition(Handle(), position.x, position.y, position.z);
    dBodySetQuaternion(Handle(), Ode::ToArray(rotation).data());
    WakeUp();
    // Keeping the previous pose lets a short move within a step be drawn as motion: 3 units are
    // blended, 6 are a jump. Outside a step, every move is a jump.
    if (Time::InPhysicsStep() && glm::distance(previousPosition, position) < LongestBlendedMove) return;
    previousPosition = position;
    previousRotation = rotation;
}

void Rigidbody::Show(const Vector3& position, const Quaternion& rotation) {
    Object().SetPose(position, rotation);
    // Setting the pose may change the version; without this, FollowObject would take a blended
    // pose for a move and teleport the body to it.
    shownPoseVersion = Object().PoseVersion();
}

Vector3 Rigidbody::TransformPoint(const Vector3& localPoint) const {
    return Position() + Rotation() * (localPoint * Object().Scale());
}

Vector3 Rigidbody::Velocity() const {
    return Ode::ToVector(dBodyGetLinearVel(Handle()));
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (IsImmovable() || !Math::IsFinite(velocity)) return;
    dBodySetLinearVel(Handle(), velocity.x, velocity.y, velocity.z);
    WakeUp();
}

Vector3 Rigidbody::AngularVelocity() const {
    return Ode::ToVector(dBodyGetAngularVel(Handle()));
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (IsImmovable() || !Math::IsFinite(velocity)) return;
    dBodySetAngularVel(Handle(), velocity.x, velocity.y, velocity.z);
    WakeUp();
}

// Spin adds speed across the arm: 2 rad/s about Z adds (0, 2, 0) at a point 1 unit along X.
Vector3 Rigidbody::PointVelocity(const Vector3& worldPoint) const {
    return Velocity() + glm::cross(AngularVelocity(), worldPoint - Position());
}

void Rigidbody::Sleep() {
    awake = false;
    dBodySetLinearVel(Handle(), 0, 0, 0);
    dBodySetAngularVel(Handle(), 0, 0, 0);
    dBodyDisable(Handle());
}

// Restarts both countdowns to sleep. The solver's body is enabled only if the component is active
// and movable, whatever `awake` says.
void Rigidbody::WakeUp() {
    awake = true;
    stepsAtRest = 0;
    stepsWedged = 0;
    IsActiveAndEnabled() && !IsImmovable() ? dBodyEnable(Handle()) : dBodyDisable(Handle());
}

void Rigidbody::FollowObject() {
    if (Object().PoseVersion() != shownPoseVersion) Place(Object().Position(), Object().Rotation());
}

void Rigidbody::BeginStep() {
    FollowObject();
    // The flag is cleared on every call. A body that fell asleep in the last step passes once
    // more, so that its object leaves the blended pose for the final one.
    if (!std::exchange(movedInStep, false) && !awake) return;
    previousPosition = Position();
    previousRotation = Rotation();
    Show(previousPosition, previousRotation);
}

void Rigidbody::EndStep() {
    if (!awake) {
        if (dBodyIsEnabled(Handle())) dBodyDisable(Handle());  // The solver enables all that a joint leads to.
        return;
    }
    movedInStep = true;
    Show(Position(), Rotation());

    const float speed = std::max(glm::length(Velocity()), glm::length(AngularVelocity()));
    // Any faster step restarts the count, so sleep comes at the 26th quiet step in a row, or at
    // the sixth wedged one. A body with no speed at all sleeps at once.
    stepsAtRest = speed < RestingSpeed ? stepsAtRest + 1 : 0;
    stepsWedged = std::exchange(isWedged, false) ? stepsWedged + 1 : 0;
    const bool settles = speed == 0 || stepsAtRest > StepsBeforeSleep || stepsWedged > StepsWedgedBeforeSleep;
    if (IsImmovable() || (canSleep && settles)) Sleep();
}

void Rigidbody::ShowBetweenSteps(float fraction) {
    if (!movedInStep || !interpolate) return;
    // If the object was moved since the step, both ends of the blend become the new pose, and it
    // stands still there.
    FollowObject();
    Show(Math::Lerp(previousPosition, Position(), fraction), Math::Lerp(previousRotation, Rotation(), fraction));
}
