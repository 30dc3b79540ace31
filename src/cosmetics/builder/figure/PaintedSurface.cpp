/*
 * Divides a mesh into coats by cutting its triangles where a field changes sign. `Paint` runs one
 * cut per field over all triangles, and each cut narrows the `inside` mark, so what is still
 * marked at the end lies inside every field and takes the coat. No triangle is dropped, which lets
 * `Extract` hand out the surface coat by coat.
 */
#include "cosmetics/builder/figure/PaintedSurface.h"

#include <algorithm>

PaintedSurface::PaintedSurface(const Geometry& surface) : vertices(surface.vertices) {
    for (size_t i = 0; i < surface.indices.size(); i += 3) {
        triangles.push_back({{surface.indices[i], surface.indices[i + 1], surface.indices[i + 2]}});
    }
}

void PaintedSurface::Paint(int coat, std::span<const Field> fields) {
    for (const Field& field : fields) Cut(field);
    for (Triangle& triangle : triangles) {
        // Sets the mark back to true as it reads it, since the next `Paint` starts from that.
        if (std::exchange(triangle.inside, true)) triangle.coat = coat;
    }
}

void PaintedSurface::Cut(const Field& field) {
    crossings.clear();
    depths.clear();
    for (const Vertex& vertex : vertices) depths.push_back(field(vertex.position));
    // A depth of exactly 0 counts as outside, so the two ends of a cut edge never have equal
    // depths.
    const auto isInside = [this](uint32_t vertex) { return depths[vertex] < 0; };

    for (Triangle whole : std::exchange(triangles, {})) {
        const auto add = [&](std::array<uint32_t, 3> corners, bool inside) {
            triangles.push_back({corners, whole.coat, whole.inside && inside});
        };
        const auto insideCount = std::ranges::count_if(whole.corners, isInside);
        if (insideCount == 0 || insideCount == 3) {
            add(whole.corners, insideCount == 3);
            continue;
        }
        // The corner that is alone on its side comes first.
        const bool aloneInside = insideCount == 1;
        // Rotating keeps the winding, which swapping corners would not. If just the second of
        // three corners is inside, the order becomes second, third, first.
        std::ranges::rotate(whole.corners, std::ranges::find(whole.corners, aloneInside, isInside));
        const auto [a, b, c] = whole.corners;
        const uint32_t ab = CrossingOn(a, b);
        const uint32_t ac = CrossingOn(a, c);
        add({a, ab, ac}, aloneInside);
        add({ab, b, c}, !aloneInside);
        add({ab, c, ac}, !aloneInside);
    }
}

uint32_t PaintedSurface::CrossingOn(uint32_t a, uint32_t b) {
    // The key ignores the edge's direction, as the two triangles beside it usually run along it in
    // opposite ways. Both get the same new vertex and stay joined.
    const auto [crossing, isNew] = crossings.try_emplace(std::minmax(a, b), vertices.size());
    if (isNew) {
        // Where the depth reaches 0 on a straight line between the ends: -1 and 3 give t = 0.25.
        const float t = depths[a] / (depths[a] - depths[b]);
        const Vertex& from = vertices[a];
        const Vertex& to = vertices[b];
        vertices.push_back({Math::Lerp(from.position, to.position, t),
                            Math::Normalized(Math::Lerp(from.normal, to.normal, t)), Math::Lerp(from.uv, to.uv, t)});
    }
    return crossing->second;
}

Geometry PaintedSurface::Extract(int coat) const {
    constexpr uint32_t NotTaken = ~0u;
    Geometry geometry;
    // The new index of each vertex once it is taken. Corners are shared within a coat, while those
    // on a border are copied into each coat that meets there.
    std::vector<uint32_t> places(vertices.size(), NotTaken);
    for (const Triangle& triangle : triangles) {
        if (triangle.coat != coat) continue;
        for (const uint32_t corner : triangle.corners) {
            if (places[corner] == NotTaken) {
                places[corner] = geometry.vertices.size();
                geometry.vertices.push_back(vertices[corner]);
            }
            geometry.indices.push_back(places[corner]);
        }
    }
    return geometry;
}
