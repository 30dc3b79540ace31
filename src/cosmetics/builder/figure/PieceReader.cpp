#include "cosmetics/builder/figure/PieceReader.h"

#include <algorithm>

#include "cosmetics/builder/figure/Loft.h"
#include "cosmetics/builder/figure/PaintedSurface.h"
#include "cosmetics/builder/figure/Rigging.h"
#include "engine/render/Materials.h"
#include "engine/render/model/ShapeReader.h"

namespace {

constexpr int MaxDepth = 8;

Loft::Section ReadSection(const ContentNode& node) {
    std::vector<float> numbers;
    for (const ContentNode& item : node.Items()) numbers.push_back(item.As<float>());
    if (numbers.size() == 4) numbers.insert(numbers.end() - 1, -numbers.back());
    if (numbers.size() != 5) node.Fail("expected 4 or 5 numbers");
    const Vector2 low(numbers[1], numbers[3]);
    const Vector2 high(numbers[2], numbers[4]);
    if (low.x >= high.x || low.y >= high.y) node.Fail("expected each extent from low to high");
    return {numbers[0], (low + high) / 2.0f, (high - low) / 2.0f};
}

Loft ReadLoft(const ContentNode& piece, float tolerance) {
    std::vector<Loft::Section> sections;
    for (const ContentNode& node : piece["loft"].Items()) {
        sections.push_back(ReadSection(node));
        if (sections.size() > 1 && sections.back().y <= sections.end()[-2].y)
            node.Fail("must lie beyond the one before");
    }
    if (sections.size() < 2) piece["loft"].Fail("expected at least 2 sections");
    return {std::move(sections), piece.Get("square", 2.0f), tolerance};
}

/// Swaps Y with the axis that the loft runs along.
Matrix4 ReadLoftAxes(const ContentNode& piece) {
    Matrix4 axes(1);
    if (const auto along = piece.Find("along"))
        std::swap(axes[1], axes[along->OneOf<int>({{"x", 0}, {"y", 1}, {"z", 2}})]);
    return axes;
}

std::vector<PaintedSurface::Field> ReadRegion(const ContentNode& region, float side) {
    const Vector3 center = region.Get("at", Vector3());
    const Quaternion unturn = glm::conjugate(Math::Euler(region.Get("turn", Vector3())));
    const Vector3 reach = region.Has("sphere") ? ReadSizes(region["sphere"]) : ReadSizes(region["box"]) / 2.0f;
    const auto toUnit = [=](const Vector3& point) { return unturn * (point * Vector3(1, 1, side) - center) / reach; };
    if (region.Has("sphere")) return {[=](const Vector3& point) { return glm::length(toUnit(point)) - 1; }};

    std::vector<PaintedSurface::Field> faces;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float way : {-1.0f, 1.0f})
            faces.emplace_back([=](const Vector3& point) { return way * toUnit(point)[axis] - 1; });
    }
    return faces;
}

/// Hands over the loft in its coats: its own, then those of its "paint".
void PaintLoft(const ContentNode& piece, Geometry geometry, const ShapeReceiver& receive) {
    geometry.Transform(ReadLoftAxes(piece));
    const auto rows = piece.Get("printRows", Vector2(0, 1));
    for (Vertex& vertex : geometry.vertices) vertex.uv.y = Math::Lerp(rows.x, rows.y, vertex.uv.y);
    PaintedSurface surface(geometry);
    std::vector<ContentNode> coats{piece};
    for (const ContentNode& region : piece.Items("paint")) {
        region.AllowOnly({"sphere", "box", "at", "turn", "mirror", "material", "color"});
        surface.Paint(static_cast<int>(coats.size()), ReadRegion(region, 1));
        if (region.Get("mirror", false)) surface.Paint(static_cast<int>(coats.size()), ReadRegion(region, -1));
        coats.push_back(region);
    }
    for (int index = 0; const ContentNode& coat : coats) {
        Geometry painted = surface.Extract(index++);
        painted.SetColor(coat.Get("color", Color::White()));
        receive(painted, coat.Has("material") ? Materials::NamedBy(coat["material"]) : Materials::Get("paint"));
    }
}

void ReadShapes(const ContentNode& piece, float tolerance, const ShapeReceiver& receive) {
    if (piece.Has("loft")) {
        const Loft loft = ReadLoft(piece, tolerance);
        PaintLoft(piece, loft.Build(), receive);
        const auto layOnLoft = [&](Geometry& shape, const std::shared_ptr<Material>& material) {
            loft.LayOnFront(shape);
            receive(shape, material);
        };
        if (const auto front = piece.Find("front")) ReadParts(*front, {}, tolerance, layOnLoft);
    }
    if (const auto parts = piece.Find("parts")) ReadParts(*parts, {}, tolerance, receive);
}

void ReadPiece(const ContentNode& piece, float tolerance, const ShapeReceiver& receive) {
    piece.AllowOnly({"loft", "along", "square", "printRows", "material", "color", "paint", "front", "parts", "bone",
                     "blend", "mirror"});
    const Rigging rigging(piece);
    const bool mirrored = piece.Get("mirror", false);
    ReadShapes(piece, tolerance, [&](Geometry& shape, const std::shared_ptr<Material>& material) {
        rigging.Apply(shape);
        receive(shape, material);
        if (!mirrored) return;
        Rigging::Mirror(shape);
        receive(shape, material);
    });
}

/// The pieces with every "use" replaced by what it names.
void Expand(const ContentNode& pieces, const ModelSources& sources, int depth, std::vector<ContentNode>& expanded) {
    if (depth > MaxDepth) pieces.Fail("the part uses itself");
    for (const ContentNode& piece : pieces.Items()) {
        const auto name = piece.Find("use");
        if (!name) {
            expanded.push_back(piece);
            continue;
        }
        const auto used = sources.find(name->As<std::string>());
        if (used == sources.end()) name->Fail("unknown part");
        Expand(used->second, sources, depth + 1, expanded);
    }
}

}  // namespace

void ReadPieces(const ContentNode& pieces, const ModelSources& sources, float tolerance, const ShapeReceiver& receive) {
    std::vector<ContentNode> expanded;
    Expand(pieces, sources, 0, expanded);
    for (const ContentNode& piece : expanded) ReadPiece(piece, tolerance, receive);
}
