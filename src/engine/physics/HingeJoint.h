#pragma once

#include <optional>

#include "engine/physics/Joint.h"

/// Turns a hinge towards an angle. It takes the shorter way round, so the target may lie anywhere on the circle.
struct JointSpring {
    float spring = 0;  ///< N m/rad
    float damper = 0;  ///< N m s/rad
    float targetPosition = 0;
};

/// The range of a hinge, less than a full turn. A range of at most two degrees is held like a servo: it may move
/// every step, and the hinge follows.
struct JointLimits {
    float min = 0;
    float max = 0;
};

/// Lets a body turn about one axis only. The angle is that of the body against the connected one, and is zero in
/// the pose that the two have when they are connected.
class HingeJoint final : public Joint {
public:
    /// Hinges the body to the world, at the place where `anchor` is when the joint is first enabled. Anchor and axis
    /// are in the object's scaled frame.
    explicit HingeJoint(const Vector3& anchor = {}, const Vector3& axis = Axis::Forward);

    JointSpring spring;
    std::optional<JointLimits> limits;

    /// Hinges the body to another instead; `otherAnchor` is in that one's scaled frame. The anchors need not meet
    /// yet, but the solver closes a gap with force: to add no energy, move one side by `Gap()`.
    void ConnectTo(Rigidbody& other, const Vector3& otherAnchor);

    Vector3 Anchor() const { return anchor; }
    void SetAnchor(const Vector3& value);
    Vector3 ConnectedAnchor() const { return connectedAnchor.value_or(Vector3()); }
    void SetConnectedAnchor(const Vector3& value);

    Vector3 WorldAnchor() const { return Body().TransformPoint(anchor); }
    /// From the body's anchor to the connected one.
    Vector3 Gap() const;
    /// From -180 to 180.
    float Angle() const { return static_cast<float>(glm::degrees(Radians())); }

private:
    void Connect() override;
    void Drive(double secondsLeftInStep) override;
    void Slacken() override;

    double Radians() const;
    void Assemble(float middle);
    void DriveMotor(double velocity, double softness);

    OdeHandle<dxJoint> hinge;
    OdeHandle<dxJoint> motor;
    Vector3 anchor;
    Vector3 axis;
    std::optional<Vector3> connectedAnchor;
    glm::dquat restRotation;  ///< The body in the connected one's frame at angle zero.
    /// The angle that the solver counts from. Empty when it has yet to be told the anchors.
    std::optional<float> assembledAt;
};
