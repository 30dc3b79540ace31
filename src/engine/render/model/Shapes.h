#pragma once

#include <vector>

#include "engine/render/Geometry.h"

/// The triangles of parametric shapes. Texture coordinates are in units, except that u runs from 0 to 1 around a
/// lathe or a tube. `round` is the radius of edges and corners.
namespace Shapes {

struct Detail {
    /// How far a curved surface may stray from its true shape.
    float tolerance = 0.002f;
    /// A fixed number of sides around, or 0 for as many as the tolerance asks.
    int sides = 0;
    /// How far a lathe turns.
    float arc = 360;
};

struct TubeStyle {
    Vector2 radii;  ///< At the first point and at the last.
    float round = 0;
    int ringsPerStretch = 1;
    bool roundEnds = false;
};

Geometry Plane(const Vector2& size);
Geometry Box(const Vector3& size, float round, const Detail& detail);
/// The outline is radius and height, with the outside on its right.
Geometry Lathe(const std::vector<Vector2>& outline, float round, const Detail& detail);
/// The outline may run either way round but must not cross itself.
Geometry Extrude(std::vector<Vector2> outline, float depth, float round, const Detail& detail);
Geometry Tube(const std::vector<Vector3>& points, const TubeStyle& style, const Detail& detail);

}  // namespace Shapes
