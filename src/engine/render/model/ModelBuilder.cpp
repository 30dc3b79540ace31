#include "engine/render/model/ModelBuilder.h"

#include <algorithm>

namespace {

/// At 720 lines the second serves from about 6 units away, the third from 20, the fourth from 60 and the last from
/// 150, or sooner in a crowded view.
constexpr std::array ModelTolerances{0.0015f, 0.008f, 0.026f, 0.08f, 0.2f};

}  // namespace

Model ModelBuilder::Build(std::span<const float> tolerances, const std::function<void(ModelBuilder&)>& fill) {
    Model model{std::make_shared<Mesh>()};
    Mesh* level = nullptr;
    for (const float tolerance : tolerances) {
        ModelBuilder builder(model.materials, tolerance);
        fill(builder);
        if (level) level->SetCoarser(std::make_unique<Mesh>(), tolerance);
        level = &model.mesh->WithinError(tolerance);
        level->SetSections(builder.sections);
    }
    return model;
}

void ModelBuilder::Add(const Geometry& geometry, const std::shared_ptr<Material>& material) {
    const size_t index = std::ranges::find(materials, material) - materials.begin();
    if (index == materials.size()) materials.push_back(material);
    sections.resize(materials.size());
    sections[index].Append(geometry);
}

Model BuildModel(const ContentNode& parts, const ModelSources& sources) {
    return ModelBuilder::Build(ModelTolerances, [&](ModelBuilder& builder) {
        ReadParts(parts, sources, builder.Tolerance(), std::bind_front(&ModelBuilder::Add, &builder));
    });
}
