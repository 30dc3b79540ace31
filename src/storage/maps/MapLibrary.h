#pragma once

#include <functional>

#include "storage/maps/LocalLibrary.h"

/// The maps that the player has made.
class MapLibrary : public LocalLibrary<LocalMapEntry> {
public:
    static constexpr const char* MAPS_FOLDER = "Maps";
    static constexpr const char* COVERS_FOLDER = "MapsCovers";

    MapLibrary(LocalDataProvider& storage, Preferences& preferences);

    /// Gives the signed-in account's id. The sign-in installs it.
    std::function<std::string()> PlayFabIdProvider;
    /// Empty while nobody is signed in.
    std::string CurrentPlayFabId() const { return PlayFabIdProvider ? PlayFabIdProvider() : ""; }

    /// The file alone, without its entry.
    std::optional<LevelData> LoadMapData(const std::string& mapId) { return LoadLevel(mapId); }
    void SaveMapData(const std::string& mapId, const LevelData& levelData) { SaveLevel(mapId, levelData); }

    /// Writes the map and its entry. A map without an id is given one.
    Entry SaveMap(LevelData& levelData, const std::string& mapName);
    /// False for an unknown map.
    bool RenameMap(const std::string& mapId, const std::string& newName);
    /// False for an unknown map, and when it has that visibility already.
    bool SetMapVisibility(const std::string& mapId, MapVisibility visibility);
    /// A private copy under the next free name, or null when the source's entry or file is missing.
    Entry DuplicateMap(const std::string& sourceMapId);
    void DeleteMap(const std::string& mapId);

    /// SHA-256 as hexadecimal digits; empty for the empty text.
    static std::string ComputeHash(std::string_view content);
    /// The hash that entries hold: of the map's JSON with its null members spelt out.
    static std::string ComputeContentHash(const LevelData& levelData);

private:
    LocalMapEntry DescribeLooseFile(const std::string& fileName, LevelData& levelData) override;
    void CommitChange(LocalMapEntry& entry);
};

namespace MapVisibilityCycle {

/// Where the share button goes from here: private, friends, public, and round again.
MapVisibility GetNext(MapVisibility current);

}  // namespace MapVisibilityCycle
