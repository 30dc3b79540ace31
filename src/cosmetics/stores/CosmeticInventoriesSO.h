#pragma once

#include <span>

#include "core/Event.h"
#include "cosmetics/model/CharacterDefinitionsSO.h"
#include "cosmetics/model/CosmeticInventories.h"

class LocalDataProvider;

/// The items that the player owns. Every change raises the event and is then written at once, signed.
class CosmeticInventoriesSO {
public:
    explicit CosmeticInventoriesSO(LocalDataProvider& storage);

    Event<> OnCosmeticInventoriesChanged;

    const ::CosmeticInventories& CosmeticInventories() const { return data; }
    /// Without a record the current one stays.
    void SetData(const std::optional<::CosmeticInventories>& newData);

    /// Items that are unlocked by default are not in the inventory.
    bool IsUnlocked(Gender gender, CharacterCategory category, int index) const;
    /// False for no items at all.
    bool AreAllUnlocked(std::span<const ShopItemCosmetic> cosmetics) const;
    /// Whether the player may wear the item.
    bool IsValidSelection(Gender gender, CharacterCategory category, const CosmeticItem& item) const;

    void Unlock(Gender gender, CharacterCategory category, int index);

private:
    void UpdateData();

    LocalDataProvider& storage;
    ::CosmeticInventories data;
};
