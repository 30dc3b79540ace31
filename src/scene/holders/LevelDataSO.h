#pragma once

#include <functional>

#include "core/Event.h"
#include "core/tasks/Task.h"
#include "scene/level/LevelData.h"

class FavoriteLibrary;
class LocalDataProvider;
class MapLibrary;

namespace Velmora::Domain {

/// Holds the current map: whatever it holds when the game scene loads is what the scene builds. A load that fails
/// leaves it as it was, and storage failures reach the caller.
class LevelDataSO : public Lifetime {
public:
    static constexpr const char* RESOURCE_MAPS_PATH = "Maps";

    LevelDataSO(LocalDataProvider& storage, MapLibrary& maps, FavoriteLibrary& favorites);

    /// Downloads the content of a stub by its id. The backend client installs these.
    using Downloader = std::function<Task<std::optional<::LevelData>>(std::string id)>;
    Downloader RemoteMapDataProvider;
    Downloader RemoteFavoriteDataProvider;

    Event<> OnCustomMapSaved;

    ::LevelData& LevelData() { return current; }
    const ::LevelData& LevelData() const { return current; }
    bool IsMapEmpty() const;

    void ClearLevelData() { current = {}; }
    void LoadLevelData(::LevelData levelData) { current = std::move(levelData); }
    /// A name that no built-in map has gives an empty map.
    void LoadResourceMap(const std::string& name);

    /// False when there is no such file, or its map is beyond the level limits. The asynchronous forms download a stub
    /// first, and give false when they cannot.
    bool LoadCustomMap(const std::string& mapId);
    Task<bool> LoadCustomMapAsync(std::string mapId);
    bool LoadFavoriteMap(const std::string& id);
    Task<bool> LoadFavoriteMapAsync(std::string id);

    void SetLevelAdjustments(std::optional<LevelAdjustments> adjustments);

    /// Saves the current map among the player's own; an empty id makes a new one. False when the map is beyond the
    /// level limits.
    bool SaveCustomMap(const std::string& mapId, const std::string& mapName);
    /// Saves the current map under a new id, as the signed-in account's, unchecked and unannounced.
    void RegenerateMapId(const std::string& mapName);

    static std::string NewMapId();

private:
    /// Fills in the id and the creator where they are missing.
    void UpgradeMapMetadata();
    Task<std::optional<::LevelData>> Download(Downloader provider, std::string id);

    LocalDataProvider& storage;
    MapLibrary& maps;
    FavoriteLibrary& favorites;
    ::LevelData current;
};

}  // namespace Velmora::Domain

using Velmora::Domain::LevelDataSO;
