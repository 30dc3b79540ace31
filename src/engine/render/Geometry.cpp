/*
 * Builds and edits indexed triangles in plain memory, without touching the graphics device. New
 * vertices go behind the existing ones, so indices that are already stored stay valid. Indices lie
 * in groups of three, which the steps that walk over whole triangles rely on. The order of the
 * three decides which side is the front, so code that adds or mirrors triangles has to mind it.
 */
#include "engine/render/Geometry.h"

namespace {

// Its length is twice the triangle's area, and it points out of the front.
Vector3 AreaVector(const Vertex& a, const Vertex& b, const Vertex& c) {
    return glm::cross(b.position - a.position, c.position - a.position);
}

}  // namespace

void Geometry::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    // Measuring the area against the length of two sides makes this a test of thinness, not of
    // size, so small but well-shaped triangles survive. Corners that coincide give 0 > 0 and are
    // dropped too.
    const float span = glm::distance(vertices[a].position, vertices[b].position) +
                       glm::distance(vertices[a].position, vertices[c].position);
    if (glm::length(AreaVector(vertices[a], vertices[b], vertices[c])) > span * Math::NegligibleLength) {
        indices.insert(indices.end(), {a, b, c});
    }
}

void Geometry::AddQuad(const std::array<Vertex, 4>& corners) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // With 4 vertices already present, the new triangles are 4, 5, 6 and 4, 6, 7, which share the
    // diagonal.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Geometry::AddGrid(std::span<const Vertex> grid, size_t columns) {
    const size_t first = vertices.size();
    vertices.insert(vertices.end(), grid.begin(), grid.end());
    for (size_t i = first; i + columns < vertices.size(); ++i) {
        // The last vertex of a row has no neighbour to its right. With 3 columns and 6 vertices, i
        // runs from 0 to 2, 2 is skipped, and 0 yields the triangles 0, 3, 1 and 1, 3, 4.
        if ((i - first) % columns == columns - 1) continue;
        AddTriangle(i, i + columns, i + 1);
        AddTriangle(i + 1, i + columns, i + columns + 1);
    }
}

void Geometry::Append(const Geometry& other) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices) indices.push_back(first + index);
}

void Geometry::SetColor(const Color& color) {
    const Pixel pixel = Pixel::From(color);
    for (Vertex& vertex : vertices) vertex.color = pixel;
}

void Geometry::Transform(const Matrix4& matrix) {
    // The inverse transpose keeps normals perpendicular to their surface when the scale is uneven,
    // where the plain matrix would tilt them.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * Vector4(vertex.position, 1);
        vertex.normal = Math::Normalized(normalMatrix * vertex.normal);
    }
    // A negative determinant means the matrix mirrors, which turns each triangle inside out.
    // Swapping two of its indices turns it back.
    if (glm::determinant(normalMatrix) > 0) return;
    for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

void Geometry::Facet() {
    std::vector<Vertex> corners;
    for (uint32_t& index : indices) {
        corners.push_back(vertices[index]);
        // The index now names the copy just added, so the indices become 0, 1, 2 and so on, and
        // each three corners in a row are one triangle.
        index = corners.size() - 1;
    }
    for (size_t i = 0; i < corners.size(); i += 3) {
        corners[i].normal = corners[i + 1].normal = corners[i + 2].normal =
            glm::normalize(AreaVector(corners[i], corners[i + 1], corners[i + 2]));
    }
    vertices = std::move(corners);
}

void Geometry::Clear() {
    vertices.clear();
    indices.clear();
}

Bounds Geometry::ComputeBounds() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}
