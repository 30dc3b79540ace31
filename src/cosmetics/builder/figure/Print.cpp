/*
 * Rasterizes rectangles, ovals and polygons into a square bitmap with smooth edges. Every shape
 * becomes a polygon in coordinates from 0 to 1, and `Fill` blends it over the picture row by row
 * with the share of each pixel that it covers. That share comes from sample lines cut by the
 * polygon's edges.
 */
#include "cosmetics/builder/figure/Print.h"

#include <algorithm>

namespace {

using Polygon = std::vector<Vector2>;

constexpr int Size = 256;
constexpr int OvalCorners = 48;
/// Lines sampled in each row of pixels, for smooth edges.
constexpr int LinesPerRow = 4;

Polygon ReadPolygon(const ContentNode& shape) {
    Polygon polygon;
    if (const auto rect = shape.Find("rect")) {
        const auto edges = rect->As<Vector4>();
        polygon = {{edges.x, edges.y}, {edges.z, edges.y}, {edges.z, edges.w}, {edges.x, edges.w}};
    } else if (const auto oval = shape.Find("oval")) {
        const auto values = oval->As<Vector4>();
        for (int i = 0; i < OvalCorners; ++i) {
            const float angle = 2 * Math::Pi * static_cast<float>(i) / OvalCorners;
            polygon.emplace_back(values.x + values.z * std::cos(angle), values.y + values.w * std::sin(angle));
        }
    } else {
        for (const ContentNode& point : shape["polygon"].Items()) polygon.push_back(point.As<Vector2>());
    }
    return polygon;
}

/// Where the polygon's edges cross the level line, in pixels from the left, sorted.
std::vector<float> Crossings(const Polygon& polygon, float y) {
    std::vector<float> crossings;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& from = polygon[i];
        const Vector2& to = polygon[(i + 1) % polygon.size()];
        if ((from.y < y) == (to.y < y)) continue;
        crossings.push_back(Size * Math::Clamp01(Math::Lerp(from.x, to.x, Math::InverseLerp(from.y, to.y, y))));
    }
    std::ranges::sort(crossings);
    return crossings;
}

std::array<float, Size> RowCoverage(const Polygon& polygon, int row) {
    std::array<float, Size> coverage{};
    for (int line = 0; line < LinesPerRow; ++line) {
        // The lines run at 0.125, 0.375, 0.625 and 0.875 of the row. Rows count from the top but y
        // from the bottom, hence the 1 - below.
        const float fromTop = static_cast<float>(row) + (static_cast<float>(line) + 0.5f) / LinesPerRow;
        const std::vector<float> crossings = Crossings(polygon, 1 - fromTop / Size);
        // Between the first and second crossing is inside, between the second and third outside,
        // so an outline that overlaps itself leaves holes.
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            for (float x = std::floor(crossings[i]); x < crossings[i + 1]; ++x) {
                // A stretch from 10.25 to 12.5 adds 0.75, 1 and 0.5 of a line to pixels 10, 11 and
                // 12, each divided by the four lines.
                coverage[static_cast<size_t>(x)] +=
                    (std::min(x + 1, crossings[i + 1]) - std::max(x, crossings[i])) / LinesPerRow;
            }
        }
    }
    return coverage;
}

/// Clear pixels take the colour too, so that filtering draws no dark rim around the shape.
void Fill(Bitmap& picture, const Polygon& polygon, const Color& color) {
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; const float coverage : RowCoverage(polygon, y)) {
            Pixel& pixel = picture.At(x++, y);
            const float added = coverage * color.a;
            const float alpha = Math::Lerp(pixel.ToColor().a, 1, added);
            // The colour's part in the mix is its part in the new alpha. Half covered, a clear
            // pixel takes the full colour at alpha 0.5, while an opaque one becomes an even mix.
            // At alpha 0 the 1 avoids dividing zero by zero.
            pixel = Pixel::From(Math::Lerp(pixel.ToColor(), color, alpha > 0 ? added / alpha : 1).WithAlpha(alpha));
        }
    }
}

}  // namespace

Bitmap PaintPrint(const ContentNode& shapes) {
    Bitmap picture(Size, Size);
    for (const ContentNode& shape : shapes.Items()) {
        shape.AllowOnly({"rect", "oval", "polygon", "color", "mirror"});
        const auto color = shape["color"].As<Color>();
        Polygon polygon = ReadPolygon(shape);
        Fill(picture, polygon, color);
        if (!shape.Get("mirror", false)) continue;
        // A rectangle from 0.2 to 0.3 returns at 0.7 to 0.8. Where the two overlap, a translucent
        // colour is laid on twice.
        for (Vector2& point : polygon) point.x = 1 - point.x;
        Fill(picture, polygon, color);
    }
    return picture;
}
