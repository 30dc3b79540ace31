#pragma once

#include <string>
#include <vector>

#include "engine/objects/SceneObject.h"

namespace Velmora::Domain {

/// An entry of a palette. Maps refer to it by its id, so an id never changes once it is given.
struct MapObject {
    int id = 0;
    std::string name;  ///< For whoever reads the file; players know an object by its look.
    float depth = 0;   ///< How far behind the gymnast's plane the editor places it.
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
    static MapEditorSO Load();

    Palette barObjects;
    Palette groundObjects;
    Palette environmentObjects;
};

}  // namespace Velmora::Domain

using Velmora::Domain::MapEditorSO;
using Velmora::Domain::MapObject;
using Velmora::Domain::Palette;
