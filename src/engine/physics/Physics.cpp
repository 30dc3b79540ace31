/*
 * Checks what callers pass in and forwards it to the current `PhysicsWorld`, bringing the
 * colliders in line with their objects before a query outside a step.
 */
#include "engine/physics/Physics.h"

#include "engine/objects/Time.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

/// Within a step the world is in sync already; asking again for each query would walk every collider.
CollisionSpace& SyncedSpace() {
    if (!Time::InPhysicsStep()) Physics::SyncTransforms();
    return PhysicsWorld::Current().Space();
}

}  // namespace

Vector3 Physics::Gravity() {
    return PhysicsWorld::Current().Gravity();
}

void Physics::SetGravity(const Vector3& gravity) {
    // Other values are ignored, and the old gravity stays.
    if (Math::IsFinite(gravity)) PhysicsWorld::Current().SetGravity(gravity);
}

std::span<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, LayerMask layers,
                                            std::span<Collider*> buffer) {
    if (!Math::IsFinite(center)) return {};
    return SyncedSpace().OverlapSphere(center, radius, layers, buffer);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, Triggers triggers) {
    // Tested before the space is synced, so a useless ray costs no walk. An infinite distance
    // passes; zero, negative and NaN do not.
    const bool isRay = Math::IsFinite(ray.origin) && Math::Normalized(ray.direction) != Vector3(0) && maxDistance > 0;
    return isRay ? SyncedSpace().Raycast(ray, maxDistance, layers, triggers) : std::nullopt;
}

void Physics::SyncTransforms() {
    PhysicsWorld::Current().SyncTransforms();
}

bool Physics::LayersCollide(Layer first, Layer second) {
    constexpr LayerMask Intangible = LayerMask::Of(Layer::Ui3D, Layer::Ui, Layer::NoPhysics, Layer::GrabbableNoPhysics);
    // These layers meet nothing, not even themselves. Of the remaining pairs, only player against
    // player is refused.
    if (Intangible.Contains(first) || Intangible.Contains(second)) return false;
    return first != Layer::Player || second != Layer::Player;
}
