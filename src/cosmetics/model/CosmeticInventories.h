#pragma once

#include <vector>

#include "core/json/RecordFields.h"
#include "cosmetics/model/CosmeticKinds.h"

namespace Velmora::Domain {

struct CosmeticCategoryInventory {
    CharacterCategory category = CharacterCategory::HAT;
    std::vector<int> unlockedItemIndices;  ///< In the order of unlocking, without duplicates.
    RECORD_FIELDS(category, unlockedItemIndices)

    bool operator==(const CosmeticCategoryInventory&) const = default;
};

struct CosmeticInventory {
    Gender gender = Gender::MALE;
    std::vector<CosmeticCategoryInventory> categoryInventories;
    RECORD_FIELDS(gender, categoryInventories)

    bool operator==(const CosmeticInventory&) const = default;
};

/// The items that the player has unlocked, by gender and category.
struct CosmeticInventories {
    std::vector<CosmeticInventory> inventories;
    RECORD_FIELDS(inventories)

    bool operator==(const CosmeticInventories&) const = default;
};

/// An item that a shop offer grants.
struct ShopItemCosmetic {
    Domain::Gender Gender = Domain::Gender::MALE;
    Domain::CharacterCategory CharacterCategory = Domain::CharacterCategory::HAT;
    int Index = 0;
    RECORD_FIELDS(Gender, CharacterCategory, Index)
};

}  // namespace Velmora::Domain

using Velmora::Domain::CosmeticCategoryInventory;
using Velmora::Domain::CosmeticInventories;
using Velmora::Domain::CosmeticInventory;
using Velmora::Domain::ShopItemCosmetic;
