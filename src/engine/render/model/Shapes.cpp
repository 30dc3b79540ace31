/*
 * Builds triangle meshes from a few sizes, an outline or a line of points. Lathes, tubes and the
 * walls of extrusions are swept: `RoundedPath` rounds the corners, the points of the path become
 * rows of vertices, and `AddGrid` joins neighbouring rows. `Extrude` also closes its two ends with
 * faces from `FillOutline`, and `Box` falls back on it when its edges are hardly rounded.
 */
#include "engine/render/model/Shapes.h"

#include <algorithm>
#include <numeric>

#include "core/math/Rotation.h"
#include "engine/render/model/Path.h"

namespace {

constexpr int FewestSides = 3;

float Share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

int SidesFor(float radius, const Shapes::Detail& detail) {
    if (detail.sides > 0) return detail.sides;
    return std::max(FewestSides, SegmentsForArc(radius, detail.arc * Math::DegToRad, detail.tolerance));
}

/// Projected slantwise, so that a pattern runs on across every face.
Vertex SolidVertex(const Vector3& position, const Vector3& normal) {
    return {position, normal, {position.x + position.y, position.z + position.y}};
}

std::vector<PathPoint> FlatPath(const std::vector<Vector2>& outline, bool closed, float round, float tolerance) {
    std::vector<Vector3> corners;
    for (const Vector2& point : outline) corners.emplace_back(point, 0);
    // A radius within the tolerance would not show, so such corners stay sharp.
    return RoundedPath(corners, closed, round > tolerance ? round : 0, tolerance);
}

Vector3 RightOf(const PathPoint& point) {
    // The direction (0, 1) gives (1, 0), which is the outside of an outline that runs
    // anticlockwise.
    return {point.direction.y, -point.direction.x, 0};
}

/// Positive when a, b, c turn left.
float Turn(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool RunsClockwise(const std::vector<Vector2>& outline) {
    float area = 0;
    // Adds up twice the signed areas of a fan from the first point. Where a hollow makes the fan
    // overshoot the outline, triangles of the other sign cancel it.
    for (size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    return area < 0;
}

/// Fills the anticlockwise outline that the vertices make, by cutting off one empty corner after another.
void FillOutline(Geometry& face) {
    std::vector<uint32_t> left(face.vertices.size());
    std::iota(left.begin(), left.end(), 0);
    const auto at = [&face](uint32_t index) { return Vector2(face.vertices[index].position); };
    // `misses` counts the corners refused in a row, and a full round without a cut ends the loop,
    // so it stops for any outline. After a cut `i` stays, since the next corner has moved into its
    // place; the modulo wraps it when the last one was cut.
    for (size_t i = 0, misses = 0; left.size() > 2 && misses < left.size(); i %= left.size()) {
        const uint32_t a = left[(i + left.size() - 1) % left.size()];
        const uint32_t b = left[i];
        const uint32_t c = left[(i + 1) % left.size()];
        const auto isInside = [&](uint32_t p) {
            return p != a && p != b && p != c && Turn(at(a), at(b), at(p)) >= 0 && Turn(at(b), at(c), at(p)) >= 0 &&
                   Turn(at(c), at(a), at(p)) >= 0;
        };
        // A corner that turns right is a hollow, and its triangle lies outside the face. One with
        // another point in or on its triangle cannot be cut yet, but may become free once its
        // neighbours are gone.
        if (Turn(at(a), at(b), at(c)) < 0 || std::ranges::any_of(left, isInside)) {
            ++misses;
            ++i;
            continue;
        }
        face.AddTriangle(a, b, c);
        left.erase(left.begin() + static_cast<ptrdiff_t>(i));
        misses = 0;
    }
}

/// A circle of a tube. Its normals lean along the tube by `lean`, from -1 to 1.
struct Ring {
    Vector3 center;
    Vector3 direction;
    float radius;
    float lean;
    float distance;
};

/// The rings that close a tube, from its last ring outwards. `way` is -1 at the start and 1 at the end.
std::vector<Ring> EndRings(const Ring& last, float way, bool round, float tolerance) {
    if (last.radius < tolerance) return {};
    if (!round) {
        // The first ring repeats the last one of the wall with normals along the tube, which keeps
        // the rim sharp. The second shrinks to the centre and so fills the end.
        return {{last.center, last.direction, last.radius, way, last.distance},
                {last.center, last.direction, 0, way, last.distance}};
    }
    std::vector<Ring> rings;
    const int steps = SegmentsForArc(last.radius, Math::Pi / 2, tolerance);
    for (int i = 1; i <= steps; ++i) {
        // Follows a quarter circle from the wall to the tip. With 2 steps the rings lie 0.71 and 1
        // radius further out and have 0.71 and 0 of the radius.
        const float lean = way * std::sin(Math::Pi / 2 * Share(i, steps));
        rings.push_back({last.center + last.direction * (lean * last.radius), last.direction,
                         last.radius * std::sqrt(1 - lean * lean), lean, last.distance + lean * last.radius});
    }
    return rings;
}

std::vector<Ring> TubeRings(const std::vector<PathPoint>& path, const Shapes::TubeStyle& style, float tolerance) {
    std::vector<Ring> rings;
    for (size_t i = 0; i < path.size(); ++i) {
        const PathPoint& from = path[i == 0 ? 0 : i - 1];
        // The first point has no stretch before it and gives one ring. Each later point gives the
        // rings of the stretch that leads to it.
        const int steps = i == 0 ? 1 : std::max(style.ringsPerStretch, 1);
        for (int step = 1; step <= steps; ++step) {
            // The radius follows the distance and not the number of points: going from 0.1 to 0.05
            // over a length of 4, it is 0.0875 at 1.
            const float distance = Math::Lerp(from.distance, path[i].distance, Share(step, steps));
            rings.push_back({Math::Lerp(from.position, path[i].position, Share(step, steps)), path[i].direction,
                             Math::Lerp(style.radii.x, style.radii.y, distance / path.back().distance), 0, distance});
        }
    }
    const std::vector<Ring> start = EndRings(rings.front(), -1, style.roundEnds, tolerance);
    const std::vector<Ring> end = EndRings(rings.back(), 1, style.roundEnds, tolerance);
    // The grid begins at the tip, but these rings run from the tube outwards, so they go in
    // reversed.
    rings.insert(rings.begin(), start.rbegin(), start.rend());
    rings.insert(rings.end(), end.begin(), end.end());
    return rings;
}

}  // namespace

Geometry Shapes::Plane(const Vector2& size) {
    const auto corner = [&size](float x, float z) {
        return SolidVertex({x * size.x / 2, 0, z * size.y / 2}, Axis::Up);
    };
    Geometry plane;
    plane.AddQuad({corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)});
    return plane;
}

/// A sphere of the edges' radius, cut into its eight corners and pulled apart.
Geometry Shapes::Box(const Vector3& size, float round, const Detail& detail) {
    const Vector3 half = size / 2.0f;
    round = std::min({round, half.x, half.y, half.z});
    if (round <= 2 * detail.tolerance) {
        return Extrude({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, size.z, 0, detail);
    }
    const int steps = SegmentsForArc(round, Math::Pi / 2, detail.tolerance);
    // Each quarter has its own steps + 1 columns, so the direction between two quarters comes
    // twice, with one normal but on two corners of the box; the gap between them is a flat side.
    // One more column closes the seam: 3 steps make 17.
    const int columns = 4 * (steps + 1) + 1;
    // A row gathered in the middle of the bottom fills that face, as the last row does for the
    // top.
    std::vector<Vertex> grid(columns, SolidVertex({0, -half.y, 0}, -Axis::Up));
    for (int row = 0; row < 2 * (steps + 1); ++row) {
        const bool upper = row > steps;
        // Latitude 0 comes twice, for the last lower row and the first upper one, and the upright
        // sides span the gap.
        const float latitude = Math::Pi / 2 * (Share(row - upper, steps) - 1);
        for (int column = 0; column < columns; ++column) {
            const int quarter = column / (steps + 1) % 4;
            const float longitude = Math::Pi / 2 * (static_cast<float>(quarter) + Share(column % (steps + 1), steps));
            const Vector3 normal(std::cos(longitude) * std::cos(latitude), std::sin(latitude),
                                 std::sin(longitude) * std::cos(latitude));
            const Vector3 side(quarter == 0 || quarter == 3 ? 1 : -1, upper ? 1 : -1, quarter < 2 ? 1 : -1);
            grid.push_back(SolidVertex(side * (half - round) + normal * round, normal));
        }
    }
    grid.insert(grid.end(), columns, SolidVertex({0, half.y, 0}, Axis::Up));
    Geometry box;
    box.AddGrid(grid, columns);
    return box;
}

Geometry Shapes::Lathe(const std::vector<Vector2>& outline, float round, const Detail& detail) {
    const int sides = SidesFor(std::ranges::max(outline, {}, &Vector2::x).x, detail);
    std::vector<Vertex> grid;
    for (const PathPoint& point : FlatPath(outline, false, round, detail.tolerance)) {
        // One vertex more than there are sides, since the seam needs u at both 0 and 1. The minus
        // below turns from +X towards +Z.
        for (int side = 0; side <= sides; ++side) {
            const Quaternion turn = Math::AngleAxis(-detail.arc * Share(side, sides), Axis::Up);
            grid.push_back({turn * point.position, turn * RightOf(point), {Share(side, sides), point.distance}});
        }
    }
    Geometry lathe;
    lathe.AddGrid(grid, sides + 1);
    return lathe;
}

Geometry Shapes::Extrude(std::vector<Vector2> outline, float depth, float round, const Detail& detail) {
    // `RightOf` points outwards and `FillOutline` finds corners to cut only if the outline runs
    // anticlockwise.
    if (RunsClockwise(outline)) std::ranges::reverse(outline);
    const std::vector<PathPoint> path = FlatPath(outline, true, round, detail.tolerance);
    const Vector3 back(0, 0, depth / 2);
    std::vector<Vertex> wall;
    Geometry face;
    for (size_t i = 0; i < path.size(); ++i) {
        wall.push_back(SolidVertex(path[i].position - back, RightOf(path[i])));
        wall.push_back(SolidVertex(path[i].position + back, RightOf(path[i])));
        // A sharp corner is in the path twice, but the face needs it once. The first point is left
        // out because the closed path ends on it: the 9 path points of a sharp square leave 4.
        if (i > 0 && path[i].distance > path[i - 1].distance + Math::NegligibleLength) {
            face.vertices.push_back(SolidVertex(path[i].position + back, Axis::Forward));
        }
    }
    FillOutline(face);
    // Copied first, because `Transform` then mirrors the face in place to make the opposite one.
    Geometry solid = face;
    face.Transform(Math::Compose({}, {}, {1, 1, -1}));
    solid.Append(face);
    solid.AddGrid(wall, 2);
    return solid;
}

Geometry Shapes::Tube(const std::vector<Vector3>& points, const TubeStyle& style, const Detail& detail) {
    const int sides = SidesFor(std::max(style.radii.x, style.radii.y), detail);
    std::vector<Vertex> grid;
    Quaternion frame;  // Carries Y along the tube without twisting.
    for (const Ring& ring :
         TubeRings(RoundedPath(points, false, style.round, detail.tolerance), style, detail.tolerance)) {
        // Turns the frame of the ring before just enough to bring Y to the new direction. Starting
        // afresh at each ring could make the sides jump from one to the next.
        frame = Math::FromToRotation(frame * Axis::Up, ring.direction) * frame;
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * Math::Pi * Share(side, sides);
            const Vector3 outward = frame * Vector3(std::cos(angle), 0, std::sin(angle));
            // The two parts stand at right angles and their squares add up to 1, so the normal
            // keeps unit length.
            const Vector3 normal = outward * std::sqrt(1 - ring.lean * ring.lean) + ring.direction * ring.lean;
            grid.push_back({ring.center + outward * ring.radius, normal, {Share(side, sides), ring.distance}});
        }
    }
    Geometry tube;
    tube.AddGrid(grid, sides + 1);
    return tube;
}
