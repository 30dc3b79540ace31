/*
 * Turns the records read from old saves into those in use today. Cosmetics pass through one list
 * of categories that hides the separate male and female fields, and `OldCosmeticIds` translates
 * their ids. Inventories have to be made before the selection, which is checked against them. A
 * map is converted whole or not at all, since a missing list or element throws.
 */
#include "legacy/OldRecords.h"

#include "core/Lookup.h"
#include "legacy/OldCosmeticIds.h"
#include "scene/holders/OldLevelAdjustmentsMigration.h"

namespace {

using enum CharacterCategory;

/// The first environment object had this id when its position held the map's settings.
constexpr int SettingsCarrierIndex = 83;

/// The old data of one category. Backpacks were sold as a part of some bodies, and share theirs.
struct OldCategory {
    CharacterCategory category;
    int position;
    // Refers into the `OldCustomData`, which must outlive this.
    const std::vector<int>& unlocks;
};

std::vector<OldCategory> CategoriesOf(const OldCustomData& old, Gender gender) {
    // Returns a reference, since `unlocks` would otherwise be bound to a temporary copy.
    const auto pick = [gender](const auto& male, const auto& female) -> auto& {
        return gender == Gender::MALE ? male : female;
    };
    const int body = pick(old.MBodyIndexSelected, old.FBodyIndexSelected);
    return {{HAT, pick(old.MHatIndexSelected, old.FHatIndexSelected), pick(old.MHatUnlocks, old.FHatUnlocks)},
            {HEAD, pick(old.MHeadIndexSelected, old.FHeadIndexSelected), pick(old.MHeadUnlocks, old.FHeadUnlocks)},
            {BODY, body, pick(old.MBodyUnlocks, old.FBodyUnlocks)},
            {LEG, pick(old.MLegIndexSelected, old.FLegIndexSelected), pick(old.MLegUnlocks, old.FLegUnlocks)},
            {BACKPACK, body, pick(old.MBodyUnlocks, old.FBodyUnlocks)}};
}

// Several old ids may lead to one item, which is then listed once, and ids without a successor are
// dropped. The male body unlocks 0, 3, 4 and 8 become 0, 2 and 8, because 3 and 4 are both kits of
// item 2.
std::vector<int> MapIndices(Gender gender, const OldCategory& old) {
    std::vector<int> indices;
    for (int oldId : old.unlocks) {
        const auto item = OldCosmeticIds::CurrentItem(gender, old.category, oldId);
        if (item && std::ranges::count(indices, item->index) == 0) indices.push_back(item->index);
    }
    return indices;
}

// A gender or category without an inventory counts as holding nothing.
bool Holds(const CosmeticInventories& all, Gender gender, CharacterCategory category, int index) {
    const auto* inventory = FindBy(all.inventories, &CosmeticInventory::gender, gender);
    const auto* items =
        inventory ? FindBy(inventory->categoryInventories, &CosmeticCategoryInventory::category, category) : nullptr;
    return items && std::ranges::count(items->unlockedItemIndices, index) > 0;
}

// Male body position 8 is old id 14, which becomes item 2 with the country "FRA", provided that
// item 2 is held. The backpack has the same position, but id 14 has no backpack, so that category
// keeps its default.
CharacterCategorySelection ToSelection(Gender gender, const OldCategory& old, const CosmeticInventories& inventories) {
    const int oldId = OldCosmeticIds::AtShopPosition(gender, old.category, old.position);
    const auto item = OldCosmeticIds::CurrentItem(gender, old.category, oldId);
    // Item 0 needs no unlock. A position outside the shop also ends here, as it leads to no item.
    if (!item || (item->index > 0 && !Holds(inventories, gender, old.category, item->index))) return {old.category};

    CharacterCategorySelection selection{old.category, item->index};
    if (item->country) {
        selection.attributes.push_back({.key = CosmeticAttributeKey::CountryTexture,
                                        .type = CosmeticAttributeType::String,
                                        .stringValue = item->country});
    }
    return selection;
}

// An absent list is an error, while one that is present but empty gives an empty result.
std::vector<LevelTransform> ToLevelTransforms(const OldLevelData::Transforms& old) {
    if (!old) throw std::runtime_error("The map lacks one of its lists");
    std::vector<LevelTransform> transforms;
    for (const auto& element : *old) {
        if (!element) throw std::runtime_error("A list of the map has an empty element");
        transforms.push_back(element->ToLevelTransform());
    }
    return transforms;
}

}  // namespace

SettingsData OldSettingsData::ToSettingsData() const {
    return {.musicVolume = musicVolume,
            .soundsVolume = soundsVolume,
            .showButtons = showButtons,
            .language = language,
            .hideAds = hideAds,
            .reverseTwist = reverseTwist,
            .reversePommel = reversePommel,
            .graphicsQuality = graphicsQuality,
            .twistSpeed = static_cast<float>(twistSpeed),
            .playerStrength = static_cast<float>(playerStrength)};
}

CosmeticInventories OldCustomData::ToCosmeticInventories() const {
    CosmeticInventories result;
    // Both genders get an inventory, whichever was selected.
    for (Gender gender : {Gender::MALE, Gender::FEMALE}) {
        CosmeticInventory& inventory = result.inventories.emplace_back(gender);
        for (const OldCategory& old : CategoriesOf(*this, gender)) {
            inventory.categoryInventories.push_back({old.category, MapIndices(gender, old)});
        }
    }
    return result;
}

CharacterSelection OldCustomData::ToCharacterSelection(const CosmeticInventories& cosmeticInventories) const {
    CharacterSelection result{isManSelected ? Gender::MALE : Gender::FEMALE};
    // Only the selected gender's choices are carried over; those of the other are dropped.
    for (const OldCategory& old : CategoriesOf(*this, result.gender)) {
        result.categorySelections.push_back(ToSelection(result.gender, old, cosmeticInventories));
    }
    // The old data has nothing on grips, so they get the default selection.
    result.categorySelections.push_back({GRIPS});
    return result;
}

LevelData OldLevelData::ToLevelData() const {
    LevelData level{.BarTransforms = ToLevelTransforms(barTransforms),
                    .GroundTransforms = ToLevelTransforms(groundTransforms),
                    .EnvironmentTransforms = ToLevelTransforms(environmentTransforms),
                    .LevelAdjustments = LevelAdjustments()};
    std::vector<LevelTransform>& environment = level.EnvironmentTransforms;
    // Only the first object can carry settings; one with the same id further back stays an
    // ordinary object.
    if (!environment.empty() && environment.front().Index == SettingsCarrierIndex) {
        OldLevelAdjustmentsMigration::LoadOldAdjustmentsToNew(*level.LevelAdjustments, environment.front().PosX,
                                                              environment.front().PosY);
        // Removed only after its position has been read, and so that it does not remain in the map
        // as an object.
        environment.erase(environment.begin());
    }
    return level;
}
