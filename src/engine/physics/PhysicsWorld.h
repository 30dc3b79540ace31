#pragma once

#include <vector>

#include "engine/objects/Time.h"
#include "engine/physics/CollisionSpace.h"
#include "engine/physics/ContactTracker.h"

class Joint;
class Rigidbody;
class SmoothedMotion;

/// Steps the enabled bodies, joints and colliders. One exists at a time, owned by the `Engine`; game code uses the
/// components and `Physics`.
///
/// Each sub-step solves all joints and contacts of a group of bodies exactly, in double precision: an iterative
/// solver leaks energy from a fast swing. Only parts of a map piled on one another make more contacts than the exact
/// solver can take in real time; each body then keeps a bounded number, and the iterative solver takes the sub-step.
/// The props of a pile share a bounded amount of work in a sub-step, beyond which one that touches anything rests
/// where it is; the bodies that take their contacts first, the player's, are served whatever the pile has taken.
/// The simulation never reads a pose that was blended for drawing, so the same inputs per step give the same run at
/// any frame rate.
class PhysicsWorld {
public:
    /// With one or two, three seconds of giant swings lose 21 % or 5 % of their energy; with four, 1 %.
    static constexpr int SubSteps = 4;
    static constexpr double SubStepSeconds = static_cast<double>(Time::Step) / SubSteps;

    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& Current();

    /// Gives objects their simulated poses back, for the game code of a step.
    void BeginStep();
    /// Advances by one step, then raises the contact and trigger events.
    void Simulate();
    /// Poses objects for drawing, the given fraction of the way through the last step.
    void ShowBetweenSteps(float fraction);

    void SyncTransforms();
    Vector3 Gravity() const;
    void SetGravity(const Vector3& gravity);

    // For the components.
    dxWorld* Handle() const { return world.get(); }
    CollisionSpace& Space() { return space; }
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body) { std::erase(bodies, &body); }
    void Add(Joint& joint) { joints.push_back(&joint); }
    void Remove(Joint& joint) { std::erase(joints, &joint); }
    void Add(SmoothedMotion& motion) { motions.push_back(&motion); }
    void Remove(SmoothedMotion& motion) { std::erase(motions, &motion); }

private:
    /// Keeps the solver library open for the members below it.
    struct Library {
        Library();
        ~Library();
    };

    void SubStep(double secondsLeftInStep);
    void FindContacts();
    void FindContacts(Collider& collider);
    /// Whether the body may take contacts in this sub-step, as it touches something, pushed by `pusher` if any.
    bool Admits(const Rigidbody& body, const Rigidbody* pusher) const;
    void AddContacts(Collider& first, Collider& second);
    void FindOverlaps(Collider& collider);

    Library library;
    OdeHandle<dxWorld> world;
    OdeHandle<dxJointGroup> contactJoints;
    CollisionSpace space;
    ContactTracker tracker;
    std::vector<Rigidbody*> bodies;
    std::vector<Rigidbody*> moving;  ///< In this sub-step.
    std::vector<Joint*> joints;
    std::vector<SmoothedMotion*> motions;
    /// A contact point, made a solver joint once the sub-step's rows are counted and its solver chosen.
    struct PendingContact {
        const Collider* first;
        const Collider* second;
        ContactPoint point;
        Rigidbody* pushed;  ///< Null where the second is held as scenery.
        bool yields;        ///< Gives way to the joints of a body that takes its contacts first.
    };
    std::vector<PendingContact> contacts;  ///< In this sub-step.
    size_t solverRows = 0;                 ///< In this sub-step, as counted for the choice of solver.
    /// In this sub-step, by the colliders of bodies that do not take contacts first; a search weighed by what it found.
    size_t propSearches = 0;
    size_t propPairTests = 0;
};
