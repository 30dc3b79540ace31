#pragma once

#include <optional>

#include "cosmetics/model/CosmeticKinds.h"

/// Translates the cosmetics of earlier versions. Their shop had an order of its own, and each country's kit was an
/// item of its own where today it is an attribute of one.
namespace OldCosmeticIds {

/// The old id of what stood at that place in the shop, or -1.
int AtShopPosition(Gender gender, CharacterCategory category, int position);

struct Item {
    int index;
    const char* country = nullptr;  ///< Three letters, for a country's leotard.
};

/// Nothing for an old item that has no successor.
std::optional<Item> CurrentItem(Gender gender, CharacterCategory category, int oldId);

}  // namespace OldCosmeticIds
