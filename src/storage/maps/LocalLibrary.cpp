/*
 * Ties the index to the map and cover files that carry the entries' ids. Loading the index
 * triggers OnLoaded, which takes in loose files one by one; the derived class decides each one's
 * entry through DescribeLooseFile. Deleting and changing backend alter entries and files together
 * and write the index once at the end.
 */
#include "storage/maps/LocalLibrary.h"

#include "platform/Preferences.h"
#include "storage/LocalDataProvider.h"
#include "storage/maps/BinaryMigration.h"
#include "storage/maps/MapSyncPlanner.h"

template <class TEntry>
LocalLibrary<TEntry>::LocalLibrary(LocalDataProvider& storage, Preferences& preferences, LibraryLayout layout)
    : LocalIndex<TEntry>(storage, layout.indexFileName), preferences(preferences), layout(std::move(layout)) {}

template <class TEntry>
std::optional<LevelData> LocalLibrary<TEntry>::LoadLevel(const std::string& id) {
    return storage.template LoadObject<LevelData>(layout.mapsFolder, id);
}

template <class TEntry>
void LocalLibrary<TEntry>::SaveLevel(const std::string& id, const LevelData& levelData) {
    storage.SaveObject(levelData, layout.mapsFolder, id);
}

template <class TEntry>
std::optional<std::string> LocalLibrary<TEntry>::LoadCover(const std::string& id) {
    return storage.LoadWebP(layout.coversFolder, id);
}

template <class TEntry>
void LocalLibrary<TEntry>::SaveCover(const std::string& id, std::string_view webp) {
    storage.SaveWebP(webp, layout.coversFolder, id);
}

template <class TEntry>
bool LocalLibrary<TEntry>::CopyCover(const std::string& fromId, const std::string& toId) {
    const std::string cover = LoadCover(fromId).value_or("");
    if (!cover.empty()) SaveCover(toId, cover);
    return !cover.empty();
}

template <class TEntry>
void LocalLibrary<TEntry>::DeleteFiles(const std::string& id) {
    storage.DeleteFile(layout.mapsFolder, id);
    storage.DeleteFile(layout.coversFolder, id);
}

template <class TEntry>
void LocalLibrary<TEntry>::Delete(std::string id) {
    const Entry entry = this->GetEntry(id);
    // Any revision other than 0 means that the server has a copy, so the entry stays as a dirty
    // tombstone until the server has been told. Without it the next sync would see the map as one
    // it had yet to fetch.
    if (entry && entry->RemoteRevision != 0) {
        entry->IsDirty = entry->IsDeleted = true;
    } else {
        this->RemoveEntryPermanently(id, false);
    }
    DeleteFiles(id);
    // An unknown id still has its files deleted, but leaves the index unwritten.
    if (entry) this->SaveIndex();
}

template <class TEntry>
void LocalLibrary<TEntry>::AdoptBackend(const std::string& backendId) {
    // An index that has never met a backend holds no id, which differs from every id, so it takes
    // the long way too.
    if (this->Data().backendId == backendId) return;
    // GetAllEntries returns a copy, so removing entries inside the loop neither disturbs it nor
    // frees the entry in hand.
    for (const Entry& entry : this->GetAllEntries()) {
        // A stub's content exists only on the previous backend, so there is nothing here to keep
        // or upload.
        if (entry->IsStub) {
            this->RemoveEntryPermanently(entry->Key(), false);
            DeleteFiles(entry->Key());
        } else {
            MapSyncPlanner::DetachFromPreviousBackend(*entry);
        }
    }
    this->Data().backendId = backendId;
    this->SaveIndex();
}

template <class TEntry>
void LocalLibrary<TEntry>::ForgetAll() {
    storage.DeleteFolder(layout.mapsFolder);
    storage.DeleteFolder(layout.coversFolder);
    // Clear puts an empty index in place even when none was loaded; SaveIndex would otherwise
    // write nothing.
    this->Clear();
    this->SaveIndex();
}

template <class TEntry>
void LocalLibrary<TEntry>::OnLoaded() {
    if (preferences.GetInt(layout.legacyAdoptedKey) == 1) return;
    bool anyFailed = false;
    for (const std::string& fileName : storage.ListFiles(layout.mapsFolder)) {
        // A file with an entry is already adopted. One named by a GUID is not a legacy name and is
        // left alone even without an entry.
        if (this->GetEntry(fileName) || BinaryMigration::IsGeneratedIdFileName(fileName)) continue;
        try {
            AdoptLooseFile(fileName);
        } catch (const std::exception& error) {
            Log::Warning("Failed to adopt legacy {} '{}': {}", layout.entryKind, fileName, error.what());
            anyFailed = true;
        }
    }
    // The flag stays unset after a failure, so the next load tries the remaining loose files
    // again; those already adopted are skipped or gone.
    if (anyFailed) return;
    preferences.SetInt(layout.legacyAdoptedKey, 1);
    preferences.Save();
}

template <class TEntry>
void LocalLibrary<TEntry>::AdoptLooseFile(const std::string& fileName) {
    std::optional<LevelData> levelData = LoadLevel(fileName);
    if (!levelData) return;
    const auto entry = std::make_shared<TEntry>(DescribeLooseFile(fileName, *levelData));
    const bool moves = entry->Key() != fileName;
    // The old files go only after the new ones and the entry are written, so an interruption
    // leaves the loose file to be adopted again. When the key equals the file name, the map is
    // rewritten in place and nothing is deleted.
    SaveLevel(entry->Key(), *levelData);
    const bool movedCover = moves && CopyCover(fileName, entry->Key());
    this->AddOrUpdateEntry(entry, true);
    if (moves) storage.DeleteFile(layout.mapsFolder, fileName);
    if (movedCover) storage.DeleteFile(layout.coversFolder, fileName);
}

template class LocalLibrary<LocalMapEntry>;
template class LocalLibrary<LocalFavoriteEntry>;
