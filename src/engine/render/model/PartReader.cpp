/*
 * Walks a tree of parts and hands each shape, placed and coloured, to a receiver. `ReadPart` works
 * out what a part passes on, its placements and its colours. It then either makes one shape and
 * places a copy of it at each placement, or goes through the child list once per placement.
 * Matrices multiply from the outside in, so a group moves all that is in it.
 */
#include "engine/render/model/PartReader.h"

#include "core/Assets.h"
#include "core/math/Rotation.h"
#include "engine/render/Materials.h"
#include "engine/render/model/ShapeReader.h"

namespace {

constexpr int MaxDepth = 16;
constexpr int MaxCopies = 2000;
/// What strays by this share of its distance is off by less than a pixel.
constexpr float ToleranceOverDistance = 0.001f;
/// A shape smaller than this many tolerances is left out of a coarse mesh, and so is a sliver whose broadest face
/// covers less than a square of the tolerance.
constexpr float SmallestShape = 2.5f;

/// What a group hands down to its parts.
struct Inherited {
    Matrix4 matrix{1};
    std::shared_ptr<Material> material;
    Color color = Color::White();
    float far = 0;
    int depth = 0;
};

using Placements = std::vector<Matrix4>;

/// From -1 to 1, the same for the same numbers.
float Scatter(size_t copy, uint32_t channel) {
    uint32_t hash = static_cast<uint32_t>(copy) * 0x9E3779B1u + (channel + 1) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 12) * 0x297A2D39u;
    // The top 24 bits, as many as a float holds exactly, give 0 to 2^24 - 1. Dividing by 2^23 and
    // taking off 1 makes that -1 up to just below 1.
    return static_cast<float>(hash >> 8) / (1 << 23) - 1;
}

/// Each copy is one `step` further than the one before.
void Multiply(Placements& placements, float count, const Matrix4& step, const ContentNode& node) {
    // The clamp keeps the cast in range but stops at one above the limit, so that a count far too
    // large still fails the check below. A fraction is dropped: 2.5 gives 2.
    const size_t total = placements.size() * static_cast<size_t>(std::clamp<float>(count, 0, MaxCopies + 1));
    if (total == 0 || total > MaxCopies) node.Fail(fmt::format("expected 1 to {} copies", MaxCopies));
    // The list grows while it is read: A and B with a count of 3 are followed by SA, SB, SSA and
    // SSB, where S is the step. S multiplies from the left, so the part's own `scale` and `turn`
    // do not change the shift.
    for (size_t i = 0; placements.size() < total; ++i) placements.push_back(step * placements[i]);
}

void Repeat(Placements& placements, const ContentNode& node) {
    const bool isList = !node.Items().empty() && node.Items().front().IsArray();
    for (const ContentNode& row : isList ? node.Items() : std::vector{node}) {
        const auto values = row.As<Vector4>();
        Multiply(placements, values.x, Math::Compose({values.y, values.z, values.w}, {}), row);
    }
}

void RepeatAround(Placements& placements, const ContentNode& node) {
    const Vector2 values = node.IsNumber() ? Vector2(node.As<float>(), 360 / node.As<float>()) : node.As<Vector2>();
    Multiply(placements, values.x, Math::Compose({}, Math::Euler(0, values.y, 0)), node);
}

// Runs over the first placement too. The shift goes to the translation column, in the parent's
// space, while the size factor multiplies from the right and so works about the part's own origin.
// A share of 0.2 gives factors from 0.8 to 1.2.
void Jitter(Placements& placements, const Vector3& reach, float sizeShare) {
    for (size_t i = 0; i < placements.size(); ++i) {
        placements[i][3] += Vector4(reach * Vector3(Scatter(i, 0), Scatter(i, 1), Scatter(i, 2)), 0);
        placements[i] *= Math::Compose({}, {}, Vector3(1 + sizeShare * Scatter(i, 3)));
    }
}

void Mirror(Placements& placements, const ContentNode& node) {
    // Each letter doubles the list, so "xz" makes 4 of 1.
    for (const char axis : node.As<std::string>()) {
        if (axis < 'x' || axis > 'z') node.Fail("expected some of the letters x, y and z");
        Vector3 scale(1);
        scale[axis - 'x'] = -1;
        Multiply(placements, 2, Math::Compose({}, {}, scale), node);
    }
}

Placements ReadPlacements(const ContentNode& part) {
    const Vector3 scale = part.Has("scale") ? ReadSizes(part["scale"]) : Vector3(1);
    Placements placements{Math::Compose(part.Get("at", Vector3()), Math::Euler(part.Get("turn", Vector3())), scale)};
    if (const auto repeat = part.Find("repeat")) Repeat(placements, *repeat);
    if (const auto around = part.Find("around")) RepeatAround(placements, *around);
    // Comes after the repeats so that each copy gets its own shift, and before the mirror so that
    // both halves match.
    Jitter(placements, part.Get("jitter", Vector3()), part.Get("vary", 0.0f));
    if (const auto mirror = part.Find("mirror")) Mirror(placements, *mirror);
    return placements;
}

std::vector<Color> ReadColors(const ContentNode& part, const Color& inherited) {
    const auto node = part.Find("color");
    // The list returned is never empty, so `ReadPart` can take an index modulo its size.
    if (!node || !node->IsArray()) return {part.Get("color", inherited)};
    std::vector<Color> colors;
    for (const ContentNode& item : node->Items()) colors.push_back(item.As<Color>());
    if (colors.empty()) node->Fail("expected at least one colour");
    return colors;
}

bool IsNegligible(const Bounds& bounds, float tolerance) {
    Vector3 sides = bounds.Size();
    std::ranges::sort(std::span(&sides.x, 3));
    // After sorting, z is the longest side and y the next. At a tolerance of 0.1, sides of 3,
    // 0.003 and 0.001 are dropped, as 3 * 0.003 is less than 0.01.
    return sides.z < SmallestShape * tolerance || sides.z * sides.y < tolerance * tolerance;
}

float LargestScale(const Matrix4& matrix) {
    return std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
}

class PartReader {
public:
    PartReader(const ModelSources& sources, float tolerance, const ShapeReceiver& receive)
        : sources(sources), tolerance(tolerance), receive(receive) {}

    void ReadList(const ContentNode& parts, const Inherited& inherited) {
        // Ends the recursion of a model that takes itself in. Nested groups count towards the
        // limit too.
        if (inherited.depth > MaxDepth) parts.Fail("the model contains itself");
        for (const ContentNode& part : parts.Items()) ReadPart(part, inherited);
    }

private:
    void ReadPart(const ContentNode& part, const Inherited& inherited) {
        // A key looked up here or in ShapeReader.cpp has to be in this list.
        part.AllowOnly({"box",    "ramp",   "sphere",  "capsule", "cylinder", "cone",  "top",    "torus", "plane",
                        "disc",   "lathe",  "extrude", "depth",   "tube",     "rod",   "radius", "rings", "group",
                        "model",  "round",  "sides",   "arc",     "flat",     "scale", "turn",   "at",    "repeat",
                        "around", "jitter", "vary",    "mirror",  "material", "color", "far"});
        Inherited own{.material = part.Has("material") ? Materials::NamedBy(part["material"]) : inherited.material,
                      .far = part.Get("far", inherited.far),
                      .depth = inherited.depth + 1};
        const Placements placements = ReadPlacements(part);
        const std::vector<Color> colors = ReadColors(part, inherited.color);
        const std::optional<ContentNode> children = ChildrenOf(part);
        // Made once, with the tolerance that suits the first placement, and used for all copies.
        // `Place` takes it by value because it transforms and colours it.
        const Geometry shape = children ? Geometry() : ShapeOf(part, inherited.matrix * placements.front(), own.far);

        for (size_t i = 0; i < placements.size(); ++i) {
            own.matrix = inherited.matrix * placements[i];
            own.color = colors[i % colors.size()];
            children ? ReadList(*children, own) : Place(shape, own);
        }
    }

    std::optional<ContentNode> ChildrenOf(const ContentNode& part) const {
        const auto name = part.Find("model");
        if (!name) return part.Find("group");
        const auto model = sources.find(name->As<std::string>());
        if (model == sources.end()) name->Fail("unknown model");
        return model->second;
    }

    Geometry ShapeOf(const ContentNode& part, const Matrix4& matrix, float far) const {
        // The matrix enlarges any error, so the tolerance is divided by its scale: 0.002 with a
        // `far` of 50 and a scale of 2 gives max(0.002, 0.05) / 2 = 0.025.
        const float localTolerance = std::max(tolerance, far * ToleranceOverDistance) / LargestScale(matrix);
        Geometry shape = ReadShape(part, localTolerance);
        // `Place` hands an empty shape to the receiver as well.
        if (IsNegligible(shape.ComputeBounds(), localTolerance)) return {};
        if (part.Get("flat", false)) shape.Facet();
        return shape;
    }

    void Place(Geometry shape, const Inherited& place) const {
        shape.Transform(place.matrix);
        shape.SetColor(place.color);
        receive(shape, place.material);
    }

    const ModelSources& sources;
    float tolerance;
    const ShapeReceiver& receive;
};

}  // namespace

ModelSources LoadModelSources(std::string_view folder) {
    ModelSources sources;
    for (const std::string& file : Assets::List(folder, ".json")) {
        for (const auto& [name, parts] : ContentNode::Load(file).Members()) {
            if (!sources.emplace(name, parts).second) parts.Fail("another file has this name too");
        }
    }
    return sources;
}

void ReadParts(const ContentNode& parts, const ModelSources& sources, float tolerance, const ShapeReceiver& receive) {
    PartReader(sources, tolerance, receive).ReadList(parts, {.material = Materials::Get("paint")});
}
