#pragma once

#include <memory>

#include "engine/render/gl/Texture.h"

struct RenderTargetOptions {
    bool depth = true;
    /// Smooths edges with several samples a pixel. `Resolve` then carries the drawing into the texture.
    bool multisampled = false;
};

/// A texture that can be drawn into and read back. Making one needs no window.
class RenderTarget {
public:
    explicit RenderTarget(PixelSize size, RenderTargetOptions options = {});

    PixelSize Size() const { return color->Size(); }
    const RenderTargetOptions& Options() const { return options; }
    const std::shared_ptr<Texture>& ColorTexture() const { return color; }

    /// Makes this what is drawn into, with the viewport over all of it.
    void Bind();
    /// Ends the drawing. The framebuffer binding is undefined afterwards.
    void Resolve();
    /// The resolved picture, upright.
    Bitmap Read();

    /// The same for the window. What is read is opaque, and must be read before the swap.
    static void BindScreen();
    static Bitmap ReadScreen();

private:
    void Create();

    RenderTargetOptions options;
    std::shared_ptr<Texture> color;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
    GlObject sampleFramebuffer{GlObject::Kind::Framebuffer};
    GlObject samples{GlObject::Kind::Renderbuffer};
    GlObject depth{GlObject::Kind::Renderbuffer};
};
