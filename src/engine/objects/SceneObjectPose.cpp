/*
 * Keeps the local pose as the source and derives the cached world pose from it and the parent's.
 * The setters write only to `local`, converting world values into the parent's frame first, then
 * mark the object and its descendants stale. `UpdateWorldPose` rebuilds the cache and counts a new
 * version.
 */
#include "engine/objects/SceneObject.h"

void SceneObject::SetLocalPosition(const Vector3& position) {
    local.position = position;
    InvalidatePose();
}

void SceneObject::SetLocalRotation(const Quaternion& rotation) {
    // Unit length is what lets `glm::conjugate` serve as the inverse in the conversions below.
    local.rotation = glm::normalize(rotation);
    InvalidatePose();
}

void SceneObject::SetLocalScale(const Vector3& scale) {
    local.scale = scale;
    InvalidatePose();
}

void SceneObject::SetPosition(const Vector3& position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    const Quaternion turn = Math::AngleAxis(degrees, axis);
    // Both arguments are computed before `SetPose` changes anything, so the turn starts from the
    // old position and rotation.
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vector3 SceneObject::TransformPoint(const Vector3& localPoint) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vector3 SceneObject::InverseTransformPoint(const Vector3& worldPoint) const {
    const Pose& pose = WorldPose();
    // Undoes `TransformPoint` in reverse order: position, rotation, then scale.
    return glm::conjugate(pose.rotation) * (worldPoint - pose.position) / pose.scale;
}

Matrix4 SceneObject::WorldMatrix() const {
    const Pose& pose = WorldPose();
    return Math::Compose(pose.position, pose.rotation, pose.scale);
}

void SceneObject::UpdateWorldPose() const {
    world = parent ? Pose{parent->TransformPoint(local.position), parent->Rotation() * local.rotation,
                          parent->Scale() * local.scale}
                   : local;
    poseStale = false;
    ++poseVersion;
}

void SceneObject::InvalidatePose() {
    // Refreshing a child reads its parent's world pose, so below a stale object everything is
    // stale already and the walk can stop.
    if (std::exchange(poseStale, true)) return;
    for (SceneObject* child : children) child->InvalidatePose();
}
