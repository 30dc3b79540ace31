#pragma once

#include <vector>

#include "engine/render/Geometry.h"

/// A smooth closed shape around the Y axis, such as a limb, given by oval sections. The surface follows them the way
/// a curve follows its control points, and rounds off over the first and the last.
class Loft {
public:
    struct Section {
        float y = 0;
        Vector2 center;  ///< x and z.
        Vector2 radii;
    };

    /// The sections rise. A `squareness` of 2 gives ellipses, a higher one fuller corners.
    Loft(std::vector<Section> sections, float squareness, float tolerance);

    /// u runs round from the back (-X) over the right side (-Z) and the front; v from 0 at the bottom to 1 at the top.
    Geometry Build() const;

    /// Bends a shape whose x counts from the front of the loft onto that front.
    void LayOnFront(Geometry& shape) const;

private:
    /// The largest x of the surface at that place, or that of its nearest edge.
    float FrontAt(float y, float z) const;
    Vector3 PointOn(const Section& ring, float turns) const;

    std::vector<Section> rings;
    float squareness;
    int sides;
};
