/*
 * Covers the saved records of a character's look: colors, the selection, the catalog of items and
 * the inventories of unlocked ones. The store tests change a preview, apply it and use Restart to
 * read the stores again from their files. Locks and the catalog come into play when the preview is
 * applied, so it may hold a locked item until then. A RaiseCounter is set up right before the
 * steps whose events are to be counted.
 */
#include <gmock/gmock.h>

#include "core/Assets.h"
#include "core/json/ContentNode.h"
#include "core/net/Message.h"
#include "cosmetics/model/CosmeticTransfer.h"
#include "support/StoresTest.h"

using testing::HasSubstr;
using testing::ThrowsMessage;
using enum CharacterCategory;
using enum CosmeticAttributeKey;

namespace {

constexpr SerializableColor Orange{255, 128, 0, 255};

/// Every category has the free item 0 and the items 1 and 2, which must be unlocked.
nlohmann::json CatalogJson(std::initializer_list<const char*> genders) {
    nlohmann::json catalog;
    for (const char* gender : genders) {
        for (const char* category : {"HAT", "HEAD", "BODY", "LEG", "BACKPACK", "GRIPS"}) {
            // Index 2 stands before 1, so a lookup by list position would find the wrong item.
            catalog["definitions"][gender][category] = nlohmann::json::parse(
                R"([{"index":0,"part":"a","unlockedByDefault":true},{"index":2,"part":"b"},{"index":1,"part":"c"}])");
        }
    }
    return catalog;
}

CharacterDefinitionsSO ReadCatalog(const nlohmann::json& catalog) {
    return CharacterDefinitionsSO::Read(ContentNode::Parse(catalog.dump(), "catalog.json"));
}

class CosmeticStores : public StoresTest {
protected:
    CharacterSelectionSO& Selection() { return stores->characterSelection; }
    void Apply() { Selection().ApplyPreviewSelection(stores->inventories, catalog); }

    CharacterDefinitionsSO catalog = ReadCatalog(CatalogJson({"MALE", "FEMALE"}));
};

}  // namespace

TEST(SerializableColor, ReadsTheShortAndLongFormsAndNothingElse) {
    // Short forms double each digit, so F804 becomes FF 88 00 44. Without alpha digits the alpha
    // is FF.
    const std::vector<std::pair<const char*, const char*>> colors{
        {"ff8000", "#FF8000FF"}, {"#0A141E28", "#0A141E28"}, {"#f80", "#FF8800FF"}, {"F804", "#FF880044"}};
    for (const auto& [text, full] : colors) EXPECT_EQ(SerializableColor::Parse(text).value().ToHexString(), full);
    for (const char* text : {"", "#", "##F80", "#FF80G0", "#FF800", "-F80", "red"}) {
        EXPECT_FALSE(SerializableColor::Parse(text)) << text;
    }
    // A color in an unknown form reads as no color and does not fail the whole record.
    EXPECT_FALSE(FromJson<CosmeticAttributeValue>(R"({"colorValue":{"r":1}})")->colorValue);
}

TEST(CharacterSelection, SurvivesItsFileItsTransferFormAndAMessage) {
    const CosmeticAttributeValue color{.key = MainColor, .type = CosmeticAttributeType::Color, .colorValue = Orange};
    const CharacterSelection selection{Gender::FEMALE, {{BODY, 7, {color}}}};
    const std::string file = ToJson(selection);
    // Values that are not set are left out, and the color is a hex text, not four numbers.
    EXPECT_EQ(file, R"({"gender":1,"categorySelections":[{"category":2,"selectedIndex":7,)"
                    R"("attributes":[{"key":1,"type":3,"colorValue":"#FF8000FF"}]}]})");
    EXPECT_EQ(FromJson<CharacterSelection>(file), selection);
    EXPECT_EQ(PlayerDataDtoMapper::ToDomain(PlayerDataDtoMapper::ToDto(selection)), selection);

    Message message;
    selection.Serialize(message);
    CharacterSelection received;
    received.Deserialize(message);
    EXPECT_EQ(received, selection);

    const CosmeticInventories owned{{{Gender::FEMALE, {{LEG, {4, 2}}}}}};
    EXPECT_EQ(PlayerDataDtoMapper::ToDomain(PlayerDataDtoMapper::ToDto(owned)), owned);
}

TEST(CosmeticCatalog, FallsBackOnLookupsAndRefusesBrokenContent) {
    nlohmann::json content = CatalogJson({"MALE"});
    const CharacterDefinitionsSO catalog = ReadCatalog(content);
    const CategoryDefinitionSO& hats = catalog.GetDefinitionOrFallback(Gender::FEMALE).GetCategoryDefinitionSO(HAT);
    EXPECT_EQ(hats.GetCosmeticItem(1).part, "c");
    EXPECT_EQ(hats.GetCosmeticItem(99).part, "a");

    // The third entry had index 1; now two entries share 2, which makes the category invalid.
    content["definitions"]["MALE"]["LEG"][2]["index"] = 2;
    EXPECT_THAT([&] { ReadCatalog(content); }, ThrowsMessage<AssetError>(HasSubstr("LEG")));
    // LEG is still broken, yet the message must name HEAD, whose list is now empty.
    content["definitions"]["MALE"]["HEAD"].clear();
    EXPECT_THAT([&] { ReadCatalog(content); }, ThrowsMessage<AssetError>(HasSubstr("HEAD")));
}

TEST_F(CosmeticStores, ThePreviewIsSavedOnlyWhenApplied) {
    const RaiseCounter attributeChanges(Selection().OnPreviewAttributeChanged);
    Selection().SetPreviewAttributeColor(BODY, MainColor, SerializableColor{1, 2, 3, 4});
    Selection().SetPreviewAttributeColor(BODY, MainColor, Orange);
    // An empty color changes nothing and raises nothing: Orange is still there and is what Apply
    // saves. Removing the absent HairColor is silent too, which leaves two events.
    Selection().SetPreviewAttributeColor(BODY, MainColor, std::nullopt);
    Selection().RemovePreviewAttribute(BODY, HairColor);
    EXPECT_EQ(attributeChanges.count, 2);
    EXPECT_FALSE(ReadFile("characterSelection.vlm"));

    Apply();
    // This removal stays in the preview, so the restart brings the saved Orange back.
    Selection().RemovePreviewAttribute(BODY, MainColor);
    EXPECT_FALSE(Selection().GetPreviewAttributeColor(BODY, MainColor));
    Restart();
    EXPECT_EQ(Selection().GetPreviewAttributeColor(BODY, MainColor), Orange);
    EXPECT_FALSE(Selection().GetPreviewAttributeString(BODY, MainColor));
}

TEST_F(CosmeticStores, ALockedItemGoesBackToTheSavedOneOrToZeroForAnotherGender) {
    stores->inventories.Unlock(Gender::MALE, HAT, 1);
    Selection().SelectPreviewCosmeticItem(HAT, 1);
    Apply();
    Selection().SelectPreviewCosmeticItem(HAT, 2);
    // Counting starts after the selection, so the one event is the return from 2 to the saved 1.
    const RaiseCounter reverts(Selection().OnPreviewCategoryChanged);
    Apply();
    EXPECT_EQ(Selection().GetSelectionIndex(HAT), 1);
    EXPECT_EQ(reverts.count, 1);

    // Hat 1 was unlocked for the male gender and the saved selection is male, so it cannot serve
    // as the way back and item 0 is taken.
    Selection().SelectPreviewGender(Gender::FEMALE);
    Apply();
    EXPECT_EQ(Selection().GetSelectionIndex(HAT), 0);
}

TEST_F(CosmeticStores, AnUnknownGenderFallsBackToMaleAndMissingListsAreEmpty) {
    WriteFile("characterSelection.vlm", R"({"gender":7,"categorySelections":[{"category":1}]})");
    // One entry lacks its item list and the other inventory its categories; both must read as
    // empty.
    WriteFile("cosmeticInventories.vlm", R"({"inventories":[{"categoryInventories":[{"category":0}]},{"gender":1}]})");
    Restart();
    EXPECT_EQ(Selection().PreviewGender(), Gender::MALE);
    EXPECT_FALSE(stores->inventories.IsUnlocked(Gender::MALE, HAT, 1));

    // With a catalog for the male gender alone, applying turns a female selection into a male one.
    catalog = ReadCatalog(CatalogJson({"MALE"}));
    Selection().SetData(CharacterSelection{Gender::FEMALE});
    Apply();
    EXPECT_EQ(Selection().CharacterSelection().gender, Gender::MALE);
}

TEST_F(CosmeticStores, AnItemIsUnlockedOnceAndForOneGender) {
    const RaiseCounter changes(stores->inventories.OnCosmeticInventoriesChanged);
    stores->inventories.Unlock(Gender::FEMALE, LEG, 2);
    stores->inventories.Unlock(Gender::FEMALE, LEG, 2);
    EXPECT_EQ(changes.count, 1);
    Restart();
    using Offer = std::vector<ShopItemCosmetic>;
    EXPECT_TRUE(stores->inventories.AreAllUnlocked(Offer{{Gender::FEMALE, LEG, 2}}));
    // One item that is still locked is enough for a no, and an empty offer counts as not unlocked.
    EXPECT_FALSE(stores->inventories.AreAllUnlocked(Offer{{Gender::FEMALE, LEG, 2}, {Gender::MALE, LEG, 2}}));
    EXPECT_FALSE(stores->inventories.AreAllUnlocked({}));
}
