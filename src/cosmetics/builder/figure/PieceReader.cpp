/*
 * Turns the JSON description of pieces into coloured, rigged geometry and passes it to a receiver.
 * Lists are first expanded until no "use" is left; then each piece finds its form, builds and
 * paints the loft, and adds the shapes on its front and its free parts. All of these go through
 * one receiver in `ReadPiece`, which rigs them and makes the mirrored copy. The form gives loft,
 * bones and mirroring, and the piece itself gives materials, paint and shapes.
 */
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
    // Four numbers become five by putting the negative half width before the last: [1, -0.1, 0.2,
    // 0.15] reads as [1, -0.1, 0.2, -0.15, 0.15], with center (0.05, 0) and radii (0.15, 0.15).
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
        // The sections must strictly rise, since `Loft` searches its rings by y and takes its
        // normals from the way up.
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

// Fields whose common inside is the region, measured in units where its surface lies at 1. A
// `side` of -1 mirrors the point instead of the region, so center and turn stay as given. The
// fields hold copies of all they need and may outlive this call.
std::vector<PaintedSurface::Field> ReadRegion(const ContentNode& region, const Vector3& center, float side) {
    const Quaternion unturn = glm::conjugate(Math::Euler(region.Get("turn", Vector3())));
    const Vector3 reach = region.Has("sphere") ? ReadSizes(region["sphere"]) : ReadSizes(region["box"]) / 2.0f;
    const auto toUnit = [=](const Vector3& point) { return unturn * (point * Vector3(1, 1, side) - center) / reach; };
    if (region.Has("sphere")) return {[=](const Vector3& point) { return glm::length(toUnit(point)) - 1; }};

    // A box is six half spaces, not one field. Each is linear, so the cut falls exactly on the
    // face, and edges and corners stay sharp.
    std::vector<PaintedSurface::Field> faces;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float way : {-1.0f, 1.0f})
            faces.emplace_back([=](const Vector3& point) { return way * toUnit(point)[axis] - 1; });
    }
    return faces;
}

const ContentNode& ListNamedBy(const ContentNode& name, const ModelSources& sources) {
    const auto list = sources.find(name.As<std::string>());
    if (list == sources.end()) name.Fail("unknown part");
    return list->second;
}

/// The entries with every "use" replaced by those of the list that it names.
std::vector<ContentNode> Expand(const std::vector<ContentNode>& entries, const ModelSources& sources, int depth = 0) {
    std::vector<ContentNode> expanded;
    for (const ContentNode& entry : entries) {
        // Stops lists that lead back to themselves. A chain of eight uses passes; an entry reached
        // through a ninth fails.
        if (depth > MaxDepth) entry.Fail("the part uses itself");
        const auto name = entry.Find("use");
        const auto more = name ? Expand(ListNamedBy(*name, sources).Items(), sources, depth + 1) : std::vector{entry};
        expanded.insert(expanded.end(), more.begin(), more.end());
    }
    return expanded;
}

/// The piece that gives this one its loft and its rigging: itself, unless it names a "form".
ContentNode FormOf(const ContentNode& piece, const ModelSources& sources) {
    const auto name = piece.Find("form");
    if (!name) return piece;
    // Bones, loft and mirroring belong to the form, so a piece that names one may not set them.
    piece.AllowOnly({"form", "material", "color", "paint", "front", "parts"});
    const std::vector<ContentNode> forms = ListNamedBy(*name, sources).Items();
    if (forms.size() != 1) name->Fail("expected a part of one piece");
    return forms.front();
}

Geometry BuildLoft(const Loft& loft, const ContentNode& form) {
    Geometry geometry = loft.Build();
    // Painting comes after this, so paint regions are placed in the figure's axes whichever way
    // the loft runs.
    geometry.Transform(ReadLoftAxes(form));
    const auto rows = form.Get("printRows", Vector2(0, 1));
    // Squeezes the loft's 0 to 1 into its band of the print: with rows [0.8, 1], the middle of the
    // loft shows row 0.9.
    for (Vertex& vertex : geometry.vertices) vertex.uv.y = Math::Lerp(rows.x, rows.y, vertex.uv.y);
    return geometry;
}

void PaintRegion(PaintedSurface& surface, int coat, const ContentNode& region) {
    region.AllowOnly({"sphere", "box", "at", "turn", "repeat", "mirror", "material", "color"});
    const auto repeat = region.Get("repeat", Vector4(1, 0, 0, 0));
    for (float copy = 0; copy < repeat.x; ++copy) {
        // With "repeat" [3, 0, 0.1, 0] and "at" [0, 1, 0], the copies sit at heights 1, 1.1 and
        // 1.2. They all share one coat, as do their mirror images.
        const Vector3 center = region.Get("at", Vector3()) + copy * Vector3(repeat.y, repeat.z, repeat.w);
        surface.Paint(coat, ReadRegion(region, center, 1));
        if (region.Get("mirror", false)) surface.Paint(coat, ReadRegion(region, center, -1));
    }
}

/// Hands over the surface in its coats: the piece's own, then those of its "paint".
void Paint(PaintedSurface surface, const ContentNode& piece, const ModelSources& sources,
           const ShapeReceiver& receive) {
    std::vector<ContentNode> coats{piece};
    for (const ContentNode& region : Expand(piece.Items("paint"), sources)) {
        // The coat's number is the index that the region is about to get in `coats`; 0 is the
        // piece. Pushing the region first would shift every number by one.
        PaintRegion(surface, static_cast<int>(coats.size()), region);
        coats.push_back(region);
    }
    for (int index = 0; const ContentNode& coat : coats) {
        Geometry painted = surface.Extract(index++);
        // Nothing is left of a coat that later ones cover, or whose region misses the surface.
        if (painted.indices.empty()) continue;
        painted.SetColor(coat.Get("color", Color::White()));
        // A region takes nothing over from the piece: without its own entries it is white and of
        // the "paint" material.
        receive(painted, coat.Has("material") ? Materials::NamedBy(coat["material"]) : Materials::Get("paint"));
    }
}

void ReadShapes(const ContentNode& piece, const ContentNode& form, const ModelSources& sources, float tolerance,
                const ShapeReceiver& receive) {
    if (form.Has("loft")) {
        const Loft loft = ReadLoft(form, tolerance);
        Paint(PaintedSurface(BuildLoft(loft, form)), piece, sources, receive);
        const auto layOnLoft = [&](Geometry& shape, const std::shared_ptr<Material>& material) {
            // Bending comes before the receiver, because the rigging there weighs each vertex by
            // its final place.
            loft.LayOnFront(shape);
            receive(shape, material);
        };
        if (const auto front = piece.Find("front")) ReadParts(*front, sources, tolerance, layOnLoft);
    }
    if (const auto parts = piece.Find("parts")) ReadParts(*parts, sources, tolerance, receive);
}

void ReadPiece(const ContentNode& piece, const ModelSources& sources, float tolerance, const ShapeReceiver& receive) {
    const ContentNode form = FormOf(piece, sources);
    // Neither "form" nor "use" is allowed here, so a form has to be spelled out and cannot borrow
    // from another. For a piece without a form this checks the piece itself.
    form.AllowOnly({"loft", "along", "square", "printRows", "material", "color", "paint", "front", "parts", "bone",
                    "blend", "mirror"});
    const Rigging rigging(form);
    const bool mirrored = form.Get("mirror", false);
    ReadShapes(piece, form, sources, tolerance, [&](Geometry& shape, const std::shared_ptr<Material>& material) {
        rigging.Apply(shape);
        receive(shape, material);
        if (!mirrored) return;
        // Changes the same geometry in place, so `receive` must have taken what it needs from the
        // first call. The weights need no second `Apply`, as `Mirror` also swaps the bones.
        Rigging::Mirror(shape);
        receive(shape, material);
    });
}

}  // namespace

void ReadPieces(const ContentNode& pieces, const ModelSources& sources, float tolerance, const ShapeReceiver& receive) {
    for (const ContentNode& piece : Expand(pieces.Items(), sources)) ReadPiece(piece, sources, tolerance, receive);
}
