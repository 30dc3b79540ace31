/*
 * Checks that a player whose chosen gender has no definition in the catalogue still gets a figure
 * in the menu and a working wardrobe, both showing the male items. The fixture removes the female
 * definition and selects that gender before any screen exists. The test then builds both screens
 * on the same stores, lets the engine run, and expects hat 2 in each and no logged error.
 */
#include "core/json/ContentNode.h"
#include "cosmetics/screens/CosmeticSelector.h"
#include "cosmetics/screens/UIPlayerModel.h"
#include "cosmetics/screens/WardrobeLayout.h"
#include "support/StoresTest.h"

namespace {

/// A catalogue that dresses only the male figure, and a player who chose the female one.
class MissingGenderTest : public StoresTest {
protected:
    MissingGenderTest() {
        std::erase_if(catalog.definitions, [](const auto& definition) { return definition.Gender == Gender::FEMALE; });
        stores->characterSelection.SelectPreviewGender(Gender::FEMALE);
        stores->characterSelection.SelectPreviewCosmeticItem(CharacterCategory::HAT, 2);
    }

    // Has to stay above the builder, which is initialised from it.
    CharacterDefinitionsSO catalog = CharacterDefinitionsSO::Read(ContentNode::Load("cosmetics/catalog.json"));
    CharacterBuilder builder{catalog};
};

TEST_F(MissingGenderTest, TheMenuAndTheWardrobeFallBackToTheMaleFigure) {
    auto& model = SceneObject::Create("Model").Add<UIPlayerModel>(stores->characterSelection, builder);
    const auto canvas = AddCanvas("Menu");
    const WardrobeView view = LayOutWardrobe(canvas);
    view.screen->SetActive(true);
    auto& wardrobe = view.screen->Add<CosmeticSelector>(
        CosmeticSelector::Stores{stores->characterSelection, catalog, stores->inventories, stores->money}, view);
    engine.Advance(0.1);
    ASSERT_NE(model.PartOf(CharacterCategory::HAT), nullptr);
    // With the female definition erased, entry 0 is the male one. The expected name also relies on
    // hats being its first category.
    EXPECT_EQ(model.PartOf(CharacterCategory::HAT)->name, catalog.definitions[0].categories[0].items[2].part);

    wardrobe.SelectCategory(CharacterCategory::HAT);
    engine.Advance(0.1);
    ASSERT_NE(wardrobe.CurrentSelectedItem(), nullptr);
    EXPECT_EQ(wardrobe.CurrentSelectedItem()->index, 2);
    EXPECT_TRUE(log.errors.empty());
}

}  // namespace
