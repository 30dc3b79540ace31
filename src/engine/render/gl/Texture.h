#pragma once

#include <memory>

#include "core/image/Bitmap.h"
#include "engine/render/gl/GlObject.h"
#include "platform/Window.h"

struct TextureOptions {
    /// Tiles instead of holding the edge.
    bool repeat = false;
    /// For a texture that is drawn much smaller than it is.
    bool mipmaps = false;
};

/// A picture to draw with, filtered bilinearly. Coordinate (0, 0) is its bottom left corner. The pixels go to the
/// graphics device unchanged at the first `Bind`, so making one needs no window.
class Texture {
public:
    explicit Texture(Bitmap bitmap, TextureOptions options = {});
    /// With undefined content, to be drawn into.
    explicit Texture(PixelSize size) : size(size) {}

    /// One pixel each: opaque white, and black with no alpha.
    static const std::shared_ptr<Texture>& White();
    static const std::shared_ptr<Texture>& Black();

    PixelSize Size() const { return size; }

    void Bind(int unit = 0);

private:
    friend class RenderTarget;

    void Upload();

    PixelSize size;
    TextureOptions options;
    Bitmap pixels;  ///< Bottom row first. Large pictures are dropped once uploaded.
    GlObject texture{GlObject::Kind::Texture};
};
