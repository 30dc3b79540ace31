/*
 * Builds models from small JSON descriptions and measures the meshes that come out. Volume and
 * NormalsAgainstTheirTriangle work on the full mesh: the first notices holes and flipped
 * triangles, the second normals that disagree with the surface. Further tests look at the coarser
 * meshes that WithinError returns, at the path that an AssetError names, and at the packaged
 * models.
 */
#include <gmock/gmock.h>

#include "core/Assets.h"
#include "engine/Engine.h"
#include "engine/render/Materials.h"
#include "engine/render/model/Models.h"
#include "support/SampleScene.h"

namespace {

using Math::Pi;
using SampleScene::ParseModel;

// GoogleTest makes a new fixture for each test, so an engine exists from before the test's body
// until after it, though no test touches it directly.
class ModelTest : public testing::Test {
    Engine engine;
};

/// By the divergence theorem: right only for a closed surface whose triangles all face outwards.
float Volume(const Geometry& geometry) {
    float volume = 0;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        // The shift of 0.3 on each axis leaves the volume of a closed surface as it is. Without
        // it, a missing face whose plane runs through the origin would add zero and go unnoticed.
        const auto at = [&](size_t corner) { return geometry.vertices[geometry.indices[i + corner]].position + 0.3f; };
        // The signed volume of the tetrahedron between the origin and the triangle; a triangle
        // that faces the origin counts negative.
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

int NormalsAgainstTheirTriangle(const Geometry& geometry) {
    int count = 0;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
        const auto at = [&](size_t corner) { return geometry.vertices[geometry.indices[i + corner]]; };
        const Vector3 front = glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
        // Written as "not less than" so that an angle that is not a number counts as wrong too.
        for (size_t corner = 0; corner < 3; ++corner) count += !(Math::Angle(front, at(corner).normal) < 30);
    }
    return count;
}

TEST_F(ModelTest, ShapesAreClosedFaceOutwardsAndHaveTheirVolume) {
    // The volumes are worked out by hand. The rounded box of 3 is a core of 1, six slabs of 1,
    // twelve quarter cylinders (3 Pi) and eight corners that make one sphere. A rounding of 9 on a
    // square of 2 is cut down to 1, which leaves a circle. The bent tube has 2 + 2 of straight
    // length and a quarter turn of radius 2, which is Pi. The group's ramp of 0.5 is mirrored into
    // four, repeated three times and scaled by 2 in each direction: 0.5 * 4 * 3 * 8 = 48.
    const std::pair<std::string, float> cases[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": [3, 3, 3], "round": 1)", 1 + 6 + 3 * Pi + 4 * Pi / 3},
        {R"("ramp": [2, 1, 3])", 3},
        {R"("sphere": [1, 2, 0.5])", 4 * Pi / 3},
        {R"("capsule": [1, 4])", 2 * Pi + 4 * Pi / 3},
        {R"("cylinder": [1, 2])", 2 * Pi},
        {R"("cone": [1, 3])", Pi},
        {R"("cone": [2, 3], "top": 1)", 7 * Pi},
        {R"("torus": [2, 0.5])", Pi * Pi},
        {R"("lathe": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]])", 5 * Pi},
        {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 2], [3, 2], [3, 0]], "depth": 2)", 10},
        {R"("extrude": [[0, 0], [2, 0], [2, 2], [0, 2]], "depth": 1, "round": 9)", Pi},
        {R"("tube": [[0, 4, 0], [0, 0, 0], [0, 0, 4]], "radius": 0.5, "round": 2, "rings": 3)", Pi / 4 * (4 + Pi)},
        {R"("rod": [[0, 0, 0], [2, 0, 0]], "radius": 1)", 2 * Pi + 4 * Pi / 3},
        {R"("group": [{"ramp": [1, 1, 1], "at": [2, 0, 2], "mirror": "xz"}], "repeat": [3, 0, 2, 0], "scale": 2)", 48},
        {R"("box": 1, "at": [5, 0, 0], "repeat": [[2, 2, 0, 0], [2, 0, 2, 0]], "around": 5, "flat": true)", 20},
    };
    for (const auto& [part, volume] : cases) {
        SCOPED_TRACE(part);
        const Model model = ParseModel("[{" + part + "}]");
        // One percent leaves room for curves that are built from flat triangles.
        EXPECT_NEAR(Volume(model.mesh->AllGeometry()), volume, 0.01f * volume);
        EXPECT_EQ(NormalsAgainstTheirTriangle(model.mesh->AllGeometry()), 0);
    }
}

TEST_F(ModelTest, PartsMergeByMaterialAndThinOutWithDistance) {
    const Model frame = SampleScene::LoadModel("frame");

    EXPECT_THAT(frame.materials,
                testing::ElementsAre(Materials::Get("steel"), Materials::Get("primary"), Materials::Get("paint")));
    // The coarse mesh must keep one section for each of the three materials and nearly its full
    // height, with less than a fifth of the indices.
    const Mesh& distant = frame.mesh->WithinError(1);
    EXPECT_EQ(distant.SectionCount(), 3);
    EXPECT_LT(distant.AllGeometry().indices.size() * 5, frame.mesh->AllGeometry().indices.size());
    EXPECT_NEAR(distant.LocalBounds().max.y, 3.95f, 0.01f);
}

TEST_F(ModelTest, ASliverLeavesTheCoarsestMeshAndAThinRodStays) {
    // The sliver reaches x = 3 + 0.25. Once it is dropped, the rod alone sets the bounds: half of
    // 0.1 in x and half of 4 in y.
    const Model model = ParseModel(R"([{"box": [0.5, 0.06, 0.03], "at": [3, 0, 0]}, {"box": [0.1, 4, 0.1]}])");
    EXPECT_NEAR(model.mesh->WithinError(0.1f).LocalBounds().max.x, 3.25f, 0.01f);
    const Bounds coarsest = model.mesh->WithinError(1).LocalBounds();
    EXPECT_NEAR(coarsest.max.x, 0.05f, 0.01f);
    EXPECT_NEAR(coarsest.max.y, 2, 0.01f);
}

TEST_F(ModelTest, ABrokenPartIsNamed) {
    // The path gives the index of the part, then the key, and goes on in the same way inside a
    // group. The substring match leaves the rest of the wording free.
    const std::pair<std::string, std::string> cases[] = {
        {R"([{"box": 1}, {"group": [{"box": 1, "colour": "#FFFFFF"}]}])", "sample.json: [1].group[0].colour"},
        {R"([{"at": [0, 0, 0]}])", "[0]: expected a shape"},
        {R"([{"sphere": 0}])", "[0].sphere"},
        {R"([{"box": 1, "material": "cheese"}])", "[0].material"},
        {R"([{"model": "nothing"}])", "[0].model"},
        {R"([{"tube": [[0, 0, 0]], "radius": 1}])", "[0].tube"},
        {R"([{"box": 1, "repeat": [0, 1, 0, 0]}])", "[0].repeat"},
    };
    for (const auto& [parts, message] : cases) {
        EXPECT_THAT([&] { ParseModel(parts); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(message)));
    }
}

TEST_F(ModelTest, EveryPackagedModelBuilds) {
    for (const std::string& name : Models::Names()) {
        const Bounds bounds = Models::Get(name).mesh->LocalBounds();
        EXPECT_TRUE(!bounds.IsEmpty() && Math::IsFinite(bounds.Size())) << name;
    }
}

}  // namespace
