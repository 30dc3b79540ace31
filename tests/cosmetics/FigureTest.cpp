#include "cosmetics/builder/CharacterBuilder.h"
#include "cosmetics/builder/CharacterSkeleton.h"
#include "cosmetics/builder/Skeleton.h"
#include "engine/render/Skies.h"
#include "support/DrawingTest.h"
#include "support/SampleScene.h"

namespace {

/// Degrees, as the left side has them.
struct Pose {
    const char* name;
    float armLift;  ///< From hanging down, forwards and up.
    float elbow;
    float hip;
    float straddle;
    float knee;
};

constexpr Pose Poses[] = {
    {"stand", 0, 10, 0, 0, 0},     {"hang", 180, 0, 0, 0, 0},   {"arch", 200, 0, -40, 0, 20},
    {"tuck", 40, 60, 155, 0, 130}, {"pike", 150, 0, 155, 0, 0}, {"straddle", 170, 0, 110, 65, 0},
};

void Turn(SceneObject& bone, const Vector3& axis, float degrees) {
    bone.RotateAround(bone.Position(), axis, degrees);
}

void Strike(const Pose& pose, const Bones& bones) {
    for (const int side : {0, 1}) {
        const auto bone = [&](Bone left) -> SceneObject& { return *bones[static_cast<int>(left) + side]; };
        const float outwards = side == 0 ? 1 : -1;
        Turn(bone(Bone::LeftGrip), Axis::Right, outwards * (pose.armLift > 160 ? 65 : 0));
        Turn(bone(Bone::LeftShoulder), Axis::Right, outwards * 84);
        Turn(bone(Bone::LeftElbow), Axis::Forward, pose.elbow);
        Turn(bone(Bone::LeftShoulder), Axis::Forward, pose.armLift);
        Turn(bone(Bone::LeftFoot), Axis::Forward, pose.armLift == 0 ? 0 : -60);
        Turn(bone(Bone::LeftShin), Axis::Forward, -pose.knee);
        Turn(bone(Bone::LeftThigh), Axis::Right, -outwards * pose.straddle);
        Turn(bone(Bone::LeftThigh), Axis::Forward, pose.hip);
    }
}

/// How many separate patches the picture's covered pixels make.
int CountIslands(Bitmap picture) {
    int islands = 0;
    std::vector<PixelSize> open;
    for (int i = 0; i < picture.Width() * picture.Height(); ++i) {
        if (picture.Pixels()[i].a < 255) continue;
        ++islands;
        for (open = {{i % picture.Width(), i / picture.Width()}}; !open.empty();) {
            const PixelSize at = open.back();
            open.pop_back();
            const bool isInside = at.x >= 0 && at.y >= 0 && at.x < picture.Width() && at.y < picture.Height();
            if (!isInside || std::exchange(picture.At(at.x, at.y).a, 0) == 0) continue;
            open.insert(open.end(), {{at.x - 1, at.y}, {at.x + 1, at.y}, {at.x, at.y - 1}, {at.x, at.y + 1}});
        }
    }
    return islands;
}

class FigureTest : public DrawingTest {
protected:
    void SetUp() override { Skies::All().front().Show(); }

    Ref<SceneObject> Build(const CharacterSelection& selection, const Pose& pose) {
        SceneObject& figure = SceneObject::Create("Figure");
        const Bones bones = Skeleton::Build(figure);
        builder.InstantiateCharacter(selection, figure, CharacterSkeleton::GetBonesFromRoot(bones[Bone::Root]));
        Strike(pose, bones);
        return figure;
    }

    static Bitmap Photograph(const Vector3& from, const Vector3& at, float fieldOfView) {
        Camera& camera = SampleScene::AddCamera(from, at);
        camera.backdrop = Camera::Backdrop::Color;
        camera.backdropColor = {0.7f, 0.84f, 0.95f, 0};
        camera.fieldOfView = fieldOfView;
        return camera.RenderToBitmap({400, 560});
    }

    CharacterBuilder builder;
};

TEST_F(FigureTest, BothFiguresHoldTogetherInEveryPose) {
    for (const Gender gender : {Gender::MALE, Gender::FEMALE}) {
        for (const Pose& pose : Poses) {
            const std::string name = fmt::format("{}-{}", gender == Gender::MALE ? "male" : "female", pose.name);
            const Ref<SceneObject> figure = Build({gender}, pose);
            for (const auto& [view, from] :
                 {std::pair("side", Vector3(0.2f, 1.5f, -6)), {"front", {5, 2, -3.3f}}, {"back", {-5, 1, -3.3f}}}) {
                Bitmap picture = Photograph(from, {0.15f, 1.42f, 0}, 30);
                EXPECT_EQ(CountIslands(picture), 1) << name << ' ' << view;
                picture.MakeOpaque();
                KeepPicture(picture, fmt::format("{}-{}", name, view));
            }
            figure->Destroy();
        }
    }
}

}  // namespace
