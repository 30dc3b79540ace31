#pragma once

#include <memory>
#include <string_view>

#include "core/json/ContentNode.h"
#include "engine/render/Material.h"

/// The shared materials of assets/materials.json, where each is an object of property values with an optional
/// "shader" and "transparent":
///
///     "steel": {"_BaseColor": "#C9D2DC", "_Metallic": 0.8}
///
/// They last as long as the engine. "primary", "secondary" and "secondaryBending" carry the map's two colours.
namespace Materials {

/// Throws `AssetError` for an unknown name.
std::shared_ptr<Material> Get(std::string_view name);

/// The material that a text in a content file names.
std::shared_ptr<Material> NamedBy(const ContentNode& name);

/// Takes the members whose names start with "_", which must be properties of the material.
void ReadProperties(const ContentNode& node, Material& material);

void Unload();

}  // namespace Materials
