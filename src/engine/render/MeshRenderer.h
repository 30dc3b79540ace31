#pragma once

#include <optional>

#include "engine/render/Renderer.h"

/// A mesh with one material for each of its sections.
struct Model {
    std::shared_ptr<Mesh> mesh;
    std::vector<std::shared_ptr<Material>> materials;
};

/// Draws a model at its object's pose and scale.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(const Model& model) : Renderer(model.materials), mesh(model.mesh) {}

    const Mesh& SharedMesh() const { return *mesh; }

    Bounds WorldBounds() const override;
    Mesh& MeshFor(const View& view, float allowedError) override;

private:
    std::shared_ptr<Mesh> mesh;
    mutable Bounds bounds;
    mutable std::optional<uint32_t> boundsPoseVersion;
};
