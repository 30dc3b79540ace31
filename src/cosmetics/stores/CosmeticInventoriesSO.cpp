/*
 * Looks up owned items in nested lists: by gender, then by category, then by item index. Unlock
 * and SetData change the lists and end in UpdateData, which raises the event and then writes the
 * signed record. IsValidSelection also accepts items that are unlocked by default, while
 * AreAllUnlocked counts only those in the lists.
 */
#include "cosmetics/stores/CosmeticInventoriesSO.h"

#include "core/Lookup.h"
#include "storage/LocalDataProvider.h"

namespace {

constexpr const char* FILENAME = "cosmeticInventories";

}  // namespace

CosmeticInventoriesSO::CosmeticInventoriesSO(LocalDataProvider& storage)
    : storage(storage), data(storage.LoadStore<::CosmeticInventories>(LocalDataProvider::Form::Signed, FILENAME)) {}

void CosmeticInventoriesSO::SetData(const std::optional<::CosmeticInventories>& newData) {
    // Without a new record the event is still raised and the current data written again.
    if (newData) data = *newData;
    UpdateData();
}

bool CosmeticInventoriesSO::IsUnlocked(Gender gender, CharacterCategory category, int index) const {
    const CosmeticInventory* inventory = FindBy(data.inventories, &CosmeticInventory::gender, gender);
    // A gender or category without a list owns nothing, and asking does not add one.
    if (!inventory) return false;
    const auto* owned = FindBy(inventory->categoryInventories, &CosmeticCategoryInventory::category, category);
    return owned && std::ranges::count(owned->unlockedItemIndices, index) > 0;
}

bool CosmeticInventoriesSO::AreAllUnlocked(std::span<const ShopItemCosmetic> cosmetics) const {
    // all_of is true for an empty range, so the first test is what makes an empty list false.
    return !cosmetics.empty() && std::ranges::all_of(cosmetics, [this](const ShopItemCosmetic& cosmetic) {
        return IsUnlocked(cosmetic.Gender, cosmetic.CharacterCategory, cosmetic.Index);
    });
}

bool CosmeticInventoriesSO::IsValidSelection(Gender gender, CharacterCategory category,
                                             const CosmeticItem& item) const {
    return item.unlockedByDefault || IsUnlocked(gender, category, item.index);
}

void CosmeticInventoriesSO::Unlock(Gender gender, CharacterCategory category, int index) {
    // A repeated unlock adds no second copy of the index and causes neither an event nor a write.
    if (IsUnlocked(gender, category, index)) return;
    CosmeticInventory& inventory = FindOrAddBy(data.inventories, &CosmeticInventory::gender, gender);
    auto& owned = FindOrAddBy(inventory.categoryInventories, &CosmeticCategoryInventory::category, category);
    owned.unlockedItemIndices.push_back(index);
    UpdateData();
}

void CosmeticInventoriesSO::UpdateData() {
    OnCosmeticInventoriesChanged.Raise();
    storage.SaveSignedObject(data, "", FILENAME);
}
