#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/image/Bitmap.h"
#include "engine/render/Bounds.h"

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Pixel color{255, 255, 255, 255};  ///< Multiplies the material's.
    /// For skinned meshes: the bones that move the vertex, the strongest first, and their shares.
    std::array<uint8_t, 4> bones{};
    std::array<uint8_t, 4> weights{255};
};

/// Triangles in memory. The front of triangle a, b, c is where cross(b - a, c - a) points.
struct Geometry {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// Leaves out a triangle that has no area.
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    /// The corners go round the same way as a triangle's.
    void AddQuad(const std::array<Vertex, 4>& corners);
    /// Joins each row of `columns` vertices to the next. The front is where cross(down a column, along a row) points.
    void AddGrid(std::span<const Vertex> grid, size_t columns);
    void Append(const Geometry& other);

    void SetColor(const Color& color);
    /// Fronts stay outside under a mirroring matrix too.
    void Transform(const Matrix4& matrix);
    /// Gives every triangle vertices of its own with its own normal.
    void Facet();

    void Clear();
    Bounds ComputeBounds() const;
};
