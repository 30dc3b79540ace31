/*
 * Keeps sectioned triangles in memory and copies them to OpenGL when the mesh is next bound.
 * Setting new sections only marks the copy as outdated, so it needs no OpenGL context. Drawing
 * takes its index range from the section ends and relies on this mesh being the one bound. The
 * copy in memory is kept after the upload, so the buffers can be filled again.
 */
#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace {

struct Attribute {
    GLint count;
    GLenum type;
    // When true, a byte of 255 reaches the shader as 1.0, as colours and weights need. When false,
    // bone 7 arrives as 7.0.
    GLboolean normalized;
    size_t offset;
};

/// In the order of the locations in shaders/surface.vert.
constexpr Attribute Attributes[] = {
    {3, GL_FLOAT, GL_FALSE, offsetof(Vertex, position)},
    {3, GL_FLOAT, GL_FALSE, offsetof(Vertex, normal)},
    {2, GL_FLOAT, GL_FALSE, offsetof(Vertex, uv)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, color)},
    {4, GL_UNSIGNED_BYTE, GL_FALSE, offsetof(Vertex, bones)},
    {4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, weights)},
};

template <class T>
void Fill(GLenum target, GlObject& buffer, const std::vector<T>& items) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
}

}  // namespace

void Mesh::SetSections(std::span<const Geometry> sections) {
    geometry.Clear();
    sectionEnds.clear();
    for (const Geometry& section : sections) {
        geometry.Append(section);
        // Sections of 6 and 3 indices give the ends 6 and 9. An empty section repeats the end
        // before it and so draws nothing.
        sectionEnds.push_back(geometry.indices.size());
    }
    bounds = geometry.ComputeBounds();
    uploaded = false;
}

int Mesh::TriangleCount(int section) const {
    return static_cast<int>(sectionEnds[section] - SectionStart(section)) / 3;
}

void Mesh::SetCoarser(std::unique_ptr<Mesh> mesh, float error) {
    coarser = std::move(mesh);
    coarserError = error;
}

Mesh& Mesh::WithinError(float allowedError) {
    return coarser && coarserError <= allowedError ? coarser->WithinError(allowedError) : *this;
}

void Mesh::Bind() {
    // The attribute layout belongs to the vertex array, so without one an earlier upload no longer
    // counts.
    if (!vertexArray.Exists()) uploaded = false;
    glBindVertexArray(vertexArray.Name());
    // Must follow the binding above: the bound vertex array records the index buffer and the
    // attribute layout during the upload.
    if (!std::exchange(uploaded, true)) Upload();
}

void Mesh::Draw(int section, int count, int instances) const {
    const size_t start = SectionStart(section);
    // The pointer argument is really an offset in bytes into the bound index buffer: a section
    // that starts at index 6 gives 24.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sectionEnds[section + count - 1] - start),
                            GL_UNSIGNED_INT, reinterpret_cast<const void*>(start * sizeof(uint32_t)), instances);
}

void Mesh::Upload() {
    Fill(GL_ARRAY_BUFFER, vertexBuffer, geometry.vertices);
    Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, geometry.indices);
    for (GLuint location = 0; const Attribute& attribute : Attributes) {
        glEnableVertexAttribArray(location);
        // Each call records the buffer bound to GL_ARRAY_BUFFER at that moment, so the vertex
        // buffer has to be bound before the loop.
        glVertexAttribPointer(location++, attribute.count, attribute.type, attribute.normalized, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}
