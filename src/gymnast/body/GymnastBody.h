#pragma once

#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "gymnast/body/BodyDefinition.h"

/// The ragdoll: six bodies in a chain, each hinged about Z to the one before. One arm and one leg stand for both.
/// Hinge angles are zero in the standby pose: the shoulder is -90 with the arms overhead, the hip 155 in a pike,
/// the knee -130 in a tuck and the ankle -60 when pointed.
class GymnastBody {
public:
    using Chain = std::array<Rigidbody*, BodyDefinition::PartCount>;

    explicit GymnastBody(const Chain& chain);

    const Chain chain;
    Rigidbody& hand;
    Rigidbody& arm;
    Rigidbody& torso;
    Rigidbody& leg;
    Rigidbody& tibia;
    Rigidbody& feet;

    HingeJoint& armHingeJoint;    ///< Wrist
    HingeJoint& torsoHingeJoint;  ///< Shoulder
    HingeJoint& legHingeJoint;    ///< Hip
    HingeJoint& tibiaHingeJoint;  ///< Knee
    HingeJoint& feetHingeJoint;   ///< Ankle

    /// The strength that every hinge gets with its next target.
    JointSpring jointSpring;

    void SetTarget(HingeJoint& hinge, float degrees) const;
    /// The knee is held within a degree of its target.
    void SetKneeTarget(float degrees) const;

    void SetBodyConstraints(Constraints constraints) const;
    void TranslateBody(const Vector3& delta) const;
    /// Turns all six as one, keeping their velocities.
    void RotateBody(const Vector3& pivot, const Quaternion& turn) const;

    /// Moves all other bodies so that every joint fits again, after this one was moved. Left to the solver, the gaps
    /// would be closed with force, and a catch or a landing would gain energy.
    void FitChainTo(const Rigidbody& fixed) const;

    /// Lets the arm swing freely about the origin of a bar's body, or of the hand when that is held in place.
    void PivotWristOn(Rigidbody& pivot);
    /// Puts the hand back at the end of the arm and holds the wrist straight.
    void RestWrist();
    bool IsWristResting() const { return armHingeJoint.limits.has_value(); }
};
