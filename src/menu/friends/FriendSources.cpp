/*
 * Feeds the lists of the friends screen from the backend: friends page by page, requests as one
 * merged list. The incoming requests fetched last are kept, both to announce their count and to
 * answer whether a given name has already asked.
 */
#include "menu/friends/FriendSources.h"

#include <algorithm>

#include "backend/BackendClient.h"
#include "core/Unicode.h"

namespace Kestrin::Friends {

Task<std::optional<FriendsDataSource::Page>> FriendsDataSource::Request(const KeysetCursor<UtcTime>& after) {
    return client.GetFriends(after.key, after.id, PageSize);
}

KeysetCursor<UtcTime> FriendsDataSource::CursorAfter(const Page& page) const {
    // Needs a page that is not empty. The id tells apart friends who were added at the same
    // moment.
    return {page.back().FriendsSince, page.back().PlayFabId};
}

Task<FriendRequestsDataSource::Page> FriendRequestsDataSource::LoadInitialData() {
    const auto incomingFetch = client.GetFriendRequests("incoming", RequestLimit, true);
    const auto outgoingFetch = client.GetFriendRequests("outgoing", RequestLimit, true);
    // A direction whose fetch fails counts as empty, so the other one can still be listed.
    const Requests outgoing = (co_await outgoingFetch).value_or(Requests());
    SetIncoming((co_await incomingFetch).value_or(Requests()));
    co_return Merge(incoming, outgoing);
}

Task<> FriendRequestsDataSource::RefreshIncomingCountAsync() {
    if (auto requests = co_await client.GetFriendRequests("incoming", RequestLimit, true))
        SetIncoming(std::move(*requests));
}

void FriendRequestsDataSource::SetIncoming(Requests requests) {
    incoming = std::move(requests);
    IncomingCountChanged.Raise(static_cast<int>(incoming.size()));
}

bool FriendRequestsDataSource::HasIncomingRequestFrom(std::string_view displayName) const {
    const std::string wanted = Unicode::FoldCase(Unicode::Trim(displayName));
    // A blank name matches nobody. Otherwise " KITE " finds a requester called "Kite", since the
    // wanted name is trimmed and both are case-folded.
    return !wanted.empty() && std::ranges::any_of(incoming, [&](const FriendRequestResponse& request) {
        return Unicode::FoldCase(request.RequesterDisplayName) == wanted;
    });
}

FriendRequestsDataSource::Page FriendRequestsDataSource::Merge(const Requests& incoming, const Requests& outgoing) {
    // Equal keys in a multimap keep their order of insertion, so the incoming loop must run first.
    // Incoming requests at times 10 and 5 with outgoing ones at 10 and 7 give incoming 10,
    // outgoing 10, outgoing 7, incoming 5.
    std::multimap<UtcTime, FriendRequestListItem, std::greater<>> byAge;
    for (const auto& request : incoming) byAge.insert({request.CreatedAt, {request, FriendRequestDirection::Incoming}});
    for (const auto& request : outgoing) byAge.insert({request.CreatedAt, {request, FriendRequestDirection::Outgoing}});
    Page items;
    for (const auto& [createdAt, item] : byAge) items.push_back(item);
    return items;
}

}  // namespace Kestrin::Friends
