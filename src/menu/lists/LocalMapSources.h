#pragma once

#include <string>

#include "menu/lists/IListDataSource.h"
#include "storage/maps/FavoriteLibrary.h"
#include "storage/maps/MapLibrary.h"

/// The names of the built-in maps: those of the eight apparatus first, then any others.
class ResourceMapsDataSource final : public IListDataSource<std::string> {
public:
    explicit ResourceMapsDataSource(const LocalDataProvider& storage) : storage(storage) {}

    Task<Page> LoadInitialData() override;

    /// Keeps the order within each of the two groups.
    static Page ApparatusFirst(const Page& names);

private:
    const LocalDataProvider& storage;
};

/// A library's own entries, so that a change made to one shows when its cell is bound again.
template <class TEntry>
class LibraryDataSource final : public IListDataSource<std::shared_ptr<TEntry>> {
public:
    explicit LibraryDataSource(LocalIndex<TEntry>& library) : library(library) {}

    Task<std::vector<std::shared_ptr<TEntry>>> LoadInitialData() override { co_return library.GetVisibleEntries(); }

private:
    LocalIndex<TEntry>& library;
};

using CustomMapsDataSource = LibraryDataSource<LocalMapEntry>;
using FavoriteMapsDataSource = LibraryDataSource<LocalFavoriteEntry>;
