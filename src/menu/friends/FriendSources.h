#pragma once

#include "core/Event.h"
#include "menu/friends/FriendItems.h"
#include "menu/lists/CursorDataSource.h"

class BackendClient;

namespace Kestrin::Friends {

/// The most requests of one direction that are ever fetched.
constexpr int RequestLimit = 50;

class FriendsDataSource final : public CursorDataSource<FriendResponse, KeysetCursor<UtcTime>> {
public:
    static constexpr int PageSize = 20;

    explicit FriendsDataSource(BackendClient& client) : CursorDataSource(PageSize), client(client) {}

private:
    Task<std::optional<Page>> Request(const KeysetCursor<UtcTime>& after) override;
    KeysetCursor<UtcTime> CursorAfter(const Page& page) const override;

    BackendClient& client;
};

/// The incoming and the outgoing requests as one list, newest first.
class FriendRequestsDataSource final : public IListDataSource<FriendRequestListItem> {
public:
    using Requests = std::vector<FriendRequestResponse>;

    explicit FriendRequestsDataSource(BackendClient& client) : client(client) {}

    Event<int> IncomingCountChanged;

    Task<Page> LoadInitialData() override;
    /// A failure keeps the count as it was.
    Task<> RefreshIncomingCountAsync();

    /// Among the requests fetched last, in any letter case.
    bool HasIncomingRequestFrom(std::string_view displayName) const;

    /// Of requests made at the same moment the incoming ones come first, and each kind keeps its order.
    static Page Merge(const Requests& incoming, const Requests& outgoing);

private:
    void SetIncoming(Requests requests);

    BackendClient& client;
    Requests incoming;
};

class NativeSuggestionsDataSource final : public IListDataSource<Suggestion> {
public:
    Page suggestions;

    Task<Page> LoadInitialData() override { co_return suggestions; }
};

}  // namespace Kestrin::Friends
