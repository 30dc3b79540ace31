#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/json/ContentNode.h"
#include "engine/render/Geometry.h"
#include "engine/render/Material.h"

/// Lists of parts by the name of their model.
using ModelSources = std::map<std::string, ContentNode, std::less<>>;

/// Those of every file in a folder under assets/.
ModelSources LoadModelSources(std::string_view folder);

using ShapeReceiver = std::function<void(Geometry&, const std::shared_ptr<Material>&)>;

/// Makes the triangles of a list of parts, as Models.h describes them, and hands over those of each placed shape.
/// `tolerance` is how far, in units, a curved surface may stray from its true shape.
void ReadParts(const ContentNode& parts, const ModelSources& sources, float tolerance, const ShapeReceiver& receive);
