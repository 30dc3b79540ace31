/*
 * Keeps one current map and replaces it from built-in maps, the player's own files or the
 * favorites. The asynchronous loads first turn a stub into a stored file and then take the same
 * path as the synchronous ones, so the limit check covers downloads too. Custom and favorite loads
 * read into a local value and move it into the current map only once it has passed. Saving goes
 * the other way, after the id and creator have been filled in or replaced.
 */
#include "scene/holders/LevelDataSO.h"

#include "core/Guid.h"
#include "scene/level/LevelDataLimits.h"
#include "storage/LocalDataProvider.h"
#include "storage/maps/FavoriteLibrary.h"
#include "storage/maps/MapLibrary.h"

namespace {

/// A map on the device may have been downloaded by an older game, which did not check it: beyond the editor's limits,
/// the frame that builds it takes minutes.
bool IsBuildable(const std::optional<LevelData>& map, std::string_view id) {
    if (!map) return false;
    if (map->IsWithinLimits()) return true;
    Log::Warning("Map '{}' is beyond the level limits and was not loaded.", id);
    return false;
}

}  // namespace

LevelDataSO::LevelDataSO(LocalDataProvider& storage, MapLibrary& maps, FavoriteLibrary& favorites)
    : storage(storage), maps(maps), favorites(favorites) {}

// Looks only at the three object lists, so a map that has nothing but level adjustments still
// counts as empty.
bool LevelDataSO::IsMapEmpty() const {
    return current.BarTransforms.empty() && current.GroundTransforms.empty() && current.EnvironmentTransforms.empty();
}

void LevelDataSO::LoadResourceMap(const std::string& name) {
    current = storage.LoadResourceObject<::LevelData>(RESOURCE_MAPS_PATH, name).value_or(::LevelData());
}

bool LevelDataSO::LoadCustomMap(const std::string& mapId) {
    std::optional<::LevelData> map = maps.LoadMapData(mapId);
    if (!IsBuildable(map, mapId)) return false;
    // The id asked for wins over the one stored in the file.
    map->MapId = mapId;
    current = std::move(*map);
    UpgradeMapMetadata();
    return true;
}

Task<bool> LevelDataSO::LoadCustomMapAsync(std::string mapId) {
    if (const MapLibrary::Entry entry = maps.GetEntry(mapId); entry && entry->IsStub) {
        const std::optional<::LevelData> map = co_await Download(RemoteMapDataProvider, mapId);
        if (!map) co_return false;
        // The content is stored before the entry stops being a stub: if this save throws, the
        // entry still counts as one and the next load downloads again.
        maps.SaveMapData(mapId, *map);
        entry->IsStub = false;
        entry->ContentHash = entry->SyncedContentHash = MapLibrary::ComputeContentHash(*map);
        maps.AddOrUpdateEntry(entry, true);
    }
    co_return LoadCustomMap(mapId);
}

bool LevelDataSO::LoadFavoriteMap(const std::string& id) {
    std::optional<::LevelData> map = favorites.LoadFavoriteData(id);
    if (!IsBuildable(map, id)) return false;
    current = std::move(*map);
    return true;
}

Task<bool> LevelDataSO::LoadFavoriteMapAsync(std::string id) {
    if (const FavoriteLibrary::Entry entry = favorites.GetEntry(id); entry && entry->IsStub) {
        const std::optional<::LevelData> map = co_await Download(RemoteFavoriteDataProvider, id);
        if (!map) co_return false;
        favorites.SaveFavoriteData(id, *map);
        entry->IsStub = false;
        favorites.AddOrUpdateEntry(entry, true);
    }
    co_return LoadFavoriteMap(id);
}

Task<std::optional<LevelData>> LevelDataSO::Download(Downloader provider, std::string id) {
    if (!provider) co_return std::nullopt;
    // The holder may be destroyed during the wait. This reference then reads as null and the
    // result is empty, which makes both callers return before they touch a member.
    const Ref<LevelDataSO> self(this);
    std::optional<::LevelData> map = co_await provider(id);
    co_return self ? std::move(map) : std::nullopt;
}

void LevelDataSO::SetLevelAdjustments(std::optional<LevelAdjustments> adjustments) {
    current.LevelAdjustments = std::move(adjustments);
}

bool LevelDataSO::SaveCustomMap(const std::string& mapId, const std::string& mapName) {
    // Checked before the id changes, so a refused save leaves the current map untouched.
    if (!current.IsWithinLimits()) {
        Log::Warning("Map '{}' exceeds {} objects per category and was not saved.", mapName,
                     LevelDataLimits::MaxTransformsPerCategory);
        return false;
    }
    current.MapId = mapId;
    UpgradeMapMetadata();
    maps.SaveMap(current, mapName);
    OnCustomMapSaved.Raise();
    return true;
}

// Replaces even a creator that is already set, which UpgradeMapMetadata would keep.
void LevelDataSO::RegenerateMapId(const std::string& mapName) {
    current.MapId = NewMapId();
    current.CreatorPlayFabId = maps.CurrentPlayFabId();
    maps.SaveMap(current, mapName);
}

std::string LevelDataSO::NewMapId() {
    return NewGuid();
}

void LevelDataSO::UpgradeMapMetadata() {
    if (current.MapId.empty()) current.MapId = NewMapId();
    if (current.CreatorPlayFabId.empty()) current.CreatorPlayFabId = maps.CurrentPlayFabId();
}
