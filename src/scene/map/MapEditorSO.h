#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"

enum class ObjectCategory { Bars, Grounds, Environment };
constexpr std::array ObjectCategories{ObjectCategory::Bars, ObjectCategory::Grounds, ObjectCategory::Environment};

/// Still objects have their looks and colliders, but no bodies, joints or behaviours: they stay where they are put.
enum class ObjectMotion { Live, Still };

namespace Velmora::Domain {

/// An entry of a palette. Maps refer to it by its id, so an id never changes once it is given.
struct MapObject {
    int id = 0;
    std::string name;       ///< For whoever reads the file; players know an object by its look.
    float depth = 0;        ///< How far behind the gymnast's plane the editor places it.
    float previewZoom = 1;  ///< Enlarges the palette's preview of an object whose wires make it wide.
    Template recipe;
};

/// The objects of one category, in the order in which the editor offers them.
struct Palette {
    std::vector<MapObject> objects;

    /// Null for an unknown id.
    const MapObject* Find(int id) const;
};

/// What maps are made of: the three palettes of assets/palette/.
struct MapEditorSO {
    /// Throws `AssetError`.
    static MapEditorSO Load(ObjectMotion motion = ObjectMotion::Live);

    const Palette& Of(ObjectCategory category) const;

    Palette barObjects;
    Palette groundObjects;
    Palette environmentObjects;
};

}  // namespace Velmora::Domain

using Velmora::Domain::MapEditorSO;
using Velmora::Domain::MapObject;
using Velmora::Domain::Palette;
