#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

/// Where two colliders meet.
struct ContactPoint {
    glm::dvec3 position;
    glm::dvec3 normal;  ///< Towards the first collider.
    double depth = 0;
};

/// All enabled colliders in a quadtree over X and Y, and the geometry between them. What a call returns stays valid
/// until the next call of the same name.
class CollisionSpace {
public:
    CollisionSpace();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// Refits the scenery whose objects have moved.
    void FollowObjects();

    /// The colliders of other bodies and of the scenery that are near this one and allowed to meet it.
    std::span<Collider* const> Neighbors(const Collider& collider);
    /// The colliders near the one last given to `Neighbors`, those that may not meet it included: the measure of
    /// what that search cost.
    size_t LastNearbyCount() const { return lastNearbyCount; }

    /// Empty when the two are apart.
    std::span<const ContactPoint> Contacts(const Collider& first, const Collider& second);

    static bool Overlap(const Collider& first, const Collider& second);

    std::span<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask layers,
                                       std::span<Collider*> buffer);
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers, Physics::Triggers triggers);

private:
    enum class Order : bool { Unsorted, Sorted };

    /// Fills `nearby` with the colliders whose bounds meet the shape's, sorted by the order in which they were added
    /// unless told otherwise.
    void FindNearby(dxGeom* shape, LayerMask layers, Order order = Order::Sorted);

    OdeHandle<dxSpace> space;
    OdeHandle<dxGeom> probeSphere;
    OdeHandle<dxGeom> probeRay;
    std::vector<Collider*> scenery;
    std::vector<Collider*> nearby;
    std::vector<ContactPoint> contacts;
    uint64_t nextOrder = 0;
    size_t lastNearbyCount = 0;
};
