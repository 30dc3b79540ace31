/*
 * Keeps favourites as a LocalLibrary with folders, index and adoption flag of its own. A new
 * favourite and an adopted loose file both get their entry from NewEntry: a fresh id, dirty and at
 * revision 0, which is what the sync planner takes as waiting for upload.
 */
#include "storage/maps/FavoriteLibrary.h"

#include "core/Guid.h"
#include "engine/objects/Time.h"
#include "storage/maps/BinaryMigration.h"

namespace {

constexpr const char* INDEX_FILENAME = "FavoriteIndex";
constexpr const char* LEGACY_ADOPTED_KEY = "Velmora_LegacyFavoritesAdopted";

LocalFavoriteEntry NewEntry(const std::string& name, const std::string& sourceMapId) {
    return {
        .SourceMapId = sourceMapId, .DateCreated = Time::UtcMillis(), .Id = NewGuid(), .Name = name, .IsDirty = true};
}

}  // namespace

FavoriteLibrary::FavoriteLibrary(LocalDataProvider& storage, Preferences& preferences)
    : LocalLibrary(storage, preferences,
                   {INDEX_FILENAME, FAVORITES_FOLDER, COVERS_FOLDER, LEGACY_ADOPTED_KEY, "favorite"}) {}

FavoriteLibrary::Entry FavoriteLibrary::SaveFavorite(const LevelData& levelData, const std::string& name,
                                                     std::string_view coverWebp, const std::string& sourceMapId) {
    // An index that cannot be read throws here, before a map or cover file is written that no
    // entry would name.
    EnsureInitialized();
    const auto entry = std::make_shared<LocalFavoriteEntry>(NewEntry(name, sourceMapId));
    SaveFavoriteData(entry->Id, levelData);
    if (!coverWebp.empty()) SaveCover(entry->Id, coverWebp);
    AddOrUpdateEntry(entry, true);
    return entry;
}

LocalFavoriteEntry FavoriteLibrary::DescribeLooseFile(const std::string& fileName, LevelData& levelData) {
    // The new id never equals the old file name, so adoption moves the file.
    return NewEntry(BinaryMigration::RemoveTimestampPrefix(fileName), levelData.MapId);
}
