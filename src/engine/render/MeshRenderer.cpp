/*
 * Places a shared mesh in the world, keeping its world bounds until the object's pose version
 * changes and choosing its level of detail by the object's scale.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/objects/SceneObject.h"

Bounds MeshRenderer::WorldBounds() const {
    if (const uint32_t version = Object().PoseVersion(); std::exchange(boundsPoseVersion, version) != version) {
        bounds = mesh->LocalBounds().Transformed(Object().WorldMatrix());
    }
    return bounds;
}

Mesh& MeshRenderer::MeshFor(const View&, float allowedError) {
    const Vector3 scale = glm::abs(Object().Scale());
    // Turns an error in world units into mesh units: at a scale of 2, an allowed 0.1 becomes 0.05.
    // The largest axis is the strictest, and the lower limit avoids dividing by zero.
    return mesh->WithinError(allowedError / std::max({scale.x, scale.y, scale.z, Math::NegligibleLength}));
}
