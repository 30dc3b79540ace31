/*
 * Ties scene components to ODE shapes. Enabling a collider finds its body, fits the shape and adds
 * it to the collision space, and disabling takes it out again. `Fit` is the shared path for
 * changes: the subclass sizes the shape through `Resize`, then it is placed relative to the body
 * or, for scenery, in the world.
 */
#include "engine/physics/Collider.h"

#include <ode/ode.h>

#include "engine/physics/OdeMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

/// The solver refuses shapes without volume.
constexpr float SmallestExtent = 1e-4f;

float Largest(const Vector3& vector) {
    return std::max({vector.x, vector.y, vector.z});
}

}  // namespace

Collider::Collider(dxGeom* shape, const Vector3& center) : geom(shape), center(center) {
    // Lets collision searches get from an ODE shape back to its collider.
    dGeomSetData(shape, this);
}

void Collider::SetCenter(const Vector3& value) {
    center = value;
    Fit();
}

Vector3 Collider::ClosestPointOnBounds(const Vector3& point) const {
    // ODE fills this as min x, max x, min y, max y, min z, max z. A point inside the box comes
    // back unchanged.
    dReal bounds[6];
    dGeomGetAABB(Geom(), bounds);
    return glm::clamp(point, Vector3(bounds[0], bounds[2], bounds[4]), Vector3(bounds[1], bounds[3], bounds[5]));
}

void Collider::OnEnable() {
    // The body is looked up only here, so a change of ancestors takes effect when the collider is
    // next enabled.
    body = Object().GetInParents<Rigidbody>();
    // Must come before `Fit`, because ODE accepts an offset only for a shape that has a body.
    // `Add` comes last and uses `body` to tell scenery apart.
    dGeomSetBody(Geom(), body ? body->Handle() : nullptr);
    if (body) body->colliders.push_back(this);
    Fit();
    PhysicsWorld::Current().Space().Add(*this);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Space().Remove(*this);
    if (body) std::erase(body->colliders, this);
}

void Collider::Fit() {
    // A change made while disabled is only stored; `OnEnable` fits the shape later.
    if (!IsActiveAndEnabled()) return;
    // `FollowObjects` compares this with the object's version and refits scenery only when they
    // differ.
    fittedPoseVersion = Object().PoseVersion();
    Resize(glm::abs(Object().Scale()));
    body ? PlaceOnBody() : PlaceInWorld();
}

void Collider::PlaceInWorld() {
    const Vector3 position = Object().TransformPoint(center);
    // A position that is not finite never reaches the solver; the shape stays where it was.
    if (!Math::IsFinite(position)) return;
    dGeomSetPosition(Geom(), position.x, position.y, position.z);
    dGeomSetQuaternion(Geom(), Ode::ToArray(Object().Rotation() * ShapeRotation()).data());
}

/// Works from local poses, so that the result does not depend on where the body is drawn at the moment.
void Collider::PlaceOnBody() {
    Vector3 position = center * Object().Scale();
    Quaternion rotation = ShapeRotation();
    // Climbs to the body's object, turning the offset by each local rotation and adding each local
    // position in the parent's scale. Unrotated, with a scale of 2 throughout, a center of (0, 1,
    // 0) on a child at (3, 0, 0) starts as (0, 2, 0) and ends as (6, 2, 0). For a collider on the
    // body's own object the loop does not run.
    for (const SceneObject* step = &Object(); step != &body->Object(); step = step->Parent()) {
        position = step->LocalRotation() * position + step->LocalPosition() * step->Parent()->Scale();
        rotation = step->LocalRotation() * rotation;
    }
    dGeomSetOffsetPosition(Geom(), position.x, position.y, position.z);
    dGeomSetOffsetQuaternion(Geom(), Ode::ToArray(rotation).data());
}

// The unit lengths are placeholders until the first `Fit`, and the null space leaves adding the
// shape to `OnEnable`.
BoxCollider::BoxCollider(const Vector3& size, const Vector3& center)
    : Collider(dCreateBox(nullptr, 1, 1, 1), center), size(size) {}

void BoxCollider::SetSize(const Vector3& value) {
    size = value;
    Fit();
}

void BoxCollider::Resize(const Vector3& scale) {
    const Vector3 lengths = glm::max(glm::abs(size) * scale, SmallestExtent);
    dGeomBoxSetLengths(Geom(), lengths.x, lengths.y, lengths.z);
}

bool BoxCollider::Contains(const Vector3& point) const {
    // ODE's depth is positive inside and zero on the surface, so a point on the surface is not
    // contained.
    return dGeomBoxPointDepth(Geom(), point.x, point.y, point.z) > 0;
}

SphereCollider::SphereCollider(float radius, const Vector3& center)
    : Collider(dCreateSphere(nullptr, 1), center), radius(radius) {}

void SphereCollider::Resize(const Vector3& scale) {
    // A sphere cannot stretch, so the largest scale counts: radius 0.5 under (1, 3, 2) becomes
    // 1.5.
    dGeomSphereSetRadius(Geom(), std::max(radius * Largest(scale), SmallestExtent));
}

bool SphereCollider::Contains(const Vector3& point) const {
    return dGeomSpherePointDepth(Geom(), point.x, point.y, point.z) > 0;
}

CapsuleCollider::CapsuleCollider(float radius, float height, const Vector3& axis, const Vector3& center)
    : Collider(dCreateCapsule(nullptr, 1, 1), center), radius(radius), height(height), axis(glm::abs(axis)) {}

void CapsuleCollider::Resize(const Vector3& scale) {
    // `1 - axis` masks out the capsule's own direction. With axis (0, 1, 0), scale (1, 2, 3),
    // radius 0.5 and height 4, the radius becomes 1.5 and the shaft 8 - 3 = 5.
    const float scaledRadius = std::max(radius * Largest(scale * (1.0f - axis)), SmallestExtent);
    const float shaft = height * glm::dot(scale, axis) - 2 * scaledRadius;
    // ODE's length leaves out the round caps. A height below the diameter gives almost a sphere,
    // with the shaft held at the smallest extent.
    dGeomCapsuleSetParams(Geom(), scaledRadius, std::max(shaft, SmallestExtent));
}

bool CapsuleCollider::Contains(const Vector3& point) const {
    return dGeomCapsulePointDepth(Geom(), point.x, point.y, point.z) > 0;
}

Quaternion CapsuleCollider::ShapeRotation() const {
    // ODE builds a capsule along one fixed axis, so it has to be turned onto the chosen one.
    return Math::FromToRotation(Axis::Forward, axis);
}
