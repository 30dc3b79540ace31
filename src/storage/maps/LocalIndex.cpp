/*
 * Holds a library's entries in memory and mirrors them to one index file. Access goes through
 * Data, which loads the file on demand and then lets the derived class act through OnLoaded.
 * Changes reach the disk only through SaveIndex, which writes the whole list.
 */
#include "storage/maps/LocalIndex.h"

#include <charconv>
#include <map>
#include <set>

#include "core/Lookup.h"
#include "core/Unicode.h"
#include "storage/LocalDataProvider.h"

namespace {

template <class TEntry>
struct LocalIndexData {
    std::vector<TEntry> Entries;
    std::optional<std::string> BackendId;
    RECORD_FIELDS(Entries, BackendId)
};

struct NumberedName {
    std::string stem;
    int64_t number = 1;
};

/// "Tower (7)" is the seventh "Tower". A name without such an ending, or with too large a number, is the first.
NumberedName SplitNumber(const std::string& name) {
    const size_t bracket = name.rfind(" (");
    if (bracket == std::string::npos || !name.ends_with(')')) return {name};
    uint32_t number = 0;
    // Parses up to the closing bracket, which must be where the digits end: "Tower (2b)" and
    // "Tower ()" stay whole, and so does "Tower (4294967296)", which overflows 32 bits.
    const auto [end, error] = std::from_chars(&name[bracket + 2], &name.back(), number);
    if (error != std::errc() || end != &name.back()) return {name};
    return {name.substr(0, bracket), number};
}

}  // namespace

template <class TEntry>
LocalIndex<TEntry>::LocalIndex(LocalDataProvider& storage, std::string indexFileName)
    : storage(storage), fileName(std::move(indexFileName)) {}

template <class TEntry>
void LocalIndex<TEntry>::EnsureInitialized() {
    if (loaded) return;
    // A missing file gives an empty index. A throw leaves `loaded` unset, so nothing can be saved
    // over the unreadable file.
    auto file = storage.LoadObject<LocalIndexData<TEntry>>("", fileName).value_or(LocalIndexData<TEntry>());
    loaded = Content{.backendId = file.BackendId};
    for (TEntry& entry : file.Entries) loaded->entries.push_back(std::make_shared<TEntry>(std::move(entry)));
    // Must come after `loaded` is filled: the override calls GetEntry and AddOrUpdateEntry, which
    // come back through EnsureInitialized and would otherwise load again without end.
    OnLoaded();
}

template <class TEntry>
void LocalIndex<TEntry>::SaveIndex() {
    if (!loaded) return;
    LocalIndexData<TEntry> file{.BackendId = loaded->backendId};
    for (const Entry& entry : loaded->entries) file.Entries.push_back(*entry);
    storage.SaveObject(file, "", fileName);
}

template <class TEntry>
auto LocalIndex<TEntry>::Data() -> Content& {
    EnsureInitialized();
    return *loaded;
}

template <class TEntry>
auto LocalIndex<TEntry>::GetVisibleEntries() -> std::vector<Entry> {
    std::multimap<int64_t, Entry, std::greater<>> newestFirst;
    for (const Entry& entry : Data().entries) {
        if (!entry->IsDeleted) newestFirst.emplace(entry->SortTime(), entry);
    }
    std::vector<Entry> visible;
    for (const auto& [time, entry] : newestFirst) visible.push_back(entry);
    return visible;
}

template <class TEntry>
auto LocalIndex<TEntry>::GetEntry(const std::string& id) -> Entry {
    // Finds tombstones too, so callers that care must look at IsDeleted.
    const Entry* found = FindBy(Data().entries, &TEntry::Key, id);
    return found ? *found : nullptr;
}

template <class TEntry>
void LocalIndex<TEntry>::AddOrUpdateEntry(const Entry& entry, bool autoSave) {
    Entry* existing = FindBy(Data().entries, &TEntry::Key, entry->Key());
    (existing ? *existing : Data().entries.emplace_back()) = entry;
    if (autoSave) SaveIndex();
}

template <class TEntry>
void LocalIndex<TEntry>::RemoveEntryPermanently(const std::string& id, bool autoSave) {
    // An unknown id gives a null pointer, which matches no entry, so nothing is erased or written.
    if (std::erase(Data().entries, GetEntry(id)) > 0 && autoSave) SaveIndex();
}

template <class TEntry>
std::string LocalIndex<TEntry>::GetNextAvailableName(const std::string& baseName) {
    std::set<std::string> taken;
    for (const Entry& entry : GetVisibleEntries()) taken.insert(Unicode::FoldCase(entry->Name));
    auto [stem, number] = SplitNumber(baseName);
    std::string name = baseName;
    while (taken.contains(Unicode::FoldCase(name))) name = fmt::format("{} ({})", stem, ++number);
    return name;
}

// The member templates are defined in this source file, so an index of another entry type needs
// its own line here.
template class LocalIndex<LocalMapEntry>;
template class LocalIndex<LocalFavoriteEntry>;
