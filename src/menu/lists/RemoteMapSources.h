/*
 * Defines the list sources that get their items from the server. Recent maps, popular maps and
 * rooms build on CursorDataSource, which keeps the paging state and calls their Request and
 * CursorAfter; the search has no further pages and does without it. Sources made from a
 * BackendClient keep a reference to it, so it must outlive them.
 */
#pragma once

#include <functional>

#include "backend/dto/MapRecords.h"
#include "backend/dto/RoomRecords.h"
#include "menu/lists/CursorDataSource.h"

class BackendClient;

using VelmoraShared::DTOs::RoomResponse;
using VelmoraShared::Responses::MapResponse;

// The map requests carry no limit, so this must equal the server's full page: 10 maps lead to
// another request, while 9 end the list.
constexpr size_t SharedMapsPageSize = 10;

class RecentMapsDataSource final : public CursorDataSource<MapResponse, KeysetCursor<UtcTime>> {
public:
    explicit RecentMapsDataSource(BackendClient& backend) : CursorDataSource(SharedMapsPageSize), backend(backend) {}

private:
    Task<std::optional<Page>> Request(const KeysetCursor<UtcTime>& after) override;
    KeysetCursor<UtcTime> CursorAfter(const Page& page) const override;

    BackendClient& backend;
};

class PopularMapsDataSource final : public CursorDataSource<MapResponse, KeysetCursor<double>> {
public:
    explicit PopularMapsDataSource(BackendClient& backend) : CursorDataSource(SharedMapsPageSize), backend(backend) {}

private:
    Task<std::optional<Page>> Request(const KeysetCursor<double>& after) override;
    KeysetCursor<double> CursorAfter(const Page& page) const override;

    BackendClient& backend;
};

/// One page for each term, and none without a term.
class MapSearchDataSource final : public IListDataSource<MapResponse> {
public:
    explicit MapSearchDataSource(BackendClient& backend) : backend(backend) {}

    // Only stores the term; the items change with the next LoadInitialData.
    void SetSearchTerm(std::string term) { searchTerm = std::move(term); }

    Task<Page> LoadInitialData() override;

private:
    BackendClient& backend;
    std::string searchTerm;
};

class RoomsDataSource final : public CursorDataSource<RoomResponse, std::string> {
public:
    // Also sent as the limit, so the request and the test for a full page use the same number.
    static constexpr int PageSize = 20;

    using Fetch = std::function<Task<std::optional<Page>>(const std::string& cursor, int limit)>;

    explicit RoomsDataSource(Fetch fetchRooms) : CursorDataSource(PageSize), fetchRooms(std::move(fetchRooms)) {}
    explicit RoomsDataSource(BackendClient& backend);

private:
    Task<std::optional<Page>> Request(const std::string& after) override { return fetchRooms(after, PageSize); }
    std::string CursorAfter(const Page& page) const override;

    Fetch fetchRooms;
};
