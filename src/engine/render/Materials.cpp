/*
 * Reads the materials file at the first lookup and from then on hands out the same shared objects.
 * Both public lookups use one search and differ only in how they report a missing name. Unloading
 * drops the library's own pointers: materials held elsewhere live on, but a later lookup reads the
 * file again and returns new objects.
 */
#include "engine/render/Materials.h"

#include <map>

#include "core/Assets.h"

namespace {

using Library = std::map<std::string, std::shared_ptr<Material>, std::less<>>;

Library loaded;

// An entry without a shader is lit. The sky is not among the names that can be chosen here.
Shader ReadShader(const ContentNode& node) {
    if (!node.Has("shader")) return Shader::Lit;
    return node["shader"].OneOf<Shader>({{"lit", Shader::Lit},
                                         {"bendingBar", Shader::BendingBar},
                                         {"floor", Shader::Floor},
                                         {"water", Shader::Water},
                                         {"sprite", Shader::Sprite},
                                         {"indicator", Shader::Indicator}});
}

// The present value decides how the text is read: "_Metallic" starts as a float, so 0.8 is read as
// a float. Textures have no form in the file and are refused.
PropertyValue ReadValueLike(const PropertyValue& current, const ContentNode& node) {
    if (std::holds_alternative<float>(current)) return node.As<float>();
    if (std::holds_alternative<Vector4>(current)) return node.As<Vector4>();
    if (std::holds_alternative<Color>(current)) return node.As<Color>();
    node.Fail("a texture cannot be given here");
}

Library Load() {
    Library library;
    for (const auto& [name, node] : ContentNode::Load("materials.json").Members()) {
        // The shader must be known first, because the constructor fills in the properties that the
        // steps below look up.
        const auto material = library[name] = std::make_shared<Material>(ReadShader(node), name);
        material->transparent = node.Get("transparent", material->transparent);
        Materials::ReadProperties(node, *material);
    }
    return library;
}

std::shared_ptr<Material> Find(std::string_view name) {
    // The library is stored only once it is complete, so if loading throws, the next lookup starts
    // over instead of finding half of it.
    if (loaded.empty()) loaded = Load();
    const auto material = loaded.find(name);
    return material == loaded.end() ? nullptr : material->second;
}

}  // namespace

std::shared_ptr<Material> Materials::Get(std::string_view name) {
    if (auto material = Find(name)) return material;
    throw AssetError(fmt::format("assets/materials.json: \"{}\" is missing", name));
}

// Failing on the node blames the place that used the name, where `Get` blames the materials file.
std::shared_ptr<Material> Materials::NamedBy(const ContentNode& name) {
    if (auto material = Find(name.As<std::string>())) return material;
    name.Fail("unknown material");
}

void Materials::ReadProperties(const ContentNode& node, Material& material) {
    for (const auto& [name, value] : node.Members()) {
        // Passes over "shader" and "transparent", which are not properties.
        if (!name.starts_with('_')) continue;
        const PropertyValue* current = material.properties.Find(name);
        if (!current) value.Fail("the shader has no such property");
        material.properties.Set(name, ReadValueLike(*current, value));
    }
}

void Materials::Unload() {
    loaded.clear();
}
