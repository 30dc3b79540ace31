#pragma once

#include <vector>

#include "core/Event.h"
#include "engine/objects/SceneObject.h"
#include "engine/physics/OdeHandles.h"

class Collider;

/// The motions that a body is held from, along and about the world's axes.
enum class Constraints : uint8_t {
    None = 0,
    FreezePositionZ = 1,
    FreezeRotation = 2,
    /// Free to move in X and Y, and nothing else.
    SlideInPlane = FreezePositionZ | FreezeRotation,
    FreezeAll = 0xFF,
};

/// The first touch of two colliders.
struct Collision {
    Collider& other;
    Vector3 point;   ///< The middle of the touching area.
    Vector3 normal;  ///< Away from the other collider.
};

/// Makes its object move by the laws of motion, with its center of mass at the object's origin.
///
/// The body holds the simulated pose. Within a physics step the object has that pose too; between steps it shows a
/// blend of the last two. Moving the object teleports the body at the next sync.
class Rigidbody final : public Component {
public:
    /// Solver effort that game code may ask for. The direct solver is exact whatever they say.
    struct SolverIterations {
        int position = 6;
        int velocity = 1;
    };

    /// `inertia` is the moment about each of the body's own axes, in kg m^2.
    explicit Rigidbody(float mass = 1, const Vector3& inertia = Vector3(0.1f));

    static Vector3 BoxInertia(float mass, const Vector3& size);
    static Vector3 SphereInertia(float mass, float radius) { return Vector3(0.4f * mass * radius * radius); }

    /// Off, the body neither hits anything nor enters triggers.
    bool detectCollisions = true;
    /// Off, the object shows the last step's pose.
    bool interpolate = true;
    bool canSleep = true;
    /// The player's own bodies: in a pile of parts they take their contacts whatever the pile has taken, and those
    /// contacts give way to their joints, so that the pile neither slows their play nor tears them apart.
    bool takesContactsFirst = false;
    SolverIterations solverIterations;

    /// Raised after the step in which one of the body's colliders came to touch another.
    Event<const Collision&> collisionEntered;

    float Mass() const { return mass; }
    /// The share of its speed and of its spin that the body loses each second.
    void SetDamping(float linear, float angular);
    bool UsesGravity() const;
    void SetUseGravity(bool value);

    /// A kinematic body stays where it is put. It has no velocity, and nothing pushes it.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool value);
    Constraints GetConstraints() const { return constraints; }
    void SetConstraints(Constraints value);
    /// Kinematic, or frozen in every way.
    bool IsImmovable() const { return kinematic || constraints == Constraints::FreezeAll; }
    /// Whether a joint fastens it to the world.
    bool IsTiedToWorld() const { return worldJoints > 0; }

    Vector3 Position() const;
    Quaternion Rotation() const;
    /// Puts the body and its object there, keeping the velocities. Like those, a non-finite value is ignored.
    void SetPose(const Vector3& position, const Quaternion& rotation);
    void SetPosition(const Vector3& position) { SetPose(position, Rotation()); }
    void SetRotation(const Quaternion& rotation) { SetPose(Position(), rotation); }

    Vector3 Right() const { return Rotation() * Axis::Right; }
    Vector3 Up() const { return Rotation() * Axis::Up; }
    Vector3 Forward() const { return Rotation() * Axis::Forward; }
    /// From the object's scaled frame, by the simulated pose.
    Vector3 TransformPoint(const Vector3& localPoint) const;

    Vector3 Velocity() const;
    void SetVelocity(const Vector3& velocity);
    /// Radians a second.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& velocity);
    Vector3 PointVelocity(const Vector3& worldPoint) const;

    /// A body at rest falls asleep and costs nothing until it is touched, moved or pulled by a joint.
    bool IsSleeping() const { return !awake; }
    void Sleep();
    void WakeUp();

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    dxBody* Handle() const { return body.get(); }
    bool IsMoving() const { return awake && !IsImmovable(); }

    void ApplyMobility();
    void Place(const Vector3& position, const Quaternion& rotation);
    void Show(const Vector3& position, const Quaternion& rotation);

    // In the order of a frame.
    void FollowObject();
    void BeginStep();
    void EndStep();
    void ShowBetweenSteps(float fraction);

    OdeHandle<dxBody> body;
    OdeHandle<dxJoint> planeLock;
    OdeHandle<dxJoint> rotationLock;
    std::vector<Collider*> colliders;  ///< The enabled ones.
    float mass;
    Constraints constraints = Constraints::None;
    bool kinematic = false;
    int worldJoints = 0;

    /// An immovable body is awake for one step after it was moved, so that triggers notice it.
    bool awake = true;
    int stepsAtRest = 0;
    bool hasContactsFound = false;  ///< Within a sub-step, so that no pair is taken twice.
    int contactsInSubStep = 0;      ///< The contact points that hold it in this sub-step, from either side.
    /// Whether it took as many contact points as a body may in a sub-step of this step: it is wedged in a pile.
    bool isWedged = false;
    int stepsWedged = 0;

    Vector3 previousPosition;
    Quaternion previousRotation;
    bool movedInStep = false;
    uint32_t shownPoseVersion = 0;
};
