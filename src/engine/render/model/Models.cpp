#include "engine/render/model/Models.h"

#include <map>

#include "core/Assets.h"
#include "engine/render/model/ModelBuilder.h"

namespace {

ModelSources sources;
std::map<std::string, Model, std::less<>> built;

const ModelSources& Sources() {
    if (!sources.empty()) return sources;
    ModelSources all;
    for (const std::string& file : Assets::List("models", ".json")) {
        for (const auto& [name, parts] : ContentNode::Load(file).Members()) {
            if (!all.emplace(name, parts).second) parts.Fail("another file has a model of this name");
        }
    }
    return sources = std::move(all);
}

}  // namespace

const Model& Models::Get(std::string_view name) {
    if (const auto model = built.find(name); model != built.end()) return model->second;
    const auto parts = Sources().find(name);
    if (parts == Sources().end()) throw AssetError(fmt::format("assets/models: \"{}\" is missing", name));
    return built.emplace(name, BuildModel(parts->second, Sources())).first->second;
}

MeshRenderer& Models::Attach(SceneObject& object, std::string_view name) {
    return object.Add<MeshRenderer>(Get(name));
}

std::vector<std::string> Models::Names() {
    std::vector<std::string> names;
    for (const auto& [name, parts] : Sources()) names.push_back(name);
    return names;
}

void Models::Unload() {
    sources.clear();
    built.clear();
}
