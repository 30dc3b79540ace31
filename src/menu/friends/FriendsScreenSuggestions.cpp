/*
 * Finds players to befriend among the player's friends on the games platform, and handles the
 * actions on these suggestions. A search asks the discovery service for accounts, asks the backend
 * how each stands to the player, and joins the two answers into the list that the scroller shows.
 * Each search runs under a token from `nativeCancellation`, which `CloseScreen` cancels. After an
 * action the affected suggestion is updated in place, before the lists are refreshed.
 */
#include <algorithm>

#include "core/AppSettings.h"
#include "core/ScopeExit.h"
#include "core/Unicode.h"
#include "menu/friends/FriendsScreenController.h"
#include "menu/friends/native/NativeFriendsProviderFactory.h"

namespace Kestrin::Friends {
namespace {

using namespace NativeFriends;

/// The first of the records that is about that account, in any letter case.
template <class Record>
const Record* FindAccount(const std::vector<Record>& records, const std::string& playFabId) {
    // Both sides are folded, so "AB12" finds "ab12". The returned pointer leads into `records` and
    // is valid only while that vector lives unchanged.
    const auto folded = [](const Record& record) { return Unicode::FoldCase(record.PlayFabId); };
    const auto found = std::ranges::find(records, Unicode::FoldCase(playFabId), folded);
    return found == records.end() ? nullptr : &*found;
}

}  // namespace

void FriendsScreenController::CreateDiscovery() {
    // The provider is made first because the discovery service is built on it.
    nativeProvider = NativeFriendsProviderFactory::Create(services.backend.account.GamesPlatform());
    discoveryService =
        NativeFriendsProviderFactory::CreateDiscoveryService(nativeProvider, services.backend.account.Service());
}

bool FriendsScreenController::NativeDiscoveryReady() const {
    // Asked anew on each use, since the setting and the sign-in can change while the screen is
    // open.
    return AppSettings()["nativeFriendDiscovery"].As<bool>() &&
           nativeProvider->Availability() == NativeFriendsAvailability::Available &&
           nativeProvider->AuthenticationState() == NativeFriendsAuthenticationState::Authenticated;
}

void FriendsScreenController::ApplyNativeAvailability() const {
    // Only Game Center has a list of its own to open; the Google Play Games provider answers such
    // a call with `Unavailable`.
    const bool hasOwnList = nativeProvider->Platform() == NativeFriendsPlatform::GameCenter;
    view.showNativeFriendsListButton->Object().SetActive(hasOwnList && NativeDiscoveryReady());
}

Task<> FriendsScreenController::FindNativeFriends() {
    if (nativeDiscoveryInProgress || !NativeDiscoveryReady()) co_return;
    nativeDiscoveryInProgress = true;
    try {
        co_await DiscoverSuggestions(nativeCancellation.Renew());
    } catch (const std::exception&) {  // Suggestions are a courtesy: the earlier ones stay, and nothing is said.
    }
    // Reached after a failure or cancellation too, because the exception was caught above. If the
    // flag stayed set, no later search could start.
    nativeDiscoveryInProgress = false;
    if (Exists()) ApplyNativeAvailability();
}

/// Closing the screen cancels the token, so the screen still exists wherever that has not happened.
Task<> FriendsScreenController::DiscoverSuggestions(CancellationToken token) {
    const ResolvedNativeFriendsResult found =
        co_await discoveryService->DiscoverAsync(services.backend.account.PlayfabID(), token);
    token.ThrowIfCancelled();
    // A newer search owns the list now, so neither the suggestions nor the loaded flag is touched.
    if (found.Status == NativeFriendsResultStatus::Superseded) co_return;

    std::vector<Suggestion> suggestions;
    if (!found.Friends.empty()) {
        std::vector<std::string> accountIds;
        for (const ResolvedNativeFriend& person : found.Friends) accountIds.push_back(person.PlayFabId);
        const auto candidates = co_await backendClient.GetFriendCandidates(accountIds);
        token.ThrowIfCancelled();
        if (!candidates) co_return;
        for (const FriendCandidateResponse& candidate : *candidates) {
            // The rows follow the backend's order, and a candidate without a matching platform
            // friend is dropped: three accounts found and two candidates returned give at most two
            // rows.
            const ResolvedNativeFriend* person = FindAccount(found.Friends, candidate.PlayFabId);
            if (person) suggestions.emplace_back(new NativeFriendSuggestion{candidate, person->NativeProfile});
        }
    }
    ReplaceSuggestions(std::move(suggestions));
    // Set last and only on success, so that after any other outcome the next visit to the tab
    // searches again.
    nativeDiscoveryLoaded = found.IsSuccess();
}

void FriendsScreenController::ReplaceSuggestions(std::vector<Suggestion> suggestions) {
    // The scroller was given this same source in `Awake`, so the new list has to be in place
    // before it refreshes.
    suggestionsDataSource->suggestions = std::move(suggestions);
    view.suggestionsScroller->Refresh();
}

Task<> FriendsScreenController::RunSuggestionAction(Suggestion suggestion) {
    using enum FriendRelationshipStatus;
    // A copy, because `SyncSuggestionAsync` changes the suggestion while this method still runs.
    const FriendCandidateResponse candidate = suggestion->Candidate;
    // Accepting needs the id of the request. An incoming request without one is neither accepted
    // nor answered with a new request; the method just returns.
    const bool accepts = candidate.RelationshipStatus == IncomingPending && candidate.RequestId;
    if (suggestionActionInProgress || !(accepts || candidate.RelationshipStatus == None)) co_return;
    suggestionActionInProgress = true;
    const ScopeExit release([this] { suggestionActionInProgress = false; });

    const Task<bool> action = accepts ? backendClient.AcceptFriendRequest(*candidate.RequestId)
                                      : backendClient.SendFriendRequestById(candidate.PlayFabId);
    if (!co_await action) co_return;
    // The expected status serves only if the backend cannot tell the real one. The visible rows
    // are redrawn after this, so they show the new relationship and button.
    co_await SyncSuggestionAsync(suggestion, accepts ? Friend : OutgoingPending);
    if (!Exists()) co_return;
    view.suggestionsScroller->RefreshVisible();
    if (accepts) ShowTabAtTop(FriendsTab::Friends);
    RefreshAll(true);
}

Task<> FriendsScreenController::SyncSuggestionAsync(Suggestion suggestion, FriendRelationshipStatus expected) {
    const std::vector<std::string> id{suggestion->Candidate.PlayFabId};
    const auto candidates = co_await backendClient.GetFriendCandidates(id);
    // The answer can differ from what was expected: a request sent to someone who had already
    // asked makes the two friends, not `OutgoingPending`. Without an answer the expected status is
    // used, with no request id.
    const FriendCandidateResponse* current = candidates ? FindAccount(*candidates, id.front()) : nullptr;
    suggestion->UpdateRelationship(current ? current->RelationshipStatus : expected,
                                   current ? current->RequestId : std::nullopt);
}

void FriendsScreenController::ShowNativeProfile(const Suggestion& suggestion) {
    if (!NativeDiscoveryReady()) return;
    // The outcome is not awaited, so a profile that cannot be shown leaves the screen as it is.
    nativeProvider->ShowProfileAsync(suggestion->NativeProfile.NativeId, suggestion->Candidate.DisplayName,
                                     services.stores.session.PlayerName(), {});
}

}  // namespace Kestrin::Friends
