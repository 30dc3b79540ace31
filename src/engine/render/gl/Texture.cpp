/*
 * Holds a picture in memory until the first `Bind` in a context creates the OpenGL texture and
 * uploads it. Small pictures keep their pixels and can be uploaded again in another context.
 */
#include "engine/render/gl/Texture.h"

#include <epoxy/gl.h>

namespace {

/// Textures up to this size keep their pixels, so that those shared by the whole process can serve a later window.
constexpr size_t MaxKeptPixels = 128 * 128;

}  // namespace

// `size` is declared before `pixels`, so it is read before the bitmap is moved away.
Texture::Texture(Bitmap bitmap, TextureOptions options)
    : size(bitmap.Width(), bitmap.Height()), options(options), pixels(std::move(bitmap)) {
    // OpenGL takes the first row as the bottom one.
    pixels.FlipVertically();
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = std::make_shared<Texture>(Bitmap(1, 1, Pixel::From(Color::White())));
    return white;
}

const std::shared_ptr<Texture>& Texture::Black() {
    static const auto black = std::make_shared<Texture>(Bitmap(1, 1, Pixel::From(Color::Clear())));
    return black;
}

void Texture::Bind(int unit) {
    // Has to be asked before `Name`, which creates the texture and so makes `Exists` true.
    const bool isNew = !texture.Exists();
    const GLuint name = texture.Name();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    if (isNew) Upload();
}

void Texture::Upload() {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.IsEmpty() ? nullptr : pixels.Bytes());
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // OpenGL's default filter expects mipmaps; a texture without them would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
    // 128 by 128 is 16384 pixels and is kept; 256 by 256 is 65536 and is dropped, so a new context
    // would give it storage without its picture.
    if (pixels.Pixels().size() > MaxKeptPixels) pixels = {};
}
