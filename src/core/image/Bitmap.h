#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/math/Color.h"

/// One sRGB pixel, alpha not multiplied in.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    static Pixel From(const Color& color);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Pixel&) const = default;
};

/// An upright picture in memory: row 0 is the top.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return pixels.empty(); }

    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    std::span<Pixel> Pixels() { return pixels; }
    std::span<const Pixel> Pixels() const { return pixels; }

    /// Red, green, blue and alpha of each pixel, with no padding between rows.
    uint8_t* Bytes() { return reinterpret_cast<uint8_t*>(pixels.data()); }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(pixels.data()); }
    int RowBytes() const { return width * static_cast<int>(sizeof(Pixel)); }

    void FlipVertically();
    void MakeOpaque();

    bool operator==(const Bitmap&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};
