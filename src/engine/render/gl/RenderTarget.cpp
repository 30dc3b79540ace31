/*
 * Draws into a texture through framebuffers that are created at first use, and reads pictures
 * back. With multisampling there are two: drawing goes to the sample framebuffer, `Resolve` copies
 * it to the one that holds the texture, and `Read` takes it from there. The order is therefore
 * bind, draw, resolve, read. The window is served through framebuffer 0.
 */
#include "engine/render/gl/RenderTarget.h"

#include <epoxy/gl.h>

namespace {

/// The count that every OpenGL ES 3 device offers.
constexpr int SampleCount = 4;

// Attaches to whichever framebuffer is bound, so the caller binds first. A sample count of 0 gives
// ordinary storage.
void AttachStorage(GlObject& storage, GLenum attachment, GLenum format, PixelSize size, int sampleCount) {
    glBindRenderbuffer(GL_RENDERBUFFER, storage.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage.Name());
}

Bitmap ReadFramebuffer(GLuint framebuffer, PixelSize size) {
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes());
    // OpenGL delivers the bottom row first.
    bitmap.FlipVertically();
    return bitmap;
}

PixelSize ScreenSize() {
    if (!Window::Current()) throw std::logic_error("Drawing needs a window");
    return Window::Current()->Size();
}

}  // namespace

RenderTarget::RenderTarget(PixelSize size, RenderTargetOptions options)
    : options(options), color(std::make_shared<Texture>(size)) {}

void RenderTarget::Create() {
    // The first bind allocates the texture's storage. Without it the attachment would have no size
    // and the framebuffer would be incomplete.
    color->Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->texture.Name(), 0);
    const int sampleCount = options.multisampled ? SampleCount : 0;
    if (options.multisampled) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampleFramebuffer.Name());
        AttachStorage(samples, GL_COLOR_ATTACHMENT0, GL_RGBA8, Size(), sampleCount);
    }
    // Depth joins the framebuffer bound last, which is the one drawn into. Its sample count has to
    // equal that of the colour, or the framebuffer is incomplete.
    if (options.depth) AttachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, Size(), sampleCount);
}

void RenderTarget::Bind() {
    // Also true after a change of context, when everything is built anew.
    if (!framebuffer.Exists()) Create();
    glBindFramebuffer(GL_FRAMEBUFFER, options.multisampled ? sampleFramebuffer.Name() : framebuffer.Name());
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTarget::Resolve() {
    if (!options.multisampled) return;
    const PixelSize size = Size();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, sampleFramebuffer.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer.Name());
    // OpenGL ES resolves samples only between equal rectangles, so nothing can be scaled here.
    // Depth is not copied.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::Read() {
    if (!framebuffer.Exists()) Create();
    // With multisampling this shows the state at the latest `Resolve`, not what was drawn since.
    return ReadFramebuffer(framebuffer.Name(), Size());
}

void RenderTarget::BindScreen() {
    const PixelSize size = ScreenSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

Bitmap RenderTarget::ReadScreen() {
    Bitmap bitmap = ReadFramebuffer(0, ScreenSize());
    bitmap.MakeOpaque();
    return bitmap;
}
