/*
 * Lists the built-in maps from the resource files and sorts them into two groups by name.
 */
#include "menu/lists/LocalMapSources.h"

#include <algorithm>
#include <set>

#include "scene/holders/LevelDataSO.h"
#include "storage/LocalDataProvider.h"

Task<ResourceMapsDataSource::Page> ResourceMapsDataSource::LoadInitialData() {
    co_return ApparatusFirst(storage.ListResourceFiles(LevelDataSO::RESOURCE_MAPS_PATH));
}

ResourceMapsDataSource::Page ResourceMapsDataSource::ApparatusFirst(const Page& names) {
    static const std::set<std::string> mainMapNames{"Beam",  "High Bar", "Parallel Bars", "Pommel Horse",
                                                    "Rings", "Tumbling", "Uneven Bars",   "Vault"};
    Page apparatus;
    Page others;
    // The set decides only the group, not the place in it: "Rings", "Extra", "Beam" becomes
    // "Rings", "Beam", "Extra". A name must match exactly, case included.
    for (const std::string& name : names) (mainMapNames.contains(name) ? apparatus : others).push_back(name);
    std::ranges::move(others, std::back_inserter(apparatus));
    return apparatus;
}
