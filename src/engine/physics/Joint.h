#pragma once

#include "engine/physics/Rigidbody.h"

/// Fastens the `Rigidbody` of its object, which must be added first, to another body or to the world.
class Joint : public Component {
public:
    Rigidbody& Body() const;
    /// Null for the world.
    Rigidbody* ConnectedBody() const { return connectedBody; }

protected:
    /// The world in which a joint creates its solver objects.
    static dxWorld* SolverWorld();

    /// Null for the world.
    void SetConnectedBody(Rigidbody* other);
    /// Joins the two bodies by a solver joint, once both stand where their objects do.
    void Attach(dxJoint* joint) const;

private:
    friend class PhysicsWorld;

    void OnEnable() final;
    void OnDisable() final;

    /// Called on enabling, and when the connected body changes while enabled.
    virtual void Connect() = 0;
    /// Sets the constraints for the next sub-step.
    virtual void Drive(double secondsLeftInStep) = 0;
    /// Takes the constraints out of the solver until the next `Drive`.
    virtual void Slacken() = 0;

    void PrepareSubStep(double secondsLeftInStep);
    void SetTiedToWorld(bool value);

    Ref<Rigidbody> connectedBody;
    bool connectedToWorld = true;
    bool tiedToWorld = false;
    bool driven = false;
    mutable Ref<Rigidbody> body;
};
