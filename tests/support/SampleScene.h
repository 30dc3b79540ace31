#pragma once

#include <string_view>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

/// Things to draw in tests and benchmarks.
namespace SampleScene {

/// A model of tests/data/sample-models.json.
Model LoadModel(std::string_view name);
/// A model from the JSON text of its parts.
Model ParseModel(std::string_view parts);

MeshRenderer& Place(const Model& model, const Vector3& position = {});
Camera& AddCamera(const Vector3& position, const Vector3& lookedAt);

}  // namespace SampleScene
