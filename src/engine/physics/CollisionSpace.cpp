#include "engine/physics/CollisionSpace.h"

#include <ode/ode.h>

#include <algorithm>

#include "engine/physics/OdeMath.h"
#include "engine/physics/Rigidbody.h"

namespace {

constexpr int MaxContactsPerPair = 4;
constexpr size_t ExpectedNeighbors = 256;

/// The tree covers the area in which the gymnast can be; what lies outside is merely slower to find. Its center is
/// off the origin so that the floor and the first apparatus do not straddle its coarsest cells.
constexpr dVector3 TreeCenter{-43, 61, 0};
constexpr dVector3 TreeHalfSize{160, 160, 160};
/// Its finest cells are 2.5 m across, so that a search among parts piled within a few metres looks through those of
/// a few cells rather than all of them. Which colliders a search finds does not depend on it.
constexpr int TreeDepth = 7;

/// The far end of an unbounded ray.
constexpr float LongestRay = 1e5f;

bool Touch(dGeomID first, dGeomID second) {
    dContactGeom contact;
    return dCollide(first, second, 1 | CONTACTS_UNIMPORTANT, &contact, sizeof contact) > 0;
}

/// A body that hangs from the world is part of an apparatus, whose frame must not get in its way.
bool IsFixture(const Collider& collider) {
    return !collider.AttachedBody() || collider.AttachedBody()->IsTiedToWorld();
}

bool MayMeet(const Collider& first, const Collider& second) {
    const Rigidbody* body = second.AttachedBody();
    if (body && !body->detectCollisions) return false;
    if (IsFixture(first) && IsFixture(second)) return false;
    return Physics::LayersCollide(first.Object().layer, second.Object().layer) &&
           !second.excludedLayers.Contains(first.Object().layer);
}

}  // namespace

CollisionSpace::CollisionSpace()
    : space(dQuadTreeSpaceCreate(nullptr, TreeCenter, TreeHalfSize, TreeDepth)),
      probeSphere(dCreateSphere(nullptr, 1)),
      probeRay(dCreateRay(nullptr, 1)) {
    dSpaceSetCleanup(space.get(), 0);
    nearby.reserve(ExpectedNeighbors);
    contacts.reserve(MaxContactsPerPair);
}

void CollisionSpace::Add(Collider& collider) {
    collider.order = nextOrder++;
    dSpaceAdd(space.get(), collider.Geom());
    if (!collider.body) scenery.push_back(&collider);
}

void CollisionSpace::Remove(Collider& collider) {
    dSpaceRemove(space.get(), collider.Geom());
    std::erase(scenery, &collider);
}

void CollisionSpace::FollowObjects() {
    for (Collider* collider : scenery) {
        if (collider->Object().PoseVersion() != collider->fittedPoseVersion) collider->Fit();
    }
}

void CollisionSpace::FindNearby(dxGeom* shape, LayerMask layers, Order order) {
    struct Search {
        dGeomID shape;
        LayerMask layers;
        std::vector<Collider*>& found;
    } search{shape, layers, nearby};

    nearby.clear();
    dSpaceCollide2(shape, reinterpret_cast<dGeomID>(space.get()), &search, [](void* data, dGeomID a, dGeomID b) {
        const auto& wanted = *static_cast<Search*>(data);
        auto* collider = static_cast<Collider*>(dGeomGetData(a == wanted.shape ? b : a));
        if (wanted.layers.Contains(collider->Object().layer)) wanted.found.push_back(collider);
    });
    if (order == Order::Sorted) std::ranges::sort(nearby, {}, &Collider::order);
}

std::span<Collider* const> CollisionSpace::Neighbors(const Collider& collider) {
    // Sorted once the few that may meet are left: in a pile of parts they are a small share of those nearby.
    FindNearby(collider.Geom(), ~collider.excludedLayers, Order::Unsorted);
    lastNearbyCount = nearby.size();
    std::erase_if(nearby, [&](const Collider* other) { return !MayMeet(collider, *other); });
    std::ranges::sort(nearby, {}, &Collider::order);
    return nearby;
}

std::span<const ContactPoint> CollisionSpace::Contacts(const Collider& first, const Collider& second) {
    dContactGeom found[MaxContactsPerPair];
    const int count = dCollide(first.Geom(), second.Geom(), MaxContactsPerPair, found, sizeof(dContactGeom));
    contacts.clear();
    for (const dContactGeom& contact : std::span(found, count)) {
        const ContactPoint point{Ode::ToVector(contact.pos), Ode::ToVector(contact.normal), contact.depth};
        if (Math::IsFinite(Vector3(point.normal))) contacts.push_back(point);
    }
    return contacts;
}

bool CollisionSpace::Overlap(const Collider& first, const Collider& second) {
    return Touch(first.Geom(), second.Geom());
}

std::span<Collider*> CollisionSpace::OverlapSphere(const Vector3& center, float radius, LayerMask layers,
                                                   std::span<Collider*> buffer) {
    dGeomSphereSetRadius(probeSphere.get(), radius);
    dGeomSetPosition(probeSphere.get(), center.x, center.y, center.z);
    FindNearby(probeSphere.get(), layers);

    size_t count = 0;
    for (Collider* collider : nearby) {
        if (count < buffer.size() && Touch(probeSphere.get(), collider->Geom())) buffer[count++] = collider;
    }
    return buffer.first(count);
}

std::optional<RaycastHit> CollisionSpace::Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                                  Physics::Triggers triggers) {
    dGeomRaySetLength(probeRay.get(), std::min(maxDistance, LongestRay));
    dGeomRaySet(probeRay.get(), ray.origin.x, ray.origin.y, ray.origin.z, ray.direction.x, ray.direction.y,
                ray.direction.z);
    FindNearby(probeRay.get(), layers);

    std::optional<RaycastHit> nearest;
    for (Collider* collider : nearby) {
        if (collider->isTrigger && triggers == Physics::Triggers::Ignore) continue;
        dContactGeom hit;
        if (dCollide(probeRay.get(), collider->Geom(), 1, &hit, sizeof hit) == 0) continue;
        if ((nearest && hit.depth >= nearest->distance) || collider->Contains(ray.origin)) continue;
        nearest = {collider, Ode::ToVector(hit.pos), Ode::ToVector(hit.normal), static_cast<float>(hit.depth)};
    }
    return nearest;
}
