/*
 * Renders the catalogue's items on a posed figure and checks that the covered pixels form one
 * connected patch, so a part that floats free of the body fails. OutfitsOf spreads the items over
 * a few outfits, and ExpectOnePiece takes each outfit in each entry of Poses, builds the figure,
 * photographs it from two sides and counts the patches. The camera's background has alpha 0, which
 * is what tells figure from surroundings, so a picture may be made opaque only after it has been
 * counted.
 */
#include "cosmetics/builder/CharacterBuilder.h"
#include "cosmetics/builder/CharacterSkeleton.h"
#include "cosmetics/builder/CosmeticIcons.h"
#include "cosmetics/builder/FigurePose.h"
#include "engine/render/Skies.h"
#include "support/DrawingTest.h"
#include "support/SampleScene.h"

namespace {

constexpr std::pair<const char*, FigurePose> Poses[] = {
    {"stand", {.elbow = 10}},
    {"hang", {.armLift = 180, .grip = 65, .toePoint = 60}},
    {"arch", {.armLift = 200, .grip = 65, .hip = -40, .knee = 20, .toePoint = 60}},
    {"tuck", {.armLift = 40, .elbow = 60, .hip = 155, .knee = 130, .toePoint = 60}},
    {"pike", {.armLift = 150, .hip = 155, .toePoint = 60}},
    {"straddle", {.armLift = 170, .grip = 65, .hip = 110, .straddle = 65, .toePoint = 60}},
};

/// As few outfits as wear every item: the first of each category, then the second, and so on.
std::vector<CharacterSelection> OutfitsOf(const CharacterDefinitionSO& definition) {
    size_t count = 0;
    for (const CategoryDefinitionSO& category : definition.categories) count = std::max(count, category.items.size());
    std::vector<CharacterSelection> outfits(count, {definition.Gender});
    for (size_t i = 0; i < count; ++i) {
        for (const auto& [category, items] : definition.categories) {
            // Shorter categories start again from their first item: with 3 items, outfit 4 wears
            // item 4 % 3 = 1. Once any category has items, all of them need at least one, since
            // the modulo divides by the item count.
            outfits[i].categorySelections.push_back({category, items[i % items.size()].index});
        }
    }
    return outfits;
}

/// How many separate patches the picture's covered pixels make.
int CountIslands(Bitmap picture) {
    int islands = 0;
    std::vector<PixelSize> open;
    for (int i = 0; i < picture.Width() * picture.Height(); ++i) {
        // A patch starts at a fully opaque pixel, but the fill below spreads through any alpha
        // above 0. Soft edge pixels therefore join the patch they touch and do not count as
        // patches of their own.
        if (picture.Pixels()[i].a < 255) continue;
        ++islands;
        for (open = {{i % picture.Width(), i / picture.Width()}}; !open.empty();) {
            const PixelSize at = open.back();
            open.pop_back();
            const bool isInside = at.x >= 0 && at.y >= 0 && at.x < picture.Width() && at.y < picture.Height();
            // Clearing the alpha marks the pixel as visited, so it is expanded once at most and
            // the fill ends. The bounds test has to come first, because neighbours are pushed
            // unchecked. The picture was taken by value, so the caller's copy keeps its alpha.
            if (!isInside || std::exchange(picture.At(at.x, at.y).a, 0) == 0) continue;
            // Four neighbours, so two areas that touch only at a corner count as two patches.
            open.insert(open.end(), {{at.x - 1, at.y}, {at.x + 1, at.y}, {at.x, at.y - 1}, {at.x, at.y + 1}});
        }
    }
    return islands;
}

class FigureTest : public DrawingTest {
protected:
    void SetUp() override { Skies::All().front().Show(); }

    Ref<SceneObject> Build(const CharacterSelection& selection, const FigurePose& pose) {
        SceneObject& figure = SceneObject::Create("Figure");
        const Bones bones = Skeleton::Build(figure);
        // The parts go on while the bones still stand as Skeleton::Build left them; the pose is
        // struck afterwards and has to carry the parts along.
        builder.InstantiateCharacter(selection, figure, CharacterSkeleton::GetBonesFromRoot(bones[Bone::Root]));
        pose.Strike(bones);
        return figure;
    }

    static Bitmap Photograph(const Vector3& from) {
        Camera& camera = SampleScene::AddCamera(from, {0.1f, 1.45f, 0});
        camera.backdrop = Camera::Backdrop::Color;
        // Alpha 0 is what CountIslands reads as uncovered.
        camera.backdropColor = {0.7f, 0.84f, 0.95f, 0};
        camera.fieldOfView = 30;
        camera.shadowRadius = 0;
        return camera.RenderToBitmap({300, 420});
    }

    void ExpectOnePiece(const CharacterSelection& outfit, const FigurePose& pose, const std::string& name) {
        const Ref<SceneObject> figure = Build(outfit, pose);
        for (const auto& [view, from] : {std::pair("front", Vector3(5, 2, -3.3f)), {"back", {-2.5f, 1.5f, -5.5f}}}) {
            Bitmap picture = Photograph(from);
            EXPECT_EQ(CountIslands(picture), 1) << name << ' ' << view;
            picture.MakeOpaque();
            KeepPicture(picture, fmt::format("{}-{}", name, view));
        }
        // The next figure is built in the same place, so this one has to go first or both would be
        // in the picture.
        figure->Destroy();
    }

    CharacterBuilder builder;
};

TEST_F(FigureTest, EveryItemHoldsToTheFigureInEveryPose) {
    for (const CharacterDefinitionSO& definition : builder.Catalog().definitions) {
        for (int number = 0; const CharacterSelection& outfit : OutfitsOf(definition)) {
            const std::string name = fmt::format("{}-{:02}", CosmeticIcons::NameOf(outfit.gender), number++);
            for (const auto& [poseName, pose] : Poses) ExpectOnePiece(outfit, pose, name + '-' + poseName);
        }
    }
}

}  // namespace
