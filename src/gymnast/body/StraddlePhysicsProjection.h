#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"

/// Reshapes one segment of the single physical leg to the shadow that the two visible ones cast on the swing plane:
/// as they open sideways, its box and the distance between its joints shrink.
class StraddlePhysicsProjection {
public:
    /// `boneOffset` leads from the bone to its child in the bone's frame. With the legs closed it runs along
    /// `proxyAxis` of the segment.
    StraddlePhysicsProjection(HingeJoint& joint, HingeJoint* nextJoint, const Vector3& boneOffset,
                              const Quaternion& closedRotation, const Vector3& proxyAxis);

    /// `rotation` is the bone's, in the segment's frame.
    void Apply(const Quaternion& rotation) const;

private:
    Vector3 DirectionInPlane(const Quaternion& rotation) const;
    Vector3 Project(const Vector3& point, const Vector3& projectedAxis) const;
    Vector3 ToLocal(const Vector3& point) const { return point / bodyScale; }

    HingeJoint& joint;
    HingeJoint* nextJoint;
    BoxCollider& collider;
    Vector3 bodyScale;
    Vector3 baseSize;
    Vector3 baseCenter;
    Vector3 baseAnchor;
    Vector3 baseConnectedAnchor;
    Vector3 proxyAxis;
    Vector3 boneOffset;
    Vector3 closedDirection;
    float closedProjection;
};
