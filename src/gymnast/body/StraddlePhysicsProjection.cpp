/*
 * Scales and shears a segment's box and joint anchors by how far the bone's shadow on the XY plane
 * has moved from its closed position. The constructor keeps the closed measures, and Apply starts
 * from them each time, so repeated calls do not add up.
 */
#include "gymnast/body/StraddlePhysicsProjection.h"

namespace {

constexpr float ShortestProjection = 0.0001f;

}  // namespace

// Measures are kept multiplied by the body's scale, so that an uneven scale does not distort the
// shear; ToLocal divides it out again.
StraddlePhysicsProjection::StraddlePhysicsProjection(HingeJoint& joint, HingeJoint* nextJoint,
                                                     const Vector3& boneOffset, const Quaternion& closedRotation,
                                                     const Vector3& proxyAxis)
    : joint(joint),
      nextJoint(nextJoint),
      collider(*joint.Object().Get<BoxCollider>()),
      bodyScale(joint.Object().Scale()),
      baseSize(collider.Size() * bodyScale),
      baseCenter(collider.Center() * bodyScale),
      baseAnchor(joint.Anchor() * bodyScale),
      baseConnectedAnchor(nextJoint ? nextJoint->ConnectedAnchor() * bodyScale : Vector3()),
      proxyAxis(proxyAxis),
      boneOffset(boneOffset),
      closedDirection(DirectionInPlane(closedRotation)),
      closedProjection(glm::dot(proxyAxis, closedDirection)) {}

void StraddlePhysicsProjection::Apply(const Quaternion& rotation) const {
    Vector3 axis = proxyAxis;
    if (std::abs(closedProjection) > ShortestProjection) {
        // With `proxyAxis` up, a closed shadow of (0, -0.4, 0) that shrinks to (0, -0.2, 0) adds
        // (0, 0.2, 0) / -0.4, which leaves an axis of (0, 0.5, 0): half the length.
        axis += (DirectionInPlane(rotation) - closedDirection) / closedProjection;
    }
    // A size has no direction, hence the absolute value; centre and anchors keep the sign.
    collider.SetSize(ToLocal(Project(baseSize, glm::abs(axis))));
    collider.SetCenter(ToLocal(Project(baseCenter, axis)));
    joint.SetAnchor(ToLocal(Project(baseAnchor, axis)));
    if (nextJoint) nextJoint->SetConnectedAnchor(ToLocal(Project(baseConnectedAnchor, axis)));
}

Vector3 StraddlePhysicsProjection::DirectionInPlane(const Quaternion& rotation) const {
    const Vector3 direction = rotation * boneOffset;
    return {direction.x, direction.y, 0};
}

Vector3 StraddlePhysicsProjection::Project(const Vector3& point, const Vector3& projectedAxis) const {
    // Only the part of the point along `proxyAxis` follows the new axis; its width and depth stay.
    return point + (projectedAxis - proxyAxis) * glm::dot(point, proxyAxis);
}
