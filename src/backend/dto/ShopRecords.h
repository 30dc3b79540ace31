#pragma once

#include "cosmetics/model/CosmeticInventories.h"
#include "cosmetics/model/SerializableColor.h"

// The shop's feed.
namespace Velmora::Domain {

/// The shop's own limits, which its server keeps and the game holds an answer to.
namespace ShopRules {

/// Offers on sale at once; the shop button's badge has room for two digits.
constexpr int MostOffers = 99;
/// The longest that an offer runs, the round of the weekly one. An end further off is no end that a countdown can
/// honestly show.
constexpr std::chrono::days LongestOffer{7};

}  // namespace ShopRules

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
namespace ShopRules = Velmora::Domain::ShopRules;
