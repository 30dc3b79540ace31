/*
 * Finds the square around the pixels that are not fully clear, lays a grid of the wanted size over
 * it and averages 16 samples for each cell. The square may reach beyond the photograph, and
 * samples out there count as clear. Colours are summed with alpha multiplied in and divided by it
 * at the end, so clear pixels do not darken an outline.
 */
#include "Cutout.h"

#include <algorithm>
#include <stdexcept>

#include "core/math/Scalar.h"
#include "core/math/Vector.h"

namespace {

constexpr float Margin = 1.04f;
constexpr float FadeShare = 0.07f;
constexpr int SamplesPerSide = 4;

struct Square {
    Vector2 corner;
    float side;
};

Square SquareAround(const Bitmap& photograph) {
    Vector2 low(photograph.Width(), photograph.Height());
    Vector2 high(0);
    for (int y = 0; y < photograph.Height(); ++y) {
        for (int x = 0; x < photograph.Width(); ++x) {
            if (photograph.At(x, y).a == 0) continue;
            low = glm::min(low, Vector2(x, y));
            high = glm::max(high, Vector2(x + 1, y + 1));
        }
    }
    // A counted pixel puts `high.x` at 1 or more, so 0 means that all were clear.
    if (high.x == 0) throw std::runtime_error("The photograph shows nothing");
    const float side = Margin * std::max(high.x - low.x, high.y - low.y);
    // Centres the square on what was found: from 100 to 300 the side is 208 and the corner lies at
    // 96.
    return {(low + high - side) / 2.0f, side};
}

/// With alpha multiplied in, as smooth edges on clear black have it.
Vector4 Sample(const Bitmap& photograph, const Vector2& at) {
    const Vector2 size(photograph.Width(), photograph.Height());
    const Vector2 inside = glm::min(at, size - at) / size;
    const float toEdge = std::min(inside.x, inside.y);
    if (toEdge <= 0) return Vector4(0);
    const Color color = photograph.At(static_cast<int>(at.x), static_cast<int>(at.y)).ToColor();
    // In a photograph 900 pixels wide the fade ends 63 pixels from the border.
    return Vector4(color.r, color.g, color.b, color.a) * Math::SmoothStep(toEdge / FadeShare);
}

Pixel Average(const Bitmap& photograph, const Square& area) {
    Vector4 sum(0);
    for (int i = 0; i < SamplesPerSide * SamplesPerSide; ++i) {
        // The half puts samples at the middles of their cells, at 0.125, 0.375, 0.625 and 0.875 of
        // the side.
        const Vector2 place = (Vector2(i % SamplesPerSide, i / SamplesPerSide) + 0.5f) / float{SamplesPerSide};
        sum += Sample(photograph, area.corner + place * area.side);
    }
    // Filtering blends a little of the clear pixels into the outline, where grey shows least.
    if (sum.w == 0) return Pixel::From({0.5f, 0.5f, 0.5f, 0});
    return Pixel::From({sum.x / sum.w, sum.y / sum.w, sum.z / sum.w, sum.w / (SamplesPerSide * SamplesPerSide)});
}

}  // namespace

Bitmap CutOut(const Bitmap& photograph, int side) {
    const Square square = SquareAround(photograph);
    const float step = square.side / static_cast<float>(side);
    Bitmap cutout(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            cutout.At(x, y) = Average(photograph, {square.corner + Vector2(x, y) * step, step});
    }
    return cutout;
}
