#pragma once

#include <cstdint>

/// Owns the name of one OpenGL object. It is made on demand and counts as gone when its context is, so whatever
/// holds one can be created and destroyed without a window.
class GlObject {
public:
    enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture, VertexArray };

    explicit GlObject(Kind kind) : kind(kind) {}
    ~GlObject() { Release(); }
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    bool Exists() const;
    /// Creates the object when it does not exist. Throws without a window.
    unsigned Name();
    void Release();

private:
    Kind kind;
    unsigned name = 0;
    uint32_t contextId = 0;
};
