#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/render/MeshRenderer.h"

/// The models of assets/models/*.json. Each file maps names, unique over all files, to lists of parts:
///
///     "bench": [
///       {"box": [2, 0.1, 0.4], "round": 0.03, "at": [0, 0.45, 0], "material": "wood"},
///       {"tube": [[0.8, 0, 0.15], [0.8, 0.4, 0.1]], "radius": 0.03, "mirror": "xz", "color": "#39414F"}
///     ]
///
/// A part has one shape, centred on its origin unless it is given by points:
///
///     "box": [x, y, z]                     "ramp": [x, y, z], rising towards +X
///     "sphere": radius or [x, y, z] radii  "capsule": [radius, height], upright
///     "cylinder": [radius, height]         "cone": [radius, height], with a "top" radius if it is cut off
///     "torus": [radius, thickness radius], lying flat
///     "plane": [x, z], "disc": radius      facing up, seen from above only
///     "lathe": [[radius, y], ...]          an outline from the bottom up, turned about Y
///     "extrude": [[x, y], ...], "depth"    a closed outline, thickened along Z
///     "tube": [[x, y, z], ...], "radius"   a pipe through the points; the radius may be [first, last].
///                                          "rings": n cuts each stretch into n, for a bar that bends
///     "rod"                                a tube with rounded ends
///     "group": [parts]                     "model": name, the parts of another model
///
/// and any of these:
///
///     "round": radius      rounds the edges of a box, cylinder or cone and the corners of an outline or a tube.
///                          A large one makes a smooth curve
///     "sides": n           a fixed number of sides around   "arc": degrees   a part of a turn, from +X towards +Z
///     "flat": true         shows the facets
///     "scale": n or [x, y, z], "turn": [x, y, z] degrees, "at": [x, y, z]   applied in that order
///
/// then copies, each applied to all that came before:
///
///     "repeat": [n, x, y, z]   n in all, that far apart; or a list of these, for rows of rows
///     "around": n              n in all, evenly about the Y axis; or [n, degrees between them]
///     "jitter": [x, y, z]      shifts each copy at random by up to that; "vary": share   and changes its size
///     "mirror": "x", "xz", ... adds the mirror image across each axis named
///
/// and what a group hands down to the parts that do not say otherwise:
///
///     "material": name     one of the `Materials`; "paint" when none is named
///     "color": "#RRGGBB"   multiplies the material's; a list of colours is dealt out to the copies in turn
///     "far": distance      it is never seen from nearer than this, so it needs few triangles
///
/// The parts of one material become one section, drawn in one call. Curves get as many sides as their size needs,
/// and coarser meshes for the distance are made alongside.
namespace Models {

/// Built at the first request and shared from then on. Throws `AssetError` for an unknown name or a broken model.
const Model& Get(std::string_view name);

MeshRenderer& Attach(SceneObject& object, std::string_view name);

/// Sorted.
std::vector<std::string> Names();

void Unload();

}  // namespace Models
