/*
 * Sets how far a bar gives way and brings it back to rest. The joint's connected anchor serves as
 * the rest position throughout. Bars without a `SpringJoint` are accepted: they keep their
 * stiffness, and their own position counts as rest.
 */
#include "gymnast/apparatus/BendingBar.h"

#include "engine/physics/SpringJoint.h"
#include "engine/render/Renderer.h"
#include "gymnast/Tags.h"

namespace {

constexpr float MaxBarTension = 2;
constexpr float UsualSpring = 12000;      // N/m
constexpr float SpringPerTension = 9000;  // N/m

}  // namespace

bool BendingBar::IsBending(const SceneObject& bar) {
    return bar.Parent() && bar.Parent()->tag == Tags::BarPhysics;
}

void BendingBar::SetBarBend(SceneObject& bar, float barTensionMultiplier) {
    SpringJoint* joint = bar.Get<SpringJoint>();
    if (!joint) return;
    // Tension 1 gives 12000 N/m, 0.5 gives 16500 and 2 gives 3000. The cap matters, as the formula
    // would reach zero at about 2.33. Infinite values and NaN count as 1, while 0 or less freezes
    // the bar.
    const float tension = std::isfinite(barTensionMultiplier) ? std::min(barTensionMultiplier, MaxBarTension) : 1;
    const bool isRigid = tension <= 0;
    joint->Body().SetConstraints(isRigid ? Constraints::FreezeAll : Constraints::SlideInPlane);
    joint->Body().SetKinematic(isRigid);
    if (!isRigid) joint->spring = UsualSpring - SpringPerTension * (tension - 1);
}

Vector3 BendingBar::RestPosition(const SceneObject& bar) {
    const SpringJoint* joint = bar.Get<SpringJoint>();
    return joint ? joint->ConnectedAnchor() : bar.Position();
}

Vector3 BendingBar::ShowRestPosition(SceneObject& bar) {
    static const PropertyId BarPosition = "_BarPosition";
    const Vector3 rest = RestPosition(bar);
    if (Renderer* renderer = bar.Get<Renderer>()) renderer->SetProperty(BarPosition, Vector4(rest, 0));
    return rest;
}

void BendingBar::ResetToRest(SceneObject& bar) {
    const SpringJoint* joint = bar.Get<SpringJoint>();
    if (!joint) return;
    Rigidbody& body = joint->Body();
    body.SetPose(joint->ConnectedAnchor(), body.Rotation());
    // Without this the bar would leave its rest position again with the speed it had.
    body.SetVelocity({});
    body.SetAngularVelocity({});
}
