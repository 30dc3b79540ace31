#include "engine/physics/PhysicsWorld.h"

#include <ode/ode.h>

#include <stdexcept>

#include "engine/physics/Joint.h"
#include "engine/physics/OdeMath.h"
#include "engine/physics/SmoothedMotion.h"

namespace {

/// The share of a joint's gap that one sub-step closes.
constexpr double JointCorrection = 0.8;
/// Bodies that overlap are pushed apart no faster than this. They keep that speed, so more makes a landing hop.
constexpr double MaxSeparationSpeed = 0.5;
/// An overlap this shallow is left alone, so that a resting contact does not come and go.
constexpr double RestingDepth = 0.001;
/// Slower hits do not bounce.
constexpr double MinBounceSpeed = 1;

/// The contact points that one body takes in a sub-step, from all that it touches. A body needs a few to rest on
/// anything; more come only from parts of a map piled on one another, and each would add rows to the solver.
constexpr int MaxContactsPerBody = 24;
/// Up to this many rows of contacts, and of the joints of the bodies that they hold, the exact solver takes a
/// sub-step. Its cost grows with the cube of its rows, so past it, as only in a pile of parts, the iterative solver
/// does, at a cost that grows with them. The built-in maps and lessons make at most 112.
constexpr size_t ExactSolverRowBudget = 180;
/// A contact with friction is three rows; a joint is three to six.
constexpr size_t RowsPerContact = 3;
constexpr size_t RowsPerJoint = 4;
/// The iterative solver's passes over its rows in a sub-step, and where its order of the rows starts.
constexpr int IterativeSolverPasses = 20;
constexpr unsigned long IterativeSolverSeed = 0;

PhysicsWorld* current = nullptr;

dSurfaceParameters SurfaceBetween(const Collider& first, const Collider& second) {
    dSurfaceParameters surface{};
    surface.mode = dContactApprox1 | dContactSoftERP | dContactSoftCFM;
    surface.mu = (first.friction + second.friction) / 2;
    surface.soft_erp = Ode::ContactCorrection;
    surface.soft_cfm = Ode::Rigid;
    surface.bounce = std::max(first.bounciness, second.bounciness);
    surface.bounce_vel = MinBounceSpeed;
    if (surface.bounce > 0) surface.mode |= dContactBounce;
    return surface;
}

}  // namespace

PhysicsWorld::Library::Library() {
    if (current) throw std::logic_error("There is a physics world already");
    dInitODE2(0);
    // The solver prints a line whenever redundant contacts make it stop early. The step is sound all the same.
    dSetMessageHandler([](int, const char*, va_list) {});
}

PhysicsWorld::Library::~Library() {
    dCloseODE();
}

PhysicsWorld::PhysicsWorld() : world(dWorldCreate()), contactJoints(dJointGroupCreate(0)) {
    dWorldSetERP(Handle(), JointCorrection);
    dWorldSetCFM(Handle(), Ode::Rigid);
    dWorldSetContactMaxCorrectingVel(Handle(), MaxSeparationSpeed);
    dWorldSetContactSurfaceLayer(Handle(), RestingDepth);
    dWorldSetQuickStepNumIterations(Handle(), IterativeSolverPasses);
    SetGravity(Physics::StandardGravity);
    current = this;
}

PhysicsWorld::~PhysicsWorld() {
    current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
    if (!current) throw std::logic_error("There is no physics world");
    return *current;
}

Vector3 PhysicsWorld::Gravity() const {
    dVector3 gravity;
    dWorldGetGravity(Handle(), gravity);
    return Ode::ToVector(gravity);
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    if (gravity == Gravity()) return;
    dWorldSetGravity(Handle(), gravity.x, gravity.y, gravity.z);
    for (Rigidbody* body : bodies) body->WakeUp();
}

void PhysicsWorld::Add(Rigidbody& body) {
    bodies.push_back(&body);
    moving.reserve(bodies.capacity());
}

void PhysicsWorld::SyncTransforms() {
    for (Rigidbody* body : bodies) body->FollowObject();
    space.FollowObjects();
}

void PhysicsWorld::BeginStep() {
    for (Rigidbody* body : bodies) body->BeginStep();
    for (SmoothedMotion* motion : motions) motion->BeginStep();
    space.FollowObjects();
}

void PhysicsWorld::Simulate() {
    for (Rigidbody* body : bodies) body->FollowObject();
    for (int left = SubSteps; left > 0; --left) SubStep(left * SubStepSeconds);

    for (Rigidbody* body : bodies) {
        if (body->IsSleeping() || !body->detectCollisions) continue;
        for (Collider* collider : body->colliders) FindOverlaps(*collider);
    }
    tracker.EndStep();
    for (Rigidbody* body : bodies) body->EndStep();
    for (SmoothedMotion* motion : motions) motion->EndStep();
    tracker.RaiseEvents();
}

void PhysicsWorld::ShowBetweenSteps(float fraction) {
    for (Rigidbody* body : bodies) body->ShowBetweenSteps(fraction);
    for (SmoothedMotion* motion : motions) motion->ShowBetweenSteps(fraction);
}

void PhysicsWorld::SubStep(double secondsLeftInStep) {
    solverRows = 0;
    FindContacts();
    for (Joint* joint : joints) joint->PrepareSubStep(secondsLeftInStep);
    if (solverRows <= ExactSolverRowBudget) {
        dWorldStep(Handle(), SubStepSeconds);
    } else {
        // The iterative solver takes the rows in an order drawn from the library's one random sequence, which would
        // otherwise go on from whatever ran before: the same inputs would not give the same run.
        dRandSetSeed(IterativeSolverSeed);
        dWorldQuickStep(Handle(), SubStepSeconds);
    }
    dJointGroupEmpty(contactJoints.get());
}

/// A sleeper that is hit joins the list, so that what it rests on holds it in this very sub-step.
void PhysicsWorld::FindContacts() {
    moving.clear();
    for (Rigidbody* body : bodies) {
        if (body->IsMoving() && body->detectCollisions) moving.push_back(body);
    }
    for (size_t i = 0; i < moving.size(); ++i) {
        for (Collider* collider : moving[i]->colliders) FindContacts(*collider);
        moving[i]->hasContactsFound = true;
    }
    for (Rigidbody* body : moving) {
        body->hasContactsFound = false;
        body->contactsInSubStep = 0;
    }
}

void PhysicsWorld::FindContacts(Collider& collider) {
    const Rigidbody& body = *collider.AttachedBody();
    if (collider.isTrigger || body.contactsInSubStep >= MaxContactsPerBody) return;
    for (Collider* other : space.Neighbors(collider)) {
        if (body.contactsInSubStep >= MaxContactsPerBody) return;
        const Rigidbody* otherBody = other->AttachedBody();
        if (other->isTrigger || (otherBody && otherBody->hasContactsFound)) continue;
        if (otherBody && otherBody->contactsInSubStep >= MaxContactsPerBody) continue;
        AddContacts(collider, *other);
    }
}

void PhysicsWorld::AddContacts(Collider& first, Collider& second) {
    const std::span<const ContactPoint> points = space.Contacts(first, second);
    if (points.empty()) return;
    tracker.NoteContact(first, second, points);

    Rigidbody* pushed = second.AttachedBody();
    if (pushed && pushed->IsImmovable()) pushed = nullptr;
    if (pushed && pushed->IsSleeping()) {
        pushed->WakeUp();
        moving.push_back(pushed);
    }

    const int count = static_cast<int>(points.size());
    for (Rigidbody* body : {first.AttachedBody(), pushed}) {
        if (!body) continue;
        // Its own joints join the solver with it. It has no contact joint yet, as this is its first contact.
        if (body->contactsInSubStep == 0) solverRows += RowsPerJoint * dBodyGetNumJoints(body->Handle());
        body->contactsInSubStep += count;
        if (body->contactsInSubStep >= MaxContactsPerBody) body->isWedged = true;
    }
    solverRows += RowsPerContact * points.size();

    dContact contact{};
    contact.surface = SurfaceBetween(first, second);
    for (const ContactPoint& point : points) {
        std::copy_n(&point.position.x, 3, contact.geom.pos);
        std::copy_n(&point.normal.x, 3, contact.geom.normal);
        contact.geom.depth = point.depth;
        const dJointID joint = dJointCreateContact(Handle(), contactJoints.get(), &contact);
        dJointAttach(joint, first.AttachedBody()->Handle(), pushed ? pushed->Handle() : nullptr);
    }
}

void PhysicsWorld::FindOverlaps(Collider& collider) {
    if (collider.isTrigger) return;
    for (Collider* other : space.Neighbors(collider)) {
        if (other->isTrigger && CollisionSpace::Overlap(*other, collider)) tracker.NoteOverlap(*other, collider);
    }
}
