#pragma once

#include "engine/objects/SceneObject.h"
#include "engine/ui/layout/GridLayout.h"

/// A kind of list cell: how large it is, and how an empty one gets its widgets and its component.
struct CellLayout {
    GridMetrics metrics;
    Template build;
};

namespace CellLayouts {

CellLayout ResourceMap();
CellLayout CustomMap();
CellLayout FavoriteMap();
CellLayout SharedMap();
CellLayout Room();

}  // namespace CellLayouts
