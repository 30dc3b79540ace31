#pragma once

#include "storage/maps/LocalLibrary.h"

/// The copies that the player has kept of maps played. A favourite has an id of its own; the map in it keeps its id.
class FavoriteLibrary : public LocalLibrary<LocalFavoriteEntry> {
public:
    static constexpr const char* FAVORITES_FOLDER = "FavoriteMaps";
    static constexpr const char* COVERS_FOLDER = "FavoriteMapsCovers";

    FavoriteLibrary(LocalDataProvider& storage, Preferences& preferences);

    /// The file alone, without its entry.
    std::optional<LevelData> LoadFavoriteData(const std::string& id) { return LoadLevel(id); }
    void SaveFavoriteData(const std::string& id, const LevelData& levelData) { SaveLevel(id, levelData); }

    /// The cover and the source may be empty.
    Entry SaveFavorite(const LevelData& levelData, const std::string& name, std::string_view coverWebp,
                       const std::string& sourceMapId);
    void DeleteFavorite(const std::string& id) { Delete(id); }

private:
    LocalFavoriteEntry DescribeLooseFile(const std::string& fileName, LevelData& levelData) override;
};
