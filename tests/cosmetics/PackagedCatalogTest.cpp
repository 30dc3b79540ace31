/*
 * Checks the packaged catalogue against the data that has to agree with it: the ids of old saves,
 * the part models, the country prints and the icons. ForEachCategory walks both genders and hands
 * each category to the test's own check. One test follows old ids to items that must exist and
 * build; the other ties an item's icon and choices to the materials of its model.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Lookup.h"
#include "cosmetics/builder/CharacterBuilder.h"
#include "cosmetics/builder/CosmeticIcons.h"
#include "engine/Engine.h"
#include "legacy/OldCosmeticIds.h"

namespace {

using Key = CosmeticAttributeKey;

constexpr int HighestOldId = 21;

bool Offers(const CosmeticItem& item, Key key) {
    return FindBy(item.attributes, &CosmeticAttributeDefinition::key, key) != nullptr;
}

class PackagedCatalog : public testing::Test {
protected:
    void ForEachCategory(auto check) {
        for (const Gender gender : {Gender::MALE, Gender::FEMALE}) {
            // Dereferences the definition directly, so the catalogue must hold both genders.
            for (const auto& category : builder.Catalog().GetDefinition(gender)->categories) check(gender, category);
        }
    }

    bool IsMadeOf(const CosmeticItem& item, std::string_view material) {
        return std::ranges::any_of(library.ModelOf(item.part).materials,
                                   [&](const auto& used) { return used->name == material; });
    }

    Engine engine;
    CharacterBuilder builder;
    PartLibrary library;
    CosmeticIcons icons;
};

TEST_F(PackagedCatalog, EveryLookOfAnOldSaveIsThereAndBuilds) {
    std::set<std::string> countries;
    ForEachCategory([&](Gender gender, const CategoryDefinitionSO& category) {
        for (int oldId = 0; oldId <= HighestOldId; ++oldId) {
            const auto look = OldCosmeticIds::CurrentItem(gender, category.Category, oldId);
            // Not every number up to the highest is an old look in each category and gender; the
            // gaps are passed over.
            if (!look) continue;
            const CosmeticItem& item = category.GetCosmeticItem(look->index);
            // Comparing the index shows that the lookup found this very item and did not answer
            // with another. A failure leaves just this call of the lambda, so the walk goes on
            // with the next category.
            ASSERT_EQ(item.index, look->index) << "category " << static_cast<int>(category.Category);
            EXPECT_NO_THROW(library.ModelOf(item.part));
            if (!look->country) continue;

            countries.insert(look->country);
            const auto print = builder.GetCountrySprite({.stringValue = look->country}, gender, category.Category);
            EXPECT_TRUE(Offers(item, Key::CountryTexture));
            EXPECT_NO_THROW(library.PrintOf(print.spriteValue)) << look->country;
            EXPECT_TRUE(icons.OfCountry(gender, look->country));
        }
    });
    // The set counts a country once however many looks use it. It also keeps the test from passing
    // because no old id led to a country at all.
    EXPECT_EQ(countries.size(), 9u);
}

TEST_F(PackagedCatalog, EveryItemHasAnIconAPriceAndTheChoicesThatItCanShow) {
    ForEachCategory([&](Gender gender, const CategoryDefinitionSO& category) {
        EXPECT_TRUE(icons.OfGender(gender));
        EXPECT_TRUE(category.GetCosmeticItem(0).unlockedByDefault);
        for (const CosmeticItem& item : category.items) {
            SCOPED_TRACE(item.part);
            // The two sides must agree: an item whose model has no materials has no icon, and any
            // other item has one.
            EXPECT_EQ(icons.OfItem(item) == nullptr, library.ModelOf(item.part).materials.empty());
            EXPECT_TRUE(item.unlockedByDefault || item.isHidden || item.price > 0);
            // These comparisons hold both ways, so a choice without its material fails just as a
            // material without its choice does. An item made of leotard must offer the main colour
            // and the country, one made of cloth but not leotard the main colour alone.
            EXPECT_EQ(Offers(item, Key::MainColor), IsMadeOf(item, "cloth") || IsMadeOf(item, "leotard"));
            EXPECT_EQ(Offers(item, Key::CountryTexture), IsMadeOf(item, "leotard"));
            EXPECT_EQ(Offers(item, Key::HairColor), IsMadeOf(item, "hair"));
        }
    });
}

}  // namespace
