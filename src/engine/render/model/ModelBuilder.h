#pragma once

#include <functional>

#include "engine/render/MeshRenderer.h"
#include "engine/render/model/PartReader.h"

/// Gathers triangles by material, at one level of detail.
class ModelBuilder {
public:
    ModelBuilder(std::vector<std::shared_ptr<Material>>& materials, float tolerance)
        : materials(materials), tolerance(tolerance) {}

    /// Calls `fill` once for each level of detail, finest first. Sections are in the order of their materials' first
    /// use.
    static Model Build(std::span<const float> tolerances, const std::function<void(ModelBuilder&)>& fill);

    /// How far, in units, a curved surface may stray from its true shape.
    float Tolerance() const { return tolerance; }
    void Add(const Geometry& geometry, const std::shared_ptr<Material>& material);

private:
    std::vector<std::shared_ptr<Material>>& materials;  ///< Shared by all the levels.
    std::vector<Geometry> sections;
    float tolerance;
};

Model BuildModel(const ContentNode& parts, const ModelSources& sources = {});
