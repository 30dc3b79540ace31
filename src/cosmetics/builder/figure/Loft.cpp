/*
 * Turns a few oval sections into a closed, smooth mesh and can bend other shapes onto its front.
 * The constructor chooses the number of sides, closes both ends with sections of no width and
 * smooths the whole into `rings`. `Build` and `LayOnFront` both work from those rings, so what is
 * laid on the front follows the smoothed surface and not the sections as given.
 */
#include "cosmetics/builder/figure/Loft.h"

#include <algorithm>

#include "engine/render/model/Path.h"

namespace {

using Section = Loft::Section;

constexpr int FewestSides = 6;
/// Rings needed between two sections, over the sides of a ring.
constexpr float RingsPerSide = 0.13f;

Section Mix(const Section& from, const Section& to, float t) {
    return {Math::Lerp(from.y, to.y, t), Math::Lerp(from.center, to.center, t), Math::Lerp(from.radii, to.radii, t)};
}

Section Shrunk(const Section& section) {
    return {section.y, section.center, {}};
}

/// Cuts each corner with a parabola from the middle of one edge to the middle of the next.
std::vector<Section> Smooth(const std::vector<Section>& corners, int steps) {
    std::vector<Section> rings{corners.front()};
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Section from = i == 1 ? corners.front() : Mix(corners[i - 1], corners[i], 0.5f);
        const Section to = i + 2 == corners.size() ? corners.back() : Mix(corners[i], corners[i + 1], 0.5f);
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            rings.push_back(Mix(Mix(from, corners[i], t), Mix(corners[i], to, t), t));
        }
    }
    return rings;
}

}  // namespace

Loft::Loft(std::vector<Section> sections, float squareness, float tolerance) : squareness(squareness) {
    float widest = 0;
    for (const Section& section : sections) widest = std::max({widest, section.radii.x, section.radii.y});
    // A multiple of four puts points at the back, right, front and left; six is the floor for thin
    // shapes. With 16 sides there are ceil(2.08) = 3 steps to each section, so two sections give 1
    // + 2 * 3 = 7 rings.
    sides = std::max(FewestSides, 4 * SegmentsForArc(widest, Math::Pi / 2, tolerance));
    sections.insert(sections.begin(), Shrunk(sections.front()));
    sections.push_back(Shrunk(sections.back()));
    rings = Smooth(sections, static_cast<int>(std::ceil(RingsPerSide * static_cast<float>(sides))));
}

Vector3 Loft::PointOn(const Section& ring, float turns) const {
    const Vector2 direction = -Vector2(std::cos(2 * Math::Pi * turns), std::sin(2 * Math::Pi * turns));
    const Vector2 powers = glm::pow(glm::abs(direction), Vector2(squareness));
    // Dividing by this length moves the point from the circle to the superellipse. On the diagonal
    // both directions are 0.707: a squareness of 2 leaves that as it is, and 4 stretches it to
    // 0.841 of the radii.
    const Vector2 point = ring.center + ring.radii * direction / std::pow(powers.x + powers.y, 1 / squareness);
    return {point.x, ring.y, point.y};
}

Geometry Loft::Build() const {
    const float step = 1 / static_cast<float>(sides);
    std::vector<Vertex> grid;
    for (size_t i = 0; i < rings.size(); ++i) {
        const bool isEnd = i == 0 || i + 1 == rings.size();
        const float v = Math::InverseLerp(rings.front().y, rings.back().y, rings[i].y);
        for (int side = 0; side <= sides; ++side) {
            const float u = static_cast<float>(side) * step;
            // The end rings are single points without a direction around them, so their normal is
            // set straight down or up. Elsewhere it is the way up crossed with the way round; in
            // the other order it would point inwards.
            const Vector3 normal = isEnd ? Axis::Up * (i == 0 ? -1.0f : 1.0f)
                                         : glm::cross(PointOn(rings[i + 1], u) - PointOn(rings[i - 1], u),
                                                      PointOn(rings[i], u + step) - PointOn(rings[i], u - step));
            // The last column lies exactly on the first, so the seam is closed, but has u = 1 so
            // that the texture does not run backwards across the last side.
            grid.push_back({PointOn(rings[i], side == sides ? 0 : u), glm::normalize(normal), {u, v}});
        }
    }
    Geometry geometry;
    geometry.AddGrid(grid, sides + 1);
    return geometry;
}

void Loft::LayOnFront(Geometry& shape) const {
    constexpr float Step = 0.005f;
    for (Vertex& vertex : shape.vertices) {
        const float y = vertex.position.y;
        const float z = vertex.position.z;
        const Vector3 rise(0, FrontAt(y + Step, z) - FrontAt(y - Step, z), FrontAt(y, z + Step) - FrontAt(y, z - Step));
        vertex.position.x += FrontAt(y, z);
        // Moving x by the front's height tilts the surface, and the normal has to lean against
        // that slope. Where the front rises by 1 per unit of y, (1, 0, 0) becomes (1, -1, 0)
        // before it is normalized.
        vertex.normal = Math::Normalized(vertex.normal - rise * (vertex.normal.x / (2 * Step)));
    }
}

float Loft::FrontAt(float y, float z) const {
    // Leaving out the first and the last ring from the search means that there is a ring on either
    // side of the result, even for a y beyond the ends.
    const auto above = std::ranges::lower_bound(rings.begin() + 1, rings.end() - 1, y, {}, &Section::y);
    const Section ring = Mix(above[-1], *above, Math::InverseLerp(above[-1].y, above->y, y));
    const float across = Math::InverseLerp(0, ring.radii.y, std::abs(z - ring.center.y));
    // Solves the superellipse for x: at 0.6 of the half width and a squareness of 2, the front
    // stands at 0.8 of its radius.
    return ring.center.x + ring.radii.x * std::pow(1 - std::pow(across, squareness), 1 / squareness);
}
