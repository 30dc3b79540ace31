#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "storage/maps/LocalEntries.h"

class LocalDataProvider;

/// The list of a library's entries, kept in one file and loaded at first use. When that file cannot be read, the
/// operation throws, the file stays untouched, and the next operation tries again.
///
/// Entries are shared with the callers: changing one changes the index in memory, and `SaveIndex` writes it.
template <class TEntry>
class LocalIndex {
public:
    using Entry = std::shared_ptr<TEntry>;

    LocalIndex(LocalDataProvider& storage, std::string indexFileName);
    virtual ~LocalIndex() = default;

    void EnsureInitialized();
    /// Does nothing while no index is loaded.
    void SaveIndex();
    void Unload() { loaded.reset(); }
    /// Leaves an empty index in memory, which the next `SaveIndex` writes.
    void Clear() { loaded = Content(); }

    /// Without the deleted ones, newest first; equal times keep their stored order.
    std::vector<Entry> GetVisibleEntries();
    /// In stored order, tombstones included.
    std::vector<Entry> GetAllEntries() { return Data().entries; }
    /// Null when there is none.
    Entry GetEntry(const std::string& id);

    /// An entry with the same id is replaced where it stands.
    void AddOrUpdateEntry(const Entry& entry, bool autoSave);
    /// Leaves no tombstone.
    void RemoveEntryPermanently(const std::string& id, bool autoSave);

    /// The name itself, or "Name (2)", "Name (3)" and so on while a visible entry has it in any letter case.
    std::string GetNextAvailableName(const std::string& baseName);

protected:
    struct Content {
        std::vector<Entry> entries;
        std::optional<std::string> backendId;  ///< The backend that the entries were last synchronised with.
    };

    Content& Data();
    virtual void OnLoaded() {}

    LocalDataProvider& storage;

private:
    std::string fileName;
    std::optional<Content> loaded;
};

extern template class LocalIndex<LocalMapEntry>;
extern template class LocalIndex<LocalFavoriteEntry>;
