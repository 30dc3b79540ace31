#pragma once

#include <algorithm>
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gymnast/Tags.h"

/// The gymnast's sense of what is near. An answer holds at most 30 colliders and is valid until the next question.
class Surroundings {
public:
    static constexpr LayerMask barPommelLayerMask =
        LayerMask::Of(Layer::NoPhysics, Layer::Grabbable, Layer::GrabbableNoPhysics);
    static constexpr LayerMask surfaceLayerMask = ~LayerMask::Of(Layer::Player);

    std::span<Collider*> Catchables(const Vector3& center, float radius) {
        return Physics::OverlapSphere(center, radius, barPommelLayerMask, overlapResults);
    }

    bool IsSurfaceNear(const Vector3& center, float radius) {
        return std::ranges::any_of(Physics::OverlapSphere(center, radius, surfaceLayerMask, overlapResults),
                                   [](const Collider* hit) { return hit->Object().tag != Tags::Player; });
    }

private:
    std::array<Collider*, 30> overlapResults{};
};
