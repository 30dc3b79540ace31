/*
 * Asks the server for the daily reward, keeps the last answer, and reads pages of the shop. A
 * status request is answered from the cache when there is one, with its countdown aged by the
 * clock. Otherwise, and for a claim, the request goes through one shared task, so that reward
 * requests do not overlap. Answers reach the listeners through OnDailyRewardReceived.
 */
#include "backend/BackendClient.h"
#include "backend/client/ApiClient.h"
#include "backend/client/Paging.h"
#include "core/ParseNumber.h"
#include "core/Url.h"
#include "engine/objects/Time.h"
#include "platform/Preferences.h"
#include "storage/sync/PlayerStores.h"

// The daily reward and the shop.

int DailyRewardCountdown::SecondsRemaining(int secondsRemainingAtFetch, int64_t fetchedUtc, int64_t nowUtc) {
    // A clock set back gives a negative age, which counts as 0, so the wait cannot grow. With 10
    // seconds left at the fetch and 3500 ms gone by, 10000 - 3500 = 6500 ms gives 6.
    const int64_t elapsedMillis = std::max<int64_t>(nowUtc - fetchedUtc, 0);
    return static_cast<int>(std::max<int64_t>(secondsRemainingAtFetch * int64_t{1000} - elapsedMillis, 0) / 1000);
}

// A claim waits its turn, and looks again after each wait because another caller may have started
// a fetch meanwhile. A status request gives way to the one that runs.
Task<> BackendClient::FetchDailyReward(bool claimReward) {
    while (claimReward && rewardFetch.IsRunning()) co_await rewardFetch;
    if (!IsLoggedIn() || rewardFetch.IsRunning()) co_return;
    rewardFetch = RequestDailyReward(claimReward);
    co_await rewardFetch;
}

Task<> BackendClient::RequestDailyReward(bool claimReward) {
    const int64_t lastShopOpenTime = ParseNumber<int64_t>(preferences.GetString(LastShopOpenTimeKey)).value_or(0);
    const ApiCall status{.path = fmt::format("/v1/dailyreward?lastShopOpenTime={}", lastShopOpenTime)};
    const ApiCall claim{.method = "POST",
                        .path = "/v1/dailyreward",
                        .json = ToJson(DTOs::ClaimDailyRewardRequest{true, lastShopOpenTime}),
                        .reportErrors = true};
    co_await api->WrapRequest(
        claimReward ? claim : status, [this, account = api->ForgottenAccounts()](const HttpResponse& response) {
            const auto reward = ApiClient::Require(ApiClient::ReadJson<DTOs::RewardResponse>(response));
            // A count that changed while the request was under way means that the answer belongs
            // to a forgotten account, and it must reach neither the cache nor the money.
            if (account != api->ForgottenAccounts()) return;
            cachedReward = reward;
            lastRewardFetchUtc = Time::UtcMillis();
            if (reward.RewardGranted && reward.RewardAmount > 0) stores.money.UpdateMoney(reward.RewardAmount);
            OnDailyRewardReceived.Raise(reward);
        });
}

void BackendClient::RequestDailyRewardStatus() {
    if (rewardFetch.IsRunning()) return;
    if (const auto reward = TryGetUpdatedCache()) {
        OnDailyRewardReceived.Raise(*reward);
    } else {
        FetchDailyReward(false);
    }
}

void BackendClient::ConsumeDailyRewardSignals() {
    // The cached answer is raised again for later status requests, so a grant or shop notice left
    // in it would be announced twice.
    if (!cachedReward) return;
    cachedReward->RewardGranted = false;
    cachedReward->ShopNotificationCount = 0;
}

std::optional<DTOs::RewardResponse> BackendClient::TryGetUpdatedCache() const {
    // Ages a copy: the cache keeps the seconds as fetched, since ageing them in place would
    // subtract the same time again on the next call.
    auto aged = cachedReward;
    if (aged)
        aged->SecondsRemaining =
            DailyRewardCountdown::SecondsRemaining(aged->SecondsRemaining, lastRewardFetchUtc, Time::UtcMillis());
    return aged;
}

BackendClient::Answer<ShopItemsPage> BackendClient::GetShopItems(const std::string& cursor, int limit) {
    std::string path =
        fmt::format("/v1/shop?lang={}&limit={}", Url::Escape(stores.settings.GetLanguageKey()), ClampPageSize(limit));
    if (!cursor.empty()) path += "&cursor=" + Url::Escape(cursor);
    return api->Fetch<ShopItemsPage>({.path = path, .reportErrors = true});
}

Task<bool> BackendClient::RefreshShopCache() {
    return api->Perform({"POST", "/v1/shop/refresh"});
}
