#pragma once

#include <memory>

#include "engine/render/gl/Texture.h"

constexpr int GradientTextureSide = 128;
constexpr int GradientBarHeight = 4;

/// A texture whose pixels are `colorAt(x, y)`; both run from 0 at the bottom left pixel to 1 at the top right one.
template <class ColorAt>
std::shared_ptr<Texture> PaintTexture(int width, int height, ColorAt colorAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vector2 place = Vector2(x, y) / Vector2(width - 1, height - 1);
            bitmap.At(x, height - 1 - y) = Pixel::From(colorAt(place.x, place.y));
        }
    }
    return std::make_shared<Texture>(std::move(bitmap));
}
