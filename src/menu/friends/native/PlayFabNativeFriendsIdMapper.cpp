/*
 * Maps platform ids to account ids through the callbacks it was given. Blank and repeated ids are
 * dropped, the rest is cut into batches, and the batches are looked up in turn and merged. One
 * failed batch ends the whole call with an exception, so the caller never takes a partial mapping
 * for a full one.
 */
#include "menu/friends/native/PlayFabNativeFriendsIdMapper.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "core/Unicode.h"
#include "menu/friends/native/NativeFriendsTaskUtility.h"

namespace Kestrin::NativeFriends {

Task<IdMapping> PlayFabNativeFriendsIdMapper::MapToPlayFabIdsAsync(NativeFriendsPlatform platform,
                                                                   std::vector<std::string> nativeIds,
                                                                   CancellationToken token) {
    if (!service.isLoggedIn()) {
        throw std::runtime_error("PlayFab client authentication is required for native friend discovery.");
    }
    std::set<std::string> seen;
    std::vector<std::vector<std::string>> batches;
    for (const std::string& id : nativeIds) {
        if (Unicode::IsBlank(id) || !seen.insert(id).second) continue;
        // 60 different ids give batches of 25, 25 and 10. A batch is opened only when an id needs
        // it, so none is empty, and without ids there is no lookup.
        if (batches.empty() || batches.back().size() == PlayFabBatchSize) batches.emplace_back();
        batches.back().push_back(id);
    }

    IdMapping accounts;
    for (const auto& batch : batches) accounts.merge(co_await MapBatchAsync(platform, batch, token));
    co_return accounts;
}

Task<IdMapping> PlayFabNativeFriendsIdMapper::MapBatchAsync(NativeFriendsPlatform platform,
                                                            std::vector<std::string> batch, CancellationToken token) {
    // Runs for each batch, so a cancellation between two batches keeps the next request from being
    // sent.
    token.ThrowIfCancelled();
    if (platform == NativeFriendsPlatform::None)
        throw std::runtime_error("The native friends platform cannot be mapped.");
    const Pairs pairs = co_await NativeFriendsTaskUtility::WithCancellation(service.lookUp(platform, batch), token);
    if (!pairs) throw std::runtime_error("PlayFab native identity mapping failed.");

    IdMapping accounts;
    for (const auto& [nativeId, accountId] : *pairs) {
        // Ids that were not in this batch are ignored.
        const bool wasAskedFor = std::ranges::find(batch, nativeId) != batch.end();
        if (wasAskedFor && !Unicode::IsBlank(accountId)) accounts.emplace(nativeId, accountId);
    }
    co_return accounts;
}

}  // namespace Kestrin::NativeFriends
