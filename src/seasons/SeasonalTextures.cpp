/*
 * Chooses a surface's texture for an intensity and paints striped ones when needed. ResolveTexture
 * prefers the theme's own texture and otherwise asks GetStripes, which keeps one texture for each
 * distinct pattern.
 */
#include "seasons/SeasonalTextures.h"

#include "engine/render/gl/Texture.h"

namespace Velmora::Seasons {
namespace {

constexpr int StripeSize = 128;

Bitmap PaintStripes(const StripePattern& pattern) {
    Bitmap bitmap(StripeSize, StripeSize);
    for (int y = 0; y < StripeSize; ++y) {
        for (int x = 0; x < StripeSize; ++x) {
            // Ten stripes are 12.8 pixels wide each: in row 0, x = 12 gives stripe 0 and x = 13
            // gives stripe 1. With a skew of 0.4, row 32 is shifted by 12.8 pixels, exactly one
            // stripe.
            const float stripe = std::floor((x + pattern.skew * y) / StripeSize * std::max(1, pattern.stripeCount));
            bitmap.At(x, StripeSize - 1 - y) =
                Pixel::From(static_cast<int>(stripe) % 2 == 0 ? pattern.first : pattern.second);
        }
    }
    return bitmap;
}

}  // namespace

std::shared_ptr<Texture> SeasonalTextures::GetStripes(const StripePattern& pattern) {
    static std::vector<std::pair<StripePattern, std::shared_ptr<Texture>>> stripesByPattern;
    for (const auto& [known, texture] : stripesByPattern) {
        if (known == pattern) return texture;
    }
    const auto texture =
        std::make_shared<Texture>(PaintStripes(pattern), TextureOptions{.repeat = true, .mipmaps = true});
    return stripesByPattern.emplace_back(pattern, texture).second;
}

std::shared_ptr<Texture> SeasonalSurfaceTheme::ResolveTexture(float intensity) const {
    if (intensity < textureThreshold) return nullptr;
    return texture || !stripes.isEnabled ? texture : SeasonalTextures::GetStripes(stripes);
}

}  // namespace Velmora::Seasons
