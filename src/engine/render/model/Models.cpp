/*
 * Loads the part lists at the first request, builds each model when its name is first asked for
 * and keeps it in `built` for later calls. The part lists stay loaded too, since one model may
 * take in the parts of another.
 */
#include "engine/render/model/Models.h"

#include <map>

#include "core/Assets.h"
#include "engine/render/model/ModelBuilder.h"

namespace {

ModelSources sources;
std::map<std::string, Model, std::less<>> built;

const ModelSources& Sources() {
    if (sources.empty()) sources = LoadModelSources("models");
    return sources;
}

}  // namespace

const Model& Models::Get(std::string_view name) {
    if (const auto model = built.find(name); model != built.end()) return model->second;
    const auto parts = Sources().find(name);
    if (parts == Sources().end()) throw AssetError(fmt::format("assets/models: \"{}\" is missing", name));
    // A map's entries stay put as others are added, so this reference holds until `Unload`.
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
