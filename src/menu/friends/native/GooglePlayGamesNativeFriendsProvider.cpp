/*
 * Reads the player's Google Play Games friends page by page, turning the client's callbacks into
 * tasks, and keeps the last successful result as a cache. `DiscoverFriendsAsync` loads the pages,
 * `CollectLoadedPage` gathers them without duplicates, and `Conclude` turns the final status into
 * a result and updates the cache. `refreshVersion` ties these together: a new discovery or a
 * cleared cache raises it, and an older discovery that finishes its pages then sees that it is out
 * of date. `ShowProfileAsync` depends on the cache, so it needs an earlier discovery.
 */
#include "menu/friends/native/GooglePlayGamesNativeFriendsProvider.h"

#include <algorithm>

#include "core/Unicode.h"
#include "menu/friends/native/NativeFriendsTaskUtility.h"

namespace Kestrin::NativeFriends {
namespace {

using NativeFriendsTaskUtility::InvokeAsync;
using Presentation = NativeFriendsPresentationStatus;
using Provider = GooglePlayGamesNativeFriendsProvider;
using Status = NativeFriendsResultStatus;

bool Contains(const std::vector<NativeFriendProfile>& profiles, const std::string& nativeId) {
    return std::ranges::find(profiles, nativeId, &NativeFriendProfile::NativeId) != profiles.end();
}

}  // namespace

NativeFriendsAvailability Provider::Availability() const {
    return client.IsAvailable() ? NativeFriendsAvailability::Available : NativeFriendsAvailability::Unavailable;
}

NativeFriendsAuthenticationState Provider::AuthenticationState() const {
    using enum NativeFriendsAuthenticationState;
    return client.IsAuthenticated() ? Authenticated : Unauthenticated;
}

Task<NativeFriendsDiscoveryResult> Provider::DiscoverFriendsAsync(CancellationToken token) {
    // Raised before any check, so even a call that ends at once supersedes a discovery already
    // under way.
    const int version = ++refreshVersion;
    token.ThrowIfCancelled();
    if (!client.IsAuthenticated()) co_return {Status::NotAuthenticated};

    LoadStatus status = co_await LoadFirstPageAsync(token);
    if (status == LoadStatus::ResolutionRequired) {
        // Consent is asked for once. If it is not given, the unchanged status makes `Conclude`
        // report `AccessDenied`; if the second load still requires it, the result is the same.
        if (co_await AskForResolutionAsync(token) != UiStatus::Valid) co_return Conclude(status, {});
        status = co_await LoadFirstPageAsync(token);
    }

    std::vector<NativeFriendProfile> collected;
    CollectLoadedPage(collected, status);
    // Counting starts at 1 for the page loaded above, so at most three more follow: 4 pages of
    // 100, or 400 friends. Reaching the limit still counts as success.
    for (int pages = 1; status == LoadStatus::LoadMore && pages < MaxPages; ++pages) {
        token.ThrowIfCancelled();
        status = co_await LoadMoreAsync(token);
        CollectLoadedPage(collected, status);
    }
    token.ThrowIfCancelled();
    // Checked before `Conclude`, so that an outdated discovery cannot overwrite the cache of a
    // newer one.
    if (version != refreshVersion) co_return {Status::Superseded};
    co_return Conclude(status, std::move(collected));
}

/// The client's list grows with each page, so all of it is read each time.
void Provider::CollectLoadedPage(std::vector<NativeFriendProfile>& collected, LoadStatus status) const {
    if (status != LoadStatus::Completed && status != LoadStatus::LoadMore) return;
    const std::string localId = client.LocalPlayerId();
    for (const IGamesFriends::Friend& person : client.LoadedFriends()) {
        // After the second page the client may list 200 friends, of whom the first 100 are already
        // collected and skipped here. Blank ids and the player's own are left out too.
        if (Unicode::IsBlank(person.id) || person.id == localId || Contains(collected, person.id)) continue;
        collected.push_back({Platform(), person.id, person.userName});
    }
}

NativeFriendsDiscoveryResult Provider::Conclude(LoadStatus status, std::vector<NativeFriendProfile> collected) {
    switch (status) {
        case LoadStatus::Completed:
        // The result gets a copy, as the cache has to stay for `ShowProfileAsync`.
        case LoadStatus::LoadMore: cachedFriends = std::move(collected); return {Status::Success, cachedFriends};
        // A network error keeps the earlier cache, so known profiles can still be opened, but
        // friends collected before a later page failed are dropped. Lost authorization or refused
        // consent empties the cache.
        case LoadStatus::NetworkError: return {Status::NetworkError};
        case LoadStatus::NotAuthorized: ClearCachedFriends(); return {Status::NotAuthenticated};
        case LoadStatus::ResolutionRequired: ClearCachedFriends(); return {Status::AccessDenied};
        case LoadStatus::InternalError:
        case LoadStatus::Unknown: break;
    }
    return {Status::Error};
}

Task<Presentation> Provider::ShowFriendsListAsync(CancellationToken token) {
    token.ThrowIfCancelled();
    co_return Presentation::Unavailable;
}

Task<Presentation> Provider::ShowProfileAsync(std::string nativeId, std::string otherPlayerName,
                                              std::string currentPlayerName, CancellationToken token) {
    if (!client.IsAuthenticated()) co_return Presentation::NotAuthenticated;
    if (!Contains(cachedFriends, nativeId)) co_return Presentation::PlayerNotFound;
    // The references point to this coroutine's own parameters, which live until the await below
    // has finished.
    const auto show = [&](auto done) { client.ShowCompareProfile(nativeId, otherPlayerName, currentPlayerName, done); };
    // Only `Failed` becomes an error; every other status counts as presented.
    co_return co_await InvokeAsync<UiStatus>(show, token) == UiStatus::Failed ? Presentation::Error
                                                                              : Presentation::Presented;
}

void Provider::ClearCachedFriends() {
    // Makes a running discovery end as superseded, so that it cannot fill the cache again after
    // this.
    ++refreshVersion;
    cachedFriends.clear();
}

Task<IGamesFriends::LoadStatus> Provider::LoadFirstPageAsync(const CancellationToken& token) {
    // This wrapper and the two below are not coroutines and return before the client answers.
    // Their lambdas use no local variable, only members, so nothing they need ends with the call.
    return InvokeAsync<LoadStatus>([&](auto done) { client.LoadFriends(PageSize, done); }, token);
}

Task<IGamesFriends::LoadStatus> Provider::LoadMoreAsync(const CancellationToken& token) {
    return InvokeAsync<LoadStatus>([&](auto done) { client.LoadMoreFriends(PageSize, done); }, token);
}

Task<IGamesFriends::UiStatus> Provider::AskForResolutionAsync(const CancellationToken& token) {
    return InvokeAsync<UiStatus>([&](auto done) { client.AskForFriendsResolution(done); }, token);
}

}  // namespace Kestrin::NativeFriends
