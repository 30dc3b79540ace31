#pragma once

#include "cosmetics/model/CosmeticInventories.h"
#include "cosmetics/model/SerializableColor.h"

// The shop's feed.
namespace Velmora::Domain {

/// One offer.
struct ShopItem {
    std::string Id;
    std::vector<ShopItemCosmetic> ShopItemCosmetics;  ///< What it grants.
    std::string Title;
    std::string SubTitle;
    std::string ButtonText;  ///< Empty for an offer without a button.
    std::string Thumbnail;   ///< The absolute URL of a WebP picture.
    std::optional<SerializableColor> ButtonColor;
    std::string ButtonRedirectLink;
    std::string UnlockType;  ///< One of `ShopItemUnlockType`, or empty.
    std::string AdPlacement;
    std::optional<UtcTime> ExpirationUtc;
    bool HasUnlockedCosmetics = false;
    RECORD_FIELDS(Id, ShopItemCosmetics, Title, SubTitle, ButtonText, Thumbnail, ButtonColor, ButtonRedirectLink,
                  UnlockType, AdPlacement, ExpirationUtc, HasUnlockedCosmetics)
};

struct ShopItemsPage {
    std::vector<ShopItem> Items;
    std::string NextCursor;
    bool HasMore = false;
    RECORD_FIELDS(Items, NextCursor, HasMore)
};

}  // namespace Velmora::Domain

using Velmora::Domain::ShopItem;
using Velmora::Domain::ShopItemCosmetic;
using Velmora::Domain::ShopItemsPage;
