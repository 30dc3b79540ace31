#pragma once

#include "storage/maps/LocalIndex.h"

class Preferences;

/// Where a library keeps its things.
struct LibraryLayout {
    std::string indexFileName;
    std::string mapsFolder;
    std::string coversFolder;
    std::string legacyAdoptedKey;  ///< The preference that says that no loose files are left.
    std::string entryKind;         ///< For the log.
};

/// What the libraries of maps and of favourites share: an index whose every entry has a map file and may have a
/// cover, both named by its id. Earlier versions named the files after the maps and kept no index; those loose files
/// are adopted when the index loads, until that has once gone through without a failure.
template <class TEntry>
class LocalLibrary : public LocalIndex<TEntry> {
public:
    using typename LocalIndex<TEntry>::Entry;

    /// The cover's WebP bytes.
    std::optional<std::string> LoadCover(const std::string& id);
    void SaveCover(const std::string& id, std::string_view webp);
    void DeleteFiles(const std::string& id);

    /// On meeting another backend than the last, forgets the stubs and marks all the rest as never uploaded.
    void AdoptBackend(const std::string& backendId);
    /// Deletes every map and cover, loose files included, and writes an empty index: no tombstone is left, since the
    /// server has already dropped them with the account.
    void ForgetAll();

protected:
    using LocalIndex<TEntry>::storage;

    LocalLibrary(LocalDataProvider& storage, Preferences& preferences, LibraryLayout layout);

    std::optional<LevelData> LoadLevel(const std::string& id);
    void SaveLevel(const std::string& id, const LevelData& levelData);
    /// Whether there was a cover to copy.
    bool CopyCover(const std::string& fromId, const std::string& toId);
    /// What the server still has leaves a tombstone.
    void Delete(std::string id);

    /// The entry under which a loose file's map is kept. The map may be changed on the way.
    virtual TEntry DescribeLooseFile(const std::string& fileName, LevelData& levelData) = 0;

private:
    void OnLoaded() override;
    void AdoptLooseFile(const std::string& fileName);

    Preferences& preferences;
    LibraryLayout layout;
};

extern template class LocalLibrary<LocalMapEntry>;
extern template class LocalLibrary<LocalFavoriteEntry>;
