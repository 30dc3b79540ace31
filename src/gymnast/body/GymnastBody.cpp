/*
 * Moves and joins the six bodies as one chain. Targets and constraints pass straight to the hinges
 * and bodies, while PivotWristOn and RestWrist switch the wrist between swinging freely and being
 * held straight. FitChainTo closes the gaps that moving one body opens, using the hinges as they
 * are connected at that moment.
 */
#include "gymnast/body/GymnastBody.h"

#include <algorithm>

namespace {

// In the scaled frames of the arm and the hand.
const Vector3 WristOnArm{0, 0.5f, 0};
const Vector3 WristOnHand{-0.016667f, -0.5433335f, 0};
const Vector3 GripOnArm{0, 0.65f, 0};

HingeJoint& HingeOf(const Rigidbody& body) {
    return *body.Object().Get<HingeJoint>();
}

/// Turns the body's hinge axis onto that of its neighbor.
void AlignAxis(Rigidbody& body, const Rigidbody& neighbor) {
    body.SetRotation(Math::FromToRotation(body.Forward(), neighbor.Forward()) * body.Rotation());
}

}  // namespace

GymnastBody::GymnastBody(const Chain& chain)
    : chain(chain),
      hand(*chain[0]),
      arm(*chain[1]),
      torso(*chain[2]),
      leg(*chain[3]),
      tibia(*chain[4]),
      feet(*chain[5]),
      armHingeJoint(HingeOf(arm)),
      torsoHingeJoint(HingeOf(torso)),
      legHingeJoint(HingeOf(leg)),
      tibiaHingeJoint(HingeOf(tibia)),
      feetHingeJoint(HingeOf(feet)) {}

void GymnastBody::SetTarget(HingeJoint& hinge, float degrees) const {
    hinge.spring = {jointSpring.spring, jointSpring.damper, degrees};
}

void GymnastBody::SetKneeTarget(float degrees) const {
    SetTarget(tibiaHingeJoint, degrees);
    tibiaHingeJoint.limits = {degrees - 1, degrees};
}

void GymnastBody::SetBodyConstraints(Constraints constraints) const {
    for (Rigidbody* part : chain) part->SetConstraints(constraints);
}

void GymnastBody::TranslateBody(const Vector3& delta) const {
    for (Rigidbody* part : chain) part->SetPosition(part->Position() + delta);
}

void GymnastBody::RotateBody(const Vector3& pivot, const Quaternion& turn) const {
    for (Rigidbody* part : chain) part->SetPose(pivot + turn * (part->Position() - pivot), turn * part->Rotation());
}

// The fixed body must be one of the chain's own, as it is found by address. Bodies after it are
// brought to their predecessors, then those before it to their successors; each is turned first,
// because the gap depends on its rotation.
void GymnastBody::FitChainTo(const Rigidbody& fixed) const {
    const size_t start = std::ranges::find(chain, &fixed) - chain.begin();
    for (size_t i = start + 1; i < chain.size(); ++i) {
        AlignAxis(*chain[i], *chain[i - 1]);
        chain[i]->SetPosition(chain[i]->Position() + HingeOf(*chain[i]).Gap());
    }
    // Stops at the arm while that hangs on a bar, because its hinge then no longer leads to the
    // hand.
    for (size_t i = start; i > 0 && HingeOf(*chain[i]).ConnectedBody() == chain[i - 1]; --i) {
        AlignAxis(*chain[i - 1], *chain[i]);
        chain[i - 1]->SetPosition(chain[i - 1]->Position() - HingeOf(*chain[i]).Gap());
    }
}

void GymnastBody::PivotWristOn(Rigidbody& pivot) {
    armHingeJoint.limits.reset();
    armHingeJoint.SetAnchor(GripOnArm);
    armHingeJoint.ConnectTo(pivot, {});
}

void GymnastBody::RestWrist() {
    armHingeJoint.limits = {0, 0};
    armHingeJoint.SetAnchor(WristOnArm);
    if (armHingeJoint.IsActiveAndEnabled()) {
        // The hand is posed at the wrist and given the arm's motion before it is connected, so
        // that the joint starts without a gap or a jerk.
        const Vector3 toWrist = arm.Rotation() * (WristOnHand * hand.Object().Scale());
        hand.SetPose(armHingeJoint.WorldAnchor() - toWrist, arm.Rotation());
        hand.SetVelocity(arm.PointVelocity(hand.Position()));
        hand.SetAngularVelocity(arm.AngularVelocity());
    }
    armHingeJoint.ConnectTo(hand, WristOnHand);
}
