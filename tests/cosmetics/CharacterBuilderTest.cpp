/*
 * Builds dressed figures from a small catalog and reads the result back from the renderers: which
 * material sits in a slot and which properties override it. Dress hands a selection to the builder
 * and keeps the parts it returns, so the helpers that look at a part need a Dress before them. The
 * parts share the bones of one figure. The last tests check bone listing and print painting on
 * their own.
 */
#include "cosmetics/builder/CharacterBuilder.h"

#include <gmock/gmock.h>

#include "cosmetics/builder/CharacterSkeleton.h"
#include "cosmetics/builder/Skeleton.h"
#include "cosmetics/builder/figure/Print.h"
#include "engine/Engine.h"
#include "engine/render/Materials.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace {

using enum CharacterCategory;
using Key = CosmeticAttributeKey;
using Type = CosmeticAttributeType;

/// No `FEMALE` definition, and a head (index 1) with no skin tone to choose, whose first material is "paint".
constexpr std::string_view Catalog = R"({
    "definitions": {"MALE": {
        "HAT": [{"index": 0, "part": "nothing"}], "BACKPACK": [{"index": 0, "part": "nothing"}],
        "GRIPS": [{"index": 0, "part": "wristbands"}], "LEG": [{"index": 0, "part": "femaleShorts"}],
        "HEAD": [{"index": 0, "part": "maleHeadQuiff",
                  "attributes": [{"key": "SkinTone", "type": "Color", "default": "#FF0000"}]},
                 {"index": 1, "part": "socks"}],
        "BODY": [{"index": 0, "part": "maleSinglet",
                  "attributes": [{"key": "MainColor", "type": "Color", "default": "#0000FF"},
                                 {"key": "CountryTexture", "type": "String", "default": "JPN"}]}]}},
    "countryTextures": [{"key": "JPN", "bodyTextures": {"MALE": "japan"}}]})";

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

CosmeticAttributeValue Colored(Key key, const Color& color) {
    return {.key = key, .type = Type::Color, .colorValue = SerializableColor::FromColor(color)};
}

class CharacterBuilderTest : public testing::Test {
protected:
    void Dress(std::vector<CharacterCategorySelection> entries, Gender gender = Gender::MALE) {
        parts = builder.InstantiateCharacter({gender, std::move(entries)}, figure, bones);
    }

    SkinnedMeshRenderer& RendererOf(CharacterCategory category) { return *parts[category]->Get<SkinnedMeshRenderer>(); }

    int SlotOf(CharacterCategory category, std::string_view material) {
        int slot = 0;
        while (RendererOf(category).SharedMaterial(slot)->name != material) ++slot;
        return slot;
    }

    Color ColorOf(CharacterCategory category, std::string_view material) {
        return RendererOf(category).Properties(SlotOf(category, material)).Get<Color>("_BaseColor");
    }

    std::shared_ptr<Texture> Print() {
        return RendererOf(BODY).Properties(SlotOf(BODY, "leotard")).Get<std::shared_ptr<Texture>>("_PrintMap");
    }

    // The order matters: members are initialized from top to bottom, the scene objects come after
    // the engine, and the bones are built under figure.
    Engine engine;
    CharacterBuilder builder{CharacterDefinitionsSO::Read(ContentNode::Parse(Catalog, "catalog"))};
    SceneObject& figure = SceneObject::Create("Figure");
    std::vector<SceneObject*> bones = CharacterSkeleton::GetBonesFromRoot(Skeleton::Build(figure)[Bone::Root]);
    CharacterParts parts;
};

TEST_F(CharacterBuilderTest, ChoicesWinOverDefaultsAndTheHeadDecidesAllSkin) {
    Dress({});
    EXPECT_EQ(parts.size(), 6u);
    EXPECT_EQ(ColorOf(BODY, "leotard"), Blue);
    // The leg item lists no skin tone, so this red is the default of the head.
    EXPECT_EQ(ColorOf(LEG, "skin"), Red);
    EXPECT_EQ(RendererOf(LEG).Bones().back(), bones.back());

    // Index 99 is not in the catalog and falls back to item 0, which has hair and skin. The body's
    // own blue skin tone is ignored in favor of the head's green.
    Dress({{HEAD, 99, {Colored(Key::SkinTone, Green), Colored(Key::HairColor, Blue)}},
           {BODY, 0, {Colored(Key::SkinTone, Blue), Colored(Key::MainColor, Red)}}});
    EXPECT_EQ(ColorOf(BODY, "leotard"), Red);
    EXPECT_EQ(ColorOf(HEAD, "hair"), Blue);
    for (const CharacterCategory category : {HEAD, BODY, LEG}) EXPECT_EQ(ColorOf(category, "skin"), Green);
}

TEST_F(CharacterBuilderTest, AHeadWithoutSkinToneLendsItsMaterialUntilAColorComes) {
    Dress({{HEAD, 0, {{.key = Key::SkinTone, .type = Type::Material}}}});  // As a peer may send it.
    // The slot is looked up now because its material is about to be replaced by paint, after which
    // the name skin would not find it.
    const int skin = SlotOf(LEG, "skin");

    Dress({{HEAD, 1, {Colored(Key::SkinTone, Green)}}});
    EXPECT_EQ(RendererOf(LEG).SharedMaterial(skin), Materials::Get("paint"));
    EXPECT_TRUE(RendererOf(LEG).Properties(skin).IsEmpty());

    builder.ApplyAttributesToPart(*parts[LEG], {}, std::array{Colored(Key::SkinTone, Blue)}, Gender::MALE, LEG,
                                  Key::SkinTone);
    // ColorOf searches for the name skin, so this also shows that the skin material is back in its
    // slot.
    EXPECT_EQ(ColorOf(LEG, "skin"), Blue);
}

TEST_F(CharacterBuilderTest, ACountryShowsOnlyWithAnImageForTheBuiltGender) {
    Dress({}, Gender::FEMALE);
    // The catalog has no female body, so the male one is built and its image for JPN is used.
    EXPECT_GT(Print()->Size().x, 1);

    for (const char* country : {"", "jpn"}) {
        Dress({{BODY, 0, {{.key = Key::CountryTexture, .type = Type::String, .stringValue = country}}}},
              Gender::FEMALE);
        EXPECT_EQ(Print(), Texture::Black()) << country;
    }
}

TEST_F(CharacterBuilderTest, BonesAreListedDepthFirstWithoutTipsAndInactiveOnes) {
    SceneObject& root = SceneObject::Create("A");
    // The tip B_end_end is left out but its child C is kept. Off is inactive, and that hides Under
    // with it.
    root.CreateChild("B").CreateChild("B_end_end").CreateChild("C");
    root.CreateChild("Off").CreateChild("Under").Parent()->SetActive(false);
    root.CreateChild("D");

    EXPECT_THAT(CharacterSkeleton::GetBoneNames(root), testing::ElementsAre("A", "B", "C", "D"));
    EXPECT_EQ(CharacterSkeleton::ComputeSignature(std::vector<std::string>{"A", "B"}),
              "23519a43c66b4c342f25b32e09797ec5f3fc0be388cd8243fb3449afbdce4013");
}

TEST(Print, ShapesCoverEachOtherAndMirror) {
    const Bitmap print = PaintPrint(ContentNode::Parse(R"([
        {"polygon": [[0, 0], [1, 0], [0, 1]], "color": "#FF0000"},
        {"oval": [0.25, 0.25, 0.1, 0.1], "mirror": true, "color": "#0000FF"}])",
                                                       "print"));
    // Flips y, because the print's coordinates go up while bitmap rows go down.
    const auto at = [&](float x, float y) { return print.At(x * print.Width(), (1 - y) * print.Height()); };

    EXPECT_EQ(at(0.1f, 0.8f), Pixel::From(Red));
    EXPECT_EQ(at(0.25f, 0.25f), Pixel::From(Blue));
    // The mirrored oval is centered at 0.75, so 0.82 lies 0.07 from it, within its radius of 0.1.
    // Here x + y is 1.07, outside the triangle, so the blue comes from the mirror alone.
    EXPECT_EQ(at(0.82f, 0.25f), Pixel::From(Blue));
    EXPECT_EQ(at(0.8f, 0.8f).a, 0);
}

}  // namespace
