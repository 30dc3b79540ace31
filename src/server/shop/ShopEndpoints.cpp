/*
 * Serves the shop's offers page by page, their pictures, an administrator's reload of the feed,
 * and the daily reward. Asking for the reward and claiming it go through the same function and
 * differ only in the request's Claim flag. The handlers keep a reference to the feed, so it must
 * outlive the router.
 */
#include "backend/dto/AccountRecords.h"
#include "core/Lookup.h"
#include "core/UnixMillis.h"
#include "server/Endpoints.h"
#include "server/Router.h"
#include "server/shop/ShopFeed.h"

// The shop's feed and the daily reward.

namespace {

using DTOs::DailyRewardRules::Amount;
using DTOs::DailyRewardRules::Interval;

// Works on a copy of the item, so the wording and the origin of one call do not reach another.
// Without a wording for the language asked for, the item's own texts stay.
ShopItem Present(const ShopFeed::Offer& offer, const Call& call) {
    ShopItem item = offer.Item;
    if (const auto* wording = FindBy(offer.Wordings, &ShopFeed::Wording::Language, call.Query("lang"))) {
        item.Title = wording->Title;
        item.SubTitle = wording->SubTitle;
        item.ButtonText = wording->ButtonText;
    }
    // A path on this server becomes a full address under the origin that the caller used; other
    // thumbnails are passed on as they are.
    if (item.Thumbnail.starts_with('/')) item.Thumbnail.insert(0, call.request.origin);
    return item;
}

/// The cursor is the number of offers on the pages before.
Reply Page(Call& call, const ShopFeed& feed) {
    const auto offers = feed.Current(call.now);
    // A cursor past the end is cut to the number of offers and gives an empty last page. With 25
    // offers and a limit of 10, cursor 20 gives the offers 20 to 24 and no next cursor. The list
    // is built anew for each call, so an offer that ends between two pages moves the later ones
    // forward.
    const size_t first = std::min(call.Query("cursor", size_t{0}), offers.size());
    const size_t end = std::min(first + call.Limit(), offers.size());
    ShopItemsPage page{.HasMore = end < offers.size()};
    for (size_t index = first; index < end; ++index) page.Items.push_back(Present(offers[index], call));
    if (page.HasMore) page.NextCursor = std::to_string(end);
    return Json(page);
}

// An account that is not found gets the default time, the epoch, as its last claim.
UtcTime LastClaim(Call& call) {
    Rows row = call.db.Query("SELECT reward_claimed FROM accounts WHERE id = ?", {call.Me()});
    return row.Next() ? row.Time(0) : UtcTime();
}

/// Claims run in turn, as all writes do, so only the first of several finds the reward open.
Reply Reward(Call& call, const ShopFeed& feed, const DTOs::ClaimDailyRewardRequest& request) {
    // Without a claim the flag stops this at once, and nothing is written.
    const bool isGranted = request.Claim && LastClaim(call) + Interval <= call.now;
    if (isGranted) call.db.Execute("UPDATE accounts SET reward_claimed = ? WHERE id = ?", {call.now, call.Me()});
    // The last claim is read again on purpose: after a grant it is now, so the wait is the full
    // interval. It is rounded up, so a client is not told 0 while part of a second is left; an
    // interval long past is negative and is sent as 0.
    const auto wait = std::chrono::ceil<std::chrono::seconds>(LastClaim(call) + Interval - call.now);
    // A last visit of 0 makes every current offer new. Otherwise only those published after the
    // visit count.
    const auto newOffers = std::ranges::count_if(feed.Current(call.now), [&](const ShopFeed::Offer& offer) {
        return request.LastShopOpenTime == 0 || ToUnixMillis(offer.PublishedUtc) > request.LastShopOpenTime;
    });
    return Json(DTOs::RewardResponse{static_cast<int>(std::max<int64_t>(wait.count(), 0)), isGranted ? Amount : 0,
                                     Amount, isGranted, static_cast<int>(newOffers)});
}

}  // namespace

void AddShopEndpoints(Router& router, ShopFeed& feed) {
    router.Add("GET /v1/shop", [&](Call& call) { return Page(call, feed); });
    router.Add("GET /v1/shop/thumbnails/{}",
               [&](Call& call) {
                   const std::string* picture = feed.Thumbnail(call.parameter);
                   Demand(picture != nullptr, Status::NotFound, "No such picture");
                   return Reply::Image(*picture);
               },
               {Access::Anyone});
    // When Reload refuses the file, its exception leaves the handler before a reply is made.
    const auto refresh = [&](Call&) {
        feed.Reload();
        return Reply();
    };
    router.Add("POST /v1/shop/refresh", refresh, {Access::Administrator});
    // Claim is false here, so this only reports the wait and the new offers.
    router.Add("GET /v1/dailyreward",
               [&](Call& call) { return Reward(call, feed, {false, call.Query("lastShopOpenTime", int64_t{0})}); });
    router.Add("POST /v1/dailyreward",
               [&](Call& call) { return Reward(call, feed, call.Body<DTOs::ClaimDailyRewardRequest>()); });
}
