/*
 * Ties an OpenGL name to the context that made it. `Name` creates the object on demand, `Exists`
 * compares the stored context id with the current one, and `Release` deletes only what belongs to
 * the current context.
 */
#include "engine/render/gl/GlObject.h"

#include <epoxy/gl.h>

#include "platform/Window.h"

bool GlObject::Exists() const {
    return name != 0 && contextId == Window::ContextId();
}

// A name from an earlier context is simply overwritten, as it means nothing in this one.
unsigned GlObject::Name() {
    if (Exists()) return name;
    if (!Window::Current()) throw std::logic_error("Drawing needs a window");
    contextId = Window::ContextId();
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    }
    return name;
}

void GlObject::Release() {
    // After a change of context the same number may belong to another object, so deleting it here
    // could destroy that one. The stale name may stay, since the differing id keeps `Exists`
    // false.
    if (!Exists()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    }
    name = 0;
}
