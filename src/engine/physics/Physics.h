#pragma once

#include <optional>
#include <span>

#include "core/math/Vector.h"
#include "engine/objects/Layer.h"

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Gravity and questions about the colliders of the world. No query allocates.
namespace Physics {

enum class Triggers { Include, Ignore };

inline const Vector3 StandardGravity{0, -9.81f, 0};

Vector3 Gravity();
void SetGravity(const Vector3& gravity);

/// Fills the buffer with colliders that touch the sphere, triggers included, in the order in which they were enabled.
/// Returns the part of it that was filled.
std::span<Collider*> OverlapSphere(const Vector3& center, float radius, LayerMask layers, std::span<Collider*> buffer);

/// The nearest hit. A collider that holds the ray's origin is not hit.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance,
                                  LayerMask layers = ~LayerMask::Of(Layer::IgnoreRaycast),
                                  Triggers triggers = Triggers::Include);

/// Moves bodies and colliders to where their objects have been put. Every step does this, and so does every query
/// outside a step.
void SyncTransforms();

/// Whether colliders on the two layers meet, as solids or as triggers.
bool LayersCollide(Layer first, Layer second);

}  // namespace Physics
