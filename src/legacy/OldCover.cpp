/*
 * Scales a picture by sampling the source once for each new pixel, within the largest centred area
 * that has the new shape.
 */
#include "legacy/OldCover.h"

namespace {

/// Bilinear. Pixel centres lie at whole coordinates.
Color Sample(const Bitmap& picture, const Vector2& point) {
    const Vector2 last(picture.Width() - 1, picture.Height() - 1);
    // Enlarging puts points slightly outside the picture; clamping keeps all four neighbours
    // within it.
    const Vector2 inside = glm::clamp(point, Vector2(0), last);
    const glm::ivec2 low(inside), high(glm::ceil(inside));
    const Vector2 share = glm::fract(inside);
    const auto row = [&](int y) {
        return Math::Lerp(picture.At(low.x, y).ToColor(), picture.At(high.x, y).ToColor(), share.x);
    };
    return Math::Lerp(row(low.y), row(high.y), share.y);
}

}  // namespace

Bitmap ResizeTexture(const Bitmap& source, int width, int height) {
    const Vector2 sourceSize(source.Width(), source.Height()), size(width, height);
    // The smaller ratio makes the area fit both ways. From 400x200 to 100x100 the scale is 2 and
    // the corner (100, 0).
    const float scale = std::min(sourceSize.x / size.x, sourceSize.y / size.y);
    const Vector2 corner = (sourceSize - size * scale) / 2.0f;
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The halves convert between pixel corners and centres. In that example x = 0 samples
            // column 100.5, an even mix of 100 and 101.
            result.At(x, y) = Pixel::From(Sample(source, corner + (Vector2(x, y) + 0.5f) * scale - 0.5f));
        }
    }
    return result;
}
