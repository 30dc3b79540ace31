/*
 * Converts colours to byte pixels and changes a picture's pixels in place.
 */
#include "core/image/Bitmap.h"

#include <algorithm>

Pixel Pixel::From(const Color& color) {
    // Adding 0.5 rounds to the nearest: a channel of 0.5 gives 128. Clamping first keeps the
    // result within a byte.
    const auto byte = [](float channel) { return static_cast<uint8_t>(Math::Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

void Bitmap::FlipVertically() {
    if (IsEmpty()) return;
    // Swaps each row with its mirror; the middle row of an odd height stays.
    for (int y = 0; y < height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + width, &At(0, height - 1 - y));
}

void Bitmap::MakeOpaque() {
    for (Pixel& pixel : pixels) pixel.a = 255;
}
