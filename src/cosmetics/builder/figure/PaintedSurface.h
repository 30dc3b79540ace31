#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/render/Geometry.h"

/// A surface divided into coats of paint. Triangles are cut along a coat's border, so that a neckline or a stripe is
/// sharp however coarse the mesh, and their neighbours with them, so that no crack opens when the surface bends.
class PaintedSurface {
public:
    /// Negative on the inside.
    using Field = std::function<float(const Vector3&)>;

    /// All of it starts as coat 0.
    explicit PaintedSurface(const Geometry& surface);

    /// Gives the coat to what lies inside all the fields.
    void Paint(int coat, std::span<const Field> fields);

    Geometry Extract(int coat) const;

private:
    struct Triangle {
        std::array<uint32_t, 3> corners;
        int coat = 0;
        bool inside = true;
    };

    void Cut(const Field& field);
    uint32_t CrossingOn(uint32_t a, uint32_t b);

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;

    // Of the cut in progress.
    std::vector<float> depths;
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> crossings;
};
