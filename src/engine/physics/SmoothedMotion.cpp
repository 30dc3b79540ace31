/*
 * Blends an object's local pose between steps. EndStep records what the step's code left as
 * `current`, BeginStep puts it back and makes it `previous`, and ShowBetweenSteps shows a mix.
 * `shown` is the last pose known here, by which an outside change is noticed.
 */
#include "engine/physics/SmoothedMotion.h"

#include "engine/physics/PhysicsWorld.h"

void SmoothedMotion::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void SmoothedMotion::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

void SmoothedMotion::BeginStep() {
    FollowObject();
    previous = current;
    Show(current);
}

void SmoothedMotion::EndStep() {
    shown = current = LocalPose();
    // Under a new parent the old local pose means another place, so the blend starts afresh.
    if (std::exchange(parent, Object().Parent()) != Object().Parent()) previous = current;
}

void SmoothedMotion::ShowBetweenSteps(float fraction) {
    FollowObject();
    if (previous == current) return;
    Show({Math::Lerp(previous.position, current.position, fraction),
          Math::Lerp(previous.rotation, current.rotation, fraction)});
}

void SmoothedMotion::FollowObject() {
    // An outside change replaces both ends, so it is not blended.
    if (LocalPose() != shown) previous = current = shown = LocalPose();
}

void SmoothedMotion::Show(const Pose& pose) {
    if (pose == shown) return;
    Object().SetLocalPosition(pose.position);
    Object().SetLocalRotation(pose.rotation);
    shown = LocalPose();
}
