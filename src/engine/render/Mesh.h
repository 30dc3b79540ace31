#pragma once

#include <memory>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/gl/GlObject.h"

/// Triangles to draw, in sections: a renderer draws section i with its material i. They go to the graphics device
/// at the first draw, so making a mesh needs no window.
class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::span<const Geometry> sections) { SetSections(sections); }

    void SetSections(std::span<const Geometry> sections);

    int SectionCount() const { return static_cast<int>(sectionEnds.size()); }
    int TriangleCount(int section) const;
    int TriangleCount() const { return static_cast<int>(geometry.indices.size() / 3); }
    const Geometry& AllGeometry() const { return geometry; }
    const Bounds& LocalBounds() const { return bounds; }

    /// Gives a stand-in with the same sections and fewer triangles, which strays from this shape by `error` units.
    void SetCoarser(std::unique_ptr<Mesh> mesh, float error);
    /// This mesh or the coarsest stand-in that strays no more than that.
    Mesh& WithinError(float allowedError);

    /// Makes this the mesh that is drawn.
    void Bind();
    /// Needs the mesh bound. Draws `count` sections from `section` on, which lie one after another.
    void Draw(int section, int count = 1, int instances = 1) const;

private:
    size_t SectionStart(int section) const { return section == 0 ? 0 : sectionEnds[section - 1]; }
    void Upload();

    Geometry geometry;
    std::vector<size_t> sectionEnds;  ///< Counted in indices.
    Bounds bounds;
    std::unique_ptr<Mesh> coarser;
    float coarserError = 0;

    bool uploaded = false;
    GlObject vertexArray{GlObject::Kind::VertexArray};
    GlObject vertexBuffer{GlObject::Kind::Buffer};
    GlObject indexBuffer{GlObject::Kind::Buffer};
};
