/*
 * Turns the JSON of one part into a call of the generators in `Shapes`. `ReadShape` looks for a
 * shape's name in `Readers` and calls the function beside it with the part, that member's value
 * and the detail. Sphere, capsule, cylinder and cone share `Column`, which draws half of their
 * cross section for a lathe. Sizes and points are checked as they are read, because the generators
 * need a direction for every edge.
 */
#include "engine/render/model/ShapeReader.h"

#include "core/math/Rotation.h"
#include "engine/render/model/Shapes.h"

namespace {

/// A tube whose radius is less than this many tolerances would show as stray pixels, and is left out.
constexpr float ThinnestTube = 0.2f;

/// What every shape reader is given. `value` is the member that names the shape.
struct Source {
    const ContentNode& part;
    ContentNode value;
    Shapes::Detail detail;

    float Round() const { return part.Get("round", 0.0f); }
};

template <class Vector>
Vector ReadPositive(const ContentNode& node) {
    // A single number fills all components, so a "radius" of 0.1 reads as the pair 0.1, 0.1.
    const Vector sizes = node.IsNumber() ? Vector(node.As<float>()) : node.As<Vector>();
    if (glm::any(glm::lessThanEqual(sizes, Vector(0)))) node.Fail("expected sizes above 0");
    return sizes;
}

template <class Vector>
std::vector<Vector> ReadPoints(const ContentNode& node, size_t fewest) {
    std::vector<Vector> points;
    for (const ContentNode& item : node.Items()) {
        points.push_back(item.As<Vector>());
        // Two equal neighbours would leave an edge without a direction.
        if (points.size() > 1 && points.back() == points.end()[-2]) item.Fail("the same as the point before");
    }
    if (points.size() < fewest) node.Fail(fmt::format("expected at least {} points", fewest));
    return points;
}

Geometry Column(const Source& source, const Vector2& size, float topRadius, float round) {
    const float top = size.y / 2;
    // Runs from the axis out along the bottom, up the side and back in, which keeps the outside on
    // the right. With a top radius of 0 the third point is on the axis already, and a fourth would
    // repeat it.
    std::vector<Vector2> outline{{0, -top}, {size.x, -top}, {topRadius, top}};
    if (topRadius > 0) outline.emplace_back(0, top);
    return Shapes::Lathe(outline, round, source.detail);
}

Geometry Box(const Source& source) {
    return Shapes::Box(ReadSizes(source.value), source.Round(), source.detail);
}

Geometry Ramp(const Source& source) {
    const Vector3 half = ReadSizes(source.value) / 2.0f;
    return Shapes::Extrude({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}}, 2 * half.z, source.Round(),
                           source.detail);
}

Geometry Sphere(const Source& source) {
    const Vector3 radii = ReadSizes(source.value);
    // Rounding a column by its whole radius makes a ball. It is built with the largest radius and
    // only shrunk along the other axes, so its error does not grow beyond the tolerance.
    const float largest = std::max({radii.x, radii.y, radii.z});
    Geometry sphere = Column(source, {largest, 2 * largest}, largest, largest);
    sphere.Transform(Math::Compose({}, {}, radii / largest));
    return sphere;
}

Geometry Capsule(const Source& source) {
    const auto size = ReadPositive<Vector2>(source.value);
    // The height includes the caps: [0.5, 2] leaves a straight part of 1.
    return Column(source, size, size.x, size.x);
}

Geometry Cylinder(const Source& source) {
    const auto size = ReadPositive<Vector2>(source.value);
    return Column(source, size, size.x, source.Round());
}

Geometry Cone(const Source& source) {
    return Column(source, ReadPositive<Vector2>(source.value), source.part.Get("top", 0.0f), source.Round());
}

Geometry Torus(const Source& source) {
    const auto size = ReadPositive<Vector2>(source.value);
    const float inner = size.x - size.y;
    const float outer = size.x + size.y;
    // A square about the pipe's centre, rounded by half its side into a circle: [1, 0.2] spans 0.8
    // to 1.2. It starts in the middle of the inner side so that each corner has the full 0.2 of
    // room.
    return Shapes::Lathe({{inner, 0}, {inner, -size.y}, {outer, -size.y}, {outer, size.y}, {inner, size.y}, {inner, 0}},
                         size.y, source.detail);
}

Geometry Plane(const Source& source) {
    return Shapes::Plane(ReadPositive<Vector2>(source.value));
}

Geometry Disc(const Source& source) {
    // An outline that runs inwards has up on its right, so the disc faces up.
    return Shapes::Lathe({{ReadPositive<Vector2>(source.value).x, 0}, {0, 0}}, 0, source.detail);
}

Geometry Lathe(const Source& source) {
    return Shapes::Lathe(ReadPoints<Vector2>(source.value, 2), source.Round(), source.detail);
}

Geometry Extrude(const Source& source) {
    return Shapes::Extrude(ReadPoints<Vector2>(source.value, 3), source.part["depth"].As<float>(), source.Round(),
                           source.detail);
}

template <bool RoundEnds>
Geometry Tube(const Source& source) {
    const auto radii = ReadPositive<Vector2>(source.part["radius"]);
    if (std::max(radii.x, radii.y) < ThinnestTube * source.detail.tolerance) return {};
    const Shapes::TubeStyle style{radii, source.part.Get("round", 1.5f * radii.x), source.part.Get("rings", 1),
                                  RoundEnds};
    return Shapes::Tube(ReadPoints<Vector3>(source.value, 2), style, source.detail);
}

constexpr std::pair<std::string_view, Geometry (*)(const Source&)> Readers[] = {
    {"box", Box},         {"ramp", Ramp},        {"sphere", Sphere},  {"capsule", Capsule}, {"cylinder", Cylinder},
    {"cone", Cone},       {"torus", Torus},      {"plane", Plane},    {"disc", Disc},       {"lathe", Lathe},
    {"extrude", Extrude}, {"tube", Tube<false>}, {"rod", Tube<true>},
};

}  // namespace

Geometry ReadShape(const ContentNode& part, float tolerance) {
    const Shapes::Detail detail{tolerance, part.Get("sides", 0), part.Get("arc", 360.0f)};
    for (const auto& [name, read] : Readers) {
        // The first name in the table that the part has decides the shape.
        if (const auto value = part.Find(name)) return read({part, *value, detail});
    }
    part.Fail("expected a shape");
}

Vector3 ReadSizes(const ContentNode& node) {
    return ReadPositive<Vector3>(node);
}
