/*
 * Sends the requests of the server's list sources and takes from each page the cursor for the next
 * one. A request without an answer stays an empty optional for the paged sources, while the search
 * turns it into an empty page.
 */
#include "menu/lists/RemoteMapSources.h"

#include <algorithm>

#include "backend/BackendClient.h"

using MapPage = std::vector<MapResponse>;

Task<std::optional<MapPage>> RecentMapsDataSource::Request(const KeysetCursor<UtcTime>& after) {
    return backend.GetRecentMaps(after.key, after.id);
}

KeysetCursor<UtcTime> RecentMapsDataSource::CursorAfter(const Page& page) const {
    // The page has a last item, because FetchPageAsync asks only for pages that are not empty.
    return {page.back().DatePublished, page.back().Id};
}

Task<std::optional<MapPage>> PopularMapsDataSource::Request(const KeysetCursor<double>& after) {
    return backend.GetPopularMaps(after.key, after.id);
}

KeysetCursor<double> PopularMapsDataSource::CursorAfter(const Page& page) const {
    return {page.back().TrendingScore, page.back().Id};
}

Task<MapPage> MapSearchDataSource::LoadInitialData() {
    if (searchTerm.empty()) co_return Page();
    co_return (co_await backend.GetMapSearch(searchTerm)).value_or(Page());
}

RoomsDataSource::RoomsDataSource(BackendClient& backend)
    : RoomsDataSource(
          [&backend](const std::string& cursor, int limit) { return backend.GetActiveRooms(cursor, limit); }) {}

/// The server pages by id, but a page comes with the player's language first, so its last room is not the cursor.
std::string RoomsDataSource::CursorAfter(const Page& page) const {
    // For a page with the ids "c", "a", "b" the cursor is "c"; the last room's "b" would bring "c"
    // again.
    return std::ranges::max_element(page, {}, &RoomResponse::Id)->Id;
}
