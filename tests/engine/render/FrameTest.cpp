/*
 * Renders small scenes and judges the picture by single pixels. A test places models, calls Draw,
 * which renders and copies the screen into frame, and then uses At to look up the pixel where a
 * point of the world appears. Colours are compared loosely, because light and shadow change them.
 * Changes to the scene show up in frame only after another Draw.
 */
#include <fmt/format.h>

#include "engine/objects/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Materials.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Skies.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/model/Models.h"
#include "support/DrawingTest.h"
#include "support/SampleScene.h"

namespace {

using namespace SampleScene;

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};

bool IsRed(Pixel pixel) {
    // Asks for a clear lead over the other channels and not for an exact colour, so shaded red
    // passes while white fails: 255 is not more than 2 * 255.
    return pixel.r > 100 && pixel.r > 2 * pixel.g && pixel.r > 2 * pixel.b;
}

bool IsGreen(Pixel pixel) {
    // Swaps red and green so that both tests share one rule: (10, 200, 20) is checked as (200, 10,
    // 20).
    return IsRed({pixel.g, pixel.r, pixel.b});
}

class FrameTest : public DrawingTest {
protected:
    void SetUp() override { Screen::Current() = {}; }

    void Draw() {
        engine.Draw();
        frame = RenderTarget::ReadScreen();
    }

    Pixel At(const Vector3& point) const {
        const Vector3 onScreen = camera.WorldToScreenPoint(point);
        // Screen points count y from the bottom, bitmap rows from the top, hence the flip. The
        // point has to lie inside the picture.
        return frame.At(static_cast<int>(onScreen.x), frame.Height() - 1 - static_cast<int>(onScreen.y));
    }

    Camera& camera = AddCamera({0, 3, -8}, {0, 2, 0});
    Bitmap frame;
};

TEST_F(FrameTest, AMeshIsLitAndCastsAShadowFromQualityOne) {
    Skies::All()[0].Show();
    Environment::Current().skybox->properties.Set("_SunHeight", 45.0f);
    Environment::Current().skybox->properties.Set("_SunBearing", -90.0f);
    Place(ParseModel(R"([{"plane": 40}, {"sphere": 1, "at": [0, 3, 0], "color": "#FF2020"}])"));

    for (const int quality : {0, 1, 2}) {
        SCOPED_TRACE(quality);
        Graphics::Current().SetQuality(quality);
        Graphics::Current().SetRenderScale(quality == 2 ? 0.5f : 1);
        Draw();
        KeepPicture(frame, fmt::format("lit-mesh-quality-{}", quality));
        EXPECT_TRUE(IsRed(At({0, 3, -1})));
        // The sun stands on the -x side, so the upper left of the sphere is lit and the lower
        // right is turned away.
        EXPECT_GT(At({-0.6f, 3.6f, -0.5f}).r, At({0.6f, 2.4f, -0.5f}).r + 50);
        // At a sun height of 45 degrees the sphere's shadow, cast from height 3, lands 3 units to
        // the right. The point mirrored to the left is just as far from the camera but in the sun.
        const float darkening = Brightness(At({-3, 0, 0})) - Brightness(At({3, 0, 0}));
        EXPECT_NEAR(darkening, quality == 0 ? 0 : 0.2f, quality == 0 ? 0.02f : 0.1f);
    }
}

TEST_F(FrameTest, EveryOpaqueSectionCastsAShadowAndNoClearOne) {
    Skies::All()[0].Show();
    Environment::Current().skybox->properties.Set("_SunHeight", 80.0f);
    Place(ParseModel(R"([{"plane": 40}])"));
    // Sections in this order: the first stands alone, the last two lie next to each other.
    Place(ParseModel(R"([
        {"box": [1.5, 0.2, 1.5], "at": [-3, 2, 0], "material": "primary"},
        {"box": [1.5, 0.2, 1.5], "at": [-1, 2, 0], "material": "water"},
        {"box": [1.5, 0.2, 1.5], "at": [1, 2, 0], "material": "secondary"},
        {"box": [1.5, 0.2, 1.5], "at": [3, 2, 0], "material": "matte"}
    ])"));
    Draw();
    const float sunlit = Brightness(At({5.5f, 0, 0}));
    // With the sun at 80 degrees, shadows from height 2 shift by only about 0.35. The boxes reach
    // 0.75 to each side, so the ground right below each stays covered, wherever the sun bears.
    for (const float x : {-3.0f, 1.0f, 3.0f}) EXPECT_GT(sunlit - Brightness(At({x, 0, 0})), 0.1f) << x;
    EXPECT_NEAR(Brightness(At({-1, 0, 0})), sunlit, 0.03f);
}

TEST_F(FrameTest, OverridesReachOneRendererAndMaterialsReachAll) {
    const Model block = LoadModel("block");
    Place(block, {-3, 0, 0});
    MeshRenderer& special = Place(block, {3, 0, 0});
    Materials::Get("primary")->SetMainColor(Red);
    // Both blocks share the material, but this value belongs to one renderer and wins over the
    // material until it is cleared.
    special.Properties().Set("_BaseColor", Green);
    Draw();
    EXPECT_TRUE(IsRed(At({-3, 0.6f, 0})));
    EXPECT_TRUE(IsGreen(At({3, 0.6f, 0})));

    special.Properties().Clear();
    Draw();
    EXPECT_TRUE(IsRed(At({3, 0.6f, 0})));

    special.Object().Destroy();
    Draw();
    EXPECT_FALSE(IsRed(At({3, 0.6f, 0})));
}

TEST_F(FrameTest, ABarBendsFromItsRestingEndsToItsBody) {
    Materials::Get("secondaryBending")->SetMainColor(Red);
    MeshRenderer& bar = Place(LoadModel("bar"), {0, 2, 0});
    bar.Object().SetRotation(Math::Euler(0, 90, 0));
    Draw();
    EXPECT_TRUE(IsRed(At({1.45f, 2, 0})));

    // The property gives the place where the ends rest, while the object's own position gives the
    // middle. The ends therefore go up to about 2.4 and the middle stays at 2.
    bar.SetProperty("_BarPosition", Vector4(0, 2.4f, 0, 0));
    Draw();
    EXPECT_TRUE(IsRed(At({0, 2, 0})));
    EXPECT_TRUE(IsRed(At({1.47f, 2.39f, 0})));
    EXPECT_FALSE(IsRed(At({1.45f, 2, 0})));
}

TEST_F(FrameTest, TheIndicatorFillsClockwiseInFrontOfEverything) {
    Materials::Get("pommelIndicator")->SetMainColor(Red);
    Place(ParseModel(R"([{"box": 3}])"), {0, 2, 0});
    // The indicator sits at the centre of a box of size 3, so it is visible only if it is drawn
    // without regard to depth. Half the progress fills the right half.
    Place(Models::Get("pommelIndicator"), {0, 2, 0}).SetProperty("_Progress", 0.5f);
    Draw();
    EXPECT_TRUE(IsRed(At({0.14f, 2, 0})));
    EXPECT_FALSE(IsRed(At({-0.14f, 2, 0})));
}

TEST_F(FrameTest, ASkinnedMeshFollowsItsBoneOutOfItsShapedBounds) {
    const Model arm = ParseModel(R"([{"box": [2, 0.3, 0.3], "at": [101, 0, 0], "color": "#FF0000"}])");
    SceneObject& bone = SceneObject::Create("Bone");
    bone.SetPose({1, 1, 0}, Math::Euler(0, 0, 90));
    SceneObject::Create("Arm")
        .Add<SkinnedMeshRenderer>(arm, std::vector<BindPose>{{{100, 0, 0}}})
        .SetBones(std::array{&bone});
    Draw();
    // Relative to the bind pose at x = 100 the box spans 0 to 2. The bone turns that upwards and
    // moves it to (1, 1, 0), so it covers heights 1 to 3. Culling by the mesh's own bounds around
    // x = 101 would lose it.
    EXPECT_TRUE(IsRed(At({1, 2.8f, 0})));
    // The arm would appear here if the bone's rotation were left out.
    EXPECT_FALSE(IsRed(At({2.8f, 1, 0})));
}

TEST_F(FrameTest, ALaterCameraDrawsItsOwnLayersInItsViewport) {
    Place(ParseModel(R"([{"box": 30, "at": [0, 0, 16], "color": "#FF0000"}])"));
    Place(ParseModel(R"([{"box": 1, "color": "#00FF00"}])"), {0, 0, 50}).Object().layer = Layer::Ui3D;
    Camera& overlay = AddCamera({0, 0, 0}, {0, 0, 1});
    overlay.orthographic = true;
    overlay.cullingMask = LayerMask::Of(Layer::Ui3D);
    overlay.backdrop = Camera::Backdrop::Nothing;
    overlay.viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    // Draws the main camera first; the other way round its picture would cover the overlay.
    camera.order = -1;
    Draw();
    // The viewport is the upper right quarter of a 1280 by 720 screen, so its centre lies at
    // column 960, row 180. The green box reaches 18 rows from there, and at 25 the red shows
    // through because the overlay has no backdrop.
    EXPECT_TRUE(IsGreen(frame.At(960, 180)));
    EXPECT_TRUE(IsRed(frame.At(960, 180 + 25)));  // The box is a tenth of the viewport's 360 lines.
    EXPECT_TRUE(IsRed(frame.At(640, 360)));

    for (const Camera* each : {&camera, &overlay}) {
        const Vector3 point(2, -1, 7);
        const Ray ray = each->ScreenPointToRay(each->WorldToScreenPoint(point));
        // Measured from the ray's own origin, since in an orthographic view the rays start at
        // different points instead of sharing one.
        EXPECT_LT(Math::Angle(ray.direction, point - ray.origin), 0.01f);
    }
}

TEST_F(FrameTest, BloomSpillsFromBrightThingsOnly) {
    camera.backdrop = Camera::Backdrop::Color;
    Place(
        ParseModel(
            R"([{"box": [1, 1, 0.1], "material": "glow"}, {"box": [1, 1, 0.1], "at": [3, 0, 0], "color": "#707070"}])"),
        {0, 2, 0});
    Environment::Current().bloom = {0.8f, 1};
    Draw();
    EXPECT_GT(Brightness(At({0.56f, 2, 0})), 0.1f);
    // The grey box begins at 2.5, so this point lies just beside it. It must be exactly black,
    // which also requires the glow's halo to have faded out by here.
    EXPECT_EQ(Brightness(At({2.4f, 2, 0})), 0);
}

TEST_F(FrameTest, ParticlesBurstShowAndDie) {
    camera.backdrop = Camera::Backdrop::Color;
    auto& burst = SceneObject::Create("Burst").Add<ParticleSystem>(
        ParticleSettings{.speed = {2, 2}, .size = {0.5f, 0.5f}, .color = Red, .burstCount = 9, .maxParticles = 5});
    burst.Object().SetRotation(Math::LookRotation(Axis::Right));
    burst.Play();
    engine.Advance(0.5);
    Draw();
    // The burst asks for 9 particles, but maxParticles caps it at 5.
    EXPECT_EQ(burst.ParticleCount(), 5);
    // Particles leave along the object's forward axis, here turned to +x: speed 2 for 0.5 seconds
    // gives 1 unit.
    EXPECT_TRUE(IsRed(At({1, 0, 0})));

    engine.Advance(0.6);
    EXPECT_EQ(burst.ParticleCount(), 0);

    burst.SetEmissionRate(4);
    engine.Advance(0.6);
    // 4 per second over 0.6 seconds makes 2.4, and only whole particles appear.
    EXPECT_EQ(burst.ParticleCount(), 2);
}

TEST_F(FrameTest, EverySkyGivesAnUprightPictureOfItsOwn) {
    Place(Models::Get("floor"));
    Place(LoadModel("frame"));
    Place(LoadModel("bar"), {0, 3.8f, 0});
    Place(LoadModel("pool"), {-6, 0, 0});
    Place(LoadModel("tree"), {6, 0, 3});
    for (const char* effect : {"regrab", "splash"}) {
        auto& particles = SceneObject::Create(effect).Add<ParticleSystem>(ParticleSettings::Load(effect));
        particles.Object().SetPose(effect[0] == 'r' ? Vector3(0, 3.8f, 0) : Vector3(-6, 0.5f, 0),
                                   Math::LookRotation(Axis::Up));
        particles.Play();
    }
    // Lets the effects spread before the pictures are taken. Time then stands still, so the skies
    // are all shown over the same moment.
    engine.Advance(0.3);

    std::set<int> zeniths;
    for (const Sky& sky : Skies::All()) {
        sky.Show();
        const Bitmap picture = camera.RenderToBitmap({960, 540});
        KeepPicture(picture, "sky-" + sky.material->name);
        // Row 0 is the top of the picture, so blue has to outweigh red there; an upside-down
        // picture would show the ground instead.
        const Pixel top = picture.At(900, 0);
        EXPECT_GT(top.b, top.r) << sky.material->name;
        EXPECT_EQ(top.a, 255);
        // A set keeps equal values once, so the final count of 5 needs five different greens.
        zeniths.insert(top.g);
    }
    EXPECT_EQ(zeniths.size(), 5u);
}

}  // namespace
