/*
 * Reads the skies from skies.json when they are first asked for and holds them until unloaded.
 * Showing one hands its material and ambient light to the current environment.
 */
#include "engine/render/Skies.h"

#include "engine/render/Environment.h"
#include "engine/render/Materials.h"

namespace {

std::vector<Sky> loaded;

std::vector<Sky> Load() {
    const ContentNode list = ContentNode::Load("skies.json")["skies"];
    std::vector<Sky> skies;
    for (const ContentNode& node : list.Items()) {
        const auto material = std::make_shared<Material>(Shader::Sky, node["name"].As<std::string>());
        Materials::ReadProperties(node, *material);
        skies.push_back({material, node["ambient"].As<Color>()});
    }
    // `All` takes an empty list to mean that nothing is loaded yet, so a valid list needs an
    // entry.
    if (skies.empty()) list.Fail("expected at least one sky");
    return skies;
}

}  // namespace

void Sky::Show() const {
    Environment::Current().skybox = material;
    Environment::Current().ambientLight = ambient;
}

std::span<const Sky> Skies::All() {
    if (loaded.empty()) loaded = Load();
    return loaded;
}

// Spans from `All` dangle after this; the next call reads the file again.
void Skies::Unload() {
    loaded.clear();
}
