#pragma once

#include "engine/render/View.h"
#include "engine/render/gl/GlObject.h"

struct ShadowQuality {
    int size = 0;  ///< Texels a side; 0 for no shadows.
    bool soft = false;
};

/// The depths that the sun sees in a square column around a focus.
class ShadowMap {
public:
    static constexpr int TextureUnit = 2;

    /// The sun's view. It moves in whole texels, so that the edges of shadows do not crawl.
    static View ViewAround(const Vector3& focus, float radius, const Vector3& toSun, int size);

    /// Makes the map what is drawn into, cleared.
    void BeginDrawing(int size);
    /// Makes it ready to be sampled.
    void EndDrawing();

private:
    void Create();

    int size = 0;
    GlObject depths{GlObject::Kind::Texture};
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};
