#pragma once

#include <memory>

#include "engine/render/gl/Texture.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/graphics/UiQuad.h"

/// The picture of a text at the size at which it stands on screen. It is drawn anew when that size has settled on
/// another value, and stretched while it is being animated.
class TextSprite {
public:
    /// To be called when the layout has been replaced.
    void Forget() { texture.reset(); }

    /// `base` gives the widget's transform, clip and colour; `topLeft` is the corner of the text's box in it.
    void Draw(const TextLayout& layout, float fontSize, const Vector2& topLeft, UiQuad base, UiQuads& quads);

private:
    bool IsStale(float pixelsPerEm, const Color& ink) const;
    void Rasterize(const TextLayout& layout, float pixelsPerEm, const Color& ink);

    std::shared_ptr<Texture> texture;
    Vector2 corner;
    float drawnPixelsPerEm = 0;
    float askedPixelsPerEm = 0;
    float lastPixelsPerEm = 0;
    std::optional<Color> bakedInk;  ///< Set for a text with emoji, which cannot be tinted.
};
