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
/// The rows of contacts that the bodies of a pile may take together in a sub-step, beyond which a prop that comes to
/// touch anything rests where it is until the pile leaves it room: the iterative solver's cost grows with its rows,
/// and a pile of every kind at the editor's limits would make tens of thousands. The bodies that take their contacts
/// first are not held to it, nor what they push while the reserve lasts.
constexpr size_t PileRowBudget = 600;
constexpr size_t PushedRowReserve = 300;
/// Likewise the props' searches for what their colliders touch: among parts piled within a few metres, each search
/// looks through most of the map's colliders, and costs more than solving the contacts of what it finds. A search
/// counts once for every so many colliders near it, as its cost grows with theirs. The built-in maps make at most 5.
constexpr size_t PileSearchBudget = 12;
constexpr size_t PushedSearchReserve = 8;
constexpr size_t NeighborsOfOneSearch = 16;
/// And the pairs that they test for contact, from what their searches found: hundreds where bars are piled.
constexpr size_t PilePairTestBudget = 1500;
constexpr size_t PushedPairTestReserve = 500;
/// In a sub-step of the iterative solver, the contacts on the bodies that take their contacts first yield to their
/// joints: the solver's passes cannot satisfy both where a pile presses a chain from every side, and the gap that
/// a rigid contact tears open would be closed at the joints' rate, flinging the chain.
/// So soft, the gymnast's weight alone sinks it 2 cm into what it rests on; a third as soft, a hand caught among
/// overlapping parts keeps shaking.
constexpr double YieldingContactSoftness = 3e-3;
/// The iterative solver's passes over its rows in a sub-step, and where its order of the rows starts.
constexpr int IterativeSolverPasses = 20;
constexpr unsigned long IterativeSolverSeed = 0;

PhysicsWorld* current = nullptr;

bool TakesContactsFirst(const Rigidbody* body) {
    return body && body->takesContactsFirst;
}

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
    const bool isExact = solverRows <= ExactSolverRowBudget;
    for (const PendingContact& pending : contacts) {
        dContact contact{};
        contact.surface = SurfaceBetween(*pending.first, *pending.second);
        if (!isExact && pending.yields) contact.surface.soft_cfm = YieldingContactSoftness;
        std::copy_n(&pending.point.position.x, 3, contact.geom.pos);
        std::copy_n(&pending.point.normal.x, 3, contact.geom.normal);
        contact.geom.depth = pending.point.depth;
        const dJointID joint = dJointCreateContact(Handle(), contactJoints.get(), &contact);
        dJointAttach(joint, pending.first->AttachedBody()->Handle(),
                     pending.pushed ? pending.pushed->Handle() : nullptr);
    }
    if (isExact) {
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
    contacts.clear();
    propSearches = 0;
    propPairTests = 0;
    moving.clear();
    for (Rigidbody* body : bodies) {
        if (body->IsMoving() && body->detectCollisions) moving.push_back(body);
    }
    for (size_t i = 0; i < moving.size(); ++i) {
        for (Collider* collider : moving[i]->colliders) {
            if (moving[i]->IsMoving()) FindContacts(*collider);
        }
        moving[i]->hasContactsFound = true;
    }
    for (Rigidbody* body : moving) {
        body->hasContactsFound = false;
        body->contactsInSubStep = 0;
    }
}

void PhysicsWorld::FindContacts(Collider& collider) {
    Rigidbody& body = *collider.AttachedBody();
    if (collider.isTrigger || body.contactsInSubStep >= MaxContactsPerBody) return;
    if (!Admits(body, nullptr)) return body.Sleep();
    // One that was pushed holds by what pushed it, once the reserve too is spent.
    if (!body.takesContactsFirst && propSearches >= PileSearchBudget + PushedSearchReserve) return;
    const std::span<Collider* const> neighbors = space.Neighbors(collider);
    if (!body.takesContactsFirst) propSearches += 1 + space.LastNearbyCount() / NeighborsOfOneSearch;
    for (Collider* other : neighbors) {
        if (body.contactsInSubStep >= MaxContactsPerBody || !body.IsMoving()) return;
        const Rigidbody* otherBody = other->AttachedBody();
        if (other->isTrigger || (otherBody && otherBody->hasContactsFound)) continue;
        if (otherBody && otherBody->contactsInSubStep >= MaxContactsPerBody) continue;
        if (!body.takesContactsFirst && ++propPairTests > PilePairTestBudget + PushedPairTestReserve) {
            // What it has found holds it; a prop that found nothing yet rests where it is.
            if (body.contactsInSubStep == 0) body.Sleep();
            return;
        }
        AddContacts(collider, *other);
    }
}

bool PhysicsWorld::Admits(const Rigidbody& body, const Rigidbody* pusher) const {
    if (body.takesContactsFirst || body.contactsInSubStep > 0) return true;
    if (TakesContactsFirst(pusher)) {
        return solverRows < PileRowBudget + PushedRowReserve && propSearches < PileSearchBudget + PushedSearchReserve &&
               propPairTests < PilePairTestBudget + PushedPairTestReserve;
    }
    return solverRows < PileRowBudget && propSearches < PileSearchBudget && propPairTests < PilePairTestBudget;
}

void PhysicsWorld::AddContacts(Collider& first, Collider& second) {
    const std::span<const ContactPoint> points = space.Contacts(first, second);
    if (points.empty()) return;
    tracker.NoteContact(first, second, points);

    Rigidbody& body = *first.AttachedBody();
    if (!Admits(body, nullptr)) return body.Sleep();
    Rigidbody* pushed = second.AttachedBody();
    if (pushed && pushed->IsImmovable()) pushed = nullptr;
    if (pushed && !Admits(*pushed, &body)) {
        // It holds still as scenery does for the rest of the sub-step.
        if (pushed->IsMoving()) pushed->Sleep();
        pushed = nullptr;
    }
    if (pushed && pushed->IsSleeping()) {
        pushed->WakeUp();
        moving.push_back(pushed);
    }

    const int count = static_cast<int>(points.size());
    for (Rigidbody* touched : {&body, pushed}) {
        if (!touched) continue;
        // Its own joints join the solver with it. It has no contact joint yet, as this is its first contact.
        if (touched->contactsInSubStep == 0) solverRows += RowsPerJoint * dBodyGetNumJoints(touched->Handle());
        touched->contactsInSubStep += count;
        if (touched->contactsInSubStep >= MaxContactsPerBody) touched->isWedged = true;
    }
    solverRows += RowsPerContact * points.size();

    const bool yields = body.takesContactsFirst || TakesContactsFirst(pushed);
    for (const ContactPoint& point : points) contacts.push_back({&first, &second, point, pushed, yields});
}

void PhysicsWorld::FindOverlaps(Collider& collider) {
    if (collider.isTrigger) return;
    for (Collider* other : space.Neighbors(collider)) {
        if (other->isTrigger && CollisionSpace::Overlap(*other, collider)) tracker.NoteOverlap(*other, collider);
    }
}
