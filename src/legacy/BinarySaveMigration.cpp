/*
 * Carries saves from an old binary format into the current stores. MigrateCoroutine imports the
 * single records first, then maps and favourites file by file with a frame's wait after each one
 * that loaded, and reports failures at the end. Maps and favourites share FilesToImport and
 * Import, and a Collection supplies what differs. The run may stop between files: importedSaves is
 * written whenever a key is added, and the names in the libraries back it up, so a later run can
 * skip what has arrived.
 */
#include "legacy/BinarySaveMigration.h"

#include "backend/feedback/ErrorToast.h"
#include "core/image/ImageCodec.h"
#include "engine/objects/Wait.h"
#include "legacy/OldCover.h"
#include "legacy/OldRecords.h"
#include "platform/Preferences.h"
#include "storage/maps/BinaryMigration.h"
#include "storage/sync/PlayerStores.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* IMPORTED_SAVES_FILENAME = "importedLegacySaves";
constexpr const char* FAILURE_TOAST_SHOWN_PREFERENCE_KEY = "Velmora_LegacyMigrationFailureShown";
constexpr int CoverWidth = 512;
constexpr int CoverHeight = 256;

// Names may repeat, and FilesToImport takes them out one at a time, so a plain set would lose the
// count.
std::multiset<std::string> NamesIn(auto& library) {
    std::multiset<std::string> names;
    for (const auto& entry : library.GetAllEntries()) names.insert(entry->Name);
    return names;
}

}  // namespace

/// What differs between importing maps and importing favourites.
struct BinarySaveMigration::Collection {
    std::string folder;
    std::string noun;  ///< For the log.
    std::function<std::string(const std::string& stem)> nameOf;
    std::function<std::multiset<std::string>()> heldNames;
    std::function<void(LevelData& map, const std::string& name, const std::string& cover)> store;

    // The stem leaves out the extension, so a file tower in the folder Maps has the key Maps/tower
    // whatever its extension is.
    std::string KeyOf(const fs::path& file) const { return folder + "/" + file.stem().string(); }
};

BinarySaveMigration::BinarySaveMigration(PlayerStores& stores)
    : stores(stores), oldBinaryProvider(stores.storage.PersistentRoot()) {}

// The coroutine keeps the reference to the stores across its waits, so they must outlive it.
// Without old saves it ends at once and doesn't call onCompleted.
Routine BinarySaveMigration::MigrateCoroutine(PlayerStores& stores, std::function<void()> onCompleted) {
    BinarySaveMigration run(stores);
    if (!run.oldBinaryProvider.HasSaves()) co_return;
    run.LoadImportedSaves();
    run.ImportRecords();
    co_await Wait::NextFrame();

    const Collection collections[] = {run.Maps(), run.Favorites()};
    for (const Collection& collection : collections) {
        for (const fs::path& file : run.FilesToImport(collection)) {
            if (run.Import(collection, file)) co_await Wait::NextFrame();
        }
    }
    run.ReportFailures();
    if (onCompleted) onCompleted();
}

// A corrupt file is deleted and doesn't count as a failure. A failed load does count, and the file
// stays for a later run. In both cases the caller sees an empty record, unless the provider filled
// one.
template <class T>
std::optional<T> BinarySaveMigration::TryLoadLegacy(const std::string& key) {
    std::optional<T> record;
    const LegacyLoadStatus status = oldBinaryProvider.TryLoad(key, record);
    if (status == LegacyLoadStatus::Corrupt) DiscardUnreadableFile(key);
    hadFailures |= status == LegacyLoadStatus::Failed;
    return record;
}

void BinarySaveMigration::DiscardUnreadableFile(const std::string& key) const {
    Log::Warning("Discarding the unreadable legacy save {}.", key);
    std::error_code error;
    // The overload with an error code reports a failed deletion without a filesystem_error. Import
    // gets here outside Attempt, where an exception would end the whole migration.
    fs::remove(oldBinaryProvider.PathOf(key), error);
    if (error) Log::Warning("Failed to delete the unreadable legacy save {}: {}", key, error.message());
}

// Confines a failure to one piece of work: it is logged and remembered for ReportFailures, and the
// caller goes on with the next piece.
bool BinarySaveMigration::Attempt(const std::string& subject, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Error("Failed to migrate {}: {}", subject, error.what());
        hadFailures = true;
        return false;
    }
}

void BinarySaveMigration::ImportRecords() {
    // T is deduced from the store argument, which needs a function pointer. That is why the calls
    // below put a plus before their lambdas.
    const auto import = [this]<class T>(const char* key, const char* currentFile,
                                        void (*store)(PlayerStores&, const T&)) {
        Attempt(key, [&] {
            // Records aren't listed in importedSaves. The presence of the current file is what
            // marks them as done, and it keeps old data from overwriting newer data.
            if (stores.storage.FileExists("", currentFile)) return;
            if (const std::optional<T> old = TryLoadLegacy<T>(key)) store(stores, *old);
        });
    };
    import(
        "moneyData", "moneyData",
        +[](PlayerStores& to, const OldMoneyData& old) { to.money.SetData(old.ToMoneyData()); });
    import(
        "customData", "characterSelection", +[](PlayerStores& to, const OldCustomData& old) {
            // The selection is derived from the converted inventories, so they are built first.
            const CosmeticInventories inventories = old.ToCosmeticInventories();
            to.inventories.SetData(inventories);
            to.characterSelection.SetData(old.ToCharacterSelection(inventories));
        });
    import(
        "settingsData", "settingsData",
        +[](PlayerStores& to, const OldSettingsData& old) { to.settings.SetData(old.ToSettingsData()); });
}

BinarySaveMigration::Collection BinarySaveMigration::Maps() {
    MapLibrary& maps = stores.maps;
    return {"Maps", "map", std::identity(), [&maps] { return NamesIn(maps); },
            [&maps](LevelData& map, const std::string& name, const std::string& cover) {
                // The new id has to be set before the cover is saved, because the cover is filed
                // under it.
                map.MapId = LevelDataSO::NewMapId();
                map.CreatorPlayFabId = maps.CurrentPlayFabId();
                if (!cover.empty()) maps.SaveCover(map.MapId, cover);
                maps.SaveMap(map, name);
            }};
}

BinarySaveMigration::Collection BinarySaveMigration::Favorites() {
    FavoriteLibrary& favorites = stores.favorites;
    // Dropping the prefix can give two files the same name, which is why FilesToImport counts
    // names.
    return {"FavoriteMaps", "favorite map", BinaryMigration::RemoveTimestampPrefix,
            [&favorites] { return NamesIn(favorites); },
            [&favorites](LevelData& map, const std::string& name, const std::string& cover) {
                // Unlike an imported map, a favourite keeps the id from its old file.
                favorites.SaveFavorite(map, name, cover, map.MapId);
            }};
}

/// A file whose name the library holds counts as imported, unless the holder came from another old file: old
/// favourites may share a name, and a run that stopped between two of them must not lose the second.
std::vector<fs::path> BinarySaveMigration::FilesToImport(const Collection& collection) {
    std::vector<fs::path> files;
    // When the listing fails, the files found so far are returned and the other collection still
    // gets its turn.
    Attempt(collection.folder, [&] {
        std::multiset<std::string> names = collection.heldNames();
        std::vector<fs::path> candidates;
        for (const fs::path& file : oldBinaryProvider.ListFiles(collection.folder)) {
            const bool isImported = importedSaves.contains(collection.KeyOf(file));
            // Each imported file uses up one held name. If two old favourites are called Loop and
            // only the first was imported, the library's single Loop is taken out here, so the
            // second finds no match below and is imported.
            isImported ? void(names.extract(collection.nameOf(file.stem()))) : candidates.push_back(file);
        }
        for (const fs::path& file : candidates) {
            names.contains(collection.nameOf(file.stem())) ? MarkImported(collection.KeyOf(file))
                                                           : files.push_back(file);
        }
    });
    return files;
}

// Returns whether the file could be loaded, not whether it was stored: the caller waits a frame
// after the costly files and passes over the others at once.
bool BinarySaveMigration::Import(const Collection& collection, const fs::path& file) {
    const auto old = TryLoadLegacy<OldLevelData>(collection.folder + "/" + file.filename().string());
    if (!old) return false;
    const bool succeeded = Attempt(collection.noun + " " + file.string(), [&] {
        LevelData map = old->ToLevelData();
        collection.store(map, collection.nameOf(file.stem()), ConvertCover(collection, file.stem()));
    });
    // Marked only after the store succeeded, so a file that failed is a candidate again in the
    // next run.
    if (succeeded) MarkImported(collection.KeyOf(file));
    return true;
}

// A picture that is missing or can't be decoded, and one whose encoding fails, give an empty
// string, so the map is still imported without a cover.
std::string BinarySaveMigration::ConvertCover(const Collection& collection, const std::string& stem) const {
    const auto png = oldBinaryProvider.LoadScreenshot(collection.folder, stem);
    const auto picture = png ? ImageCodec::DecodePngOrJpeg(*png) : std::nullopt;
    try {
        return picture ? ImageCodec::EncodeWebP(ResizeTexture(*picture, CoverWidth, CoverHeight)) : "";
    } catch (const std::runtime_error& error) {
        Log::Error("WebP encoding failed for {} cover {}: {}", collection.noun, stem, error.what());
        return {};
    }
}

void BinarySaveMigration::LoadImportedSaves() {
    try {
        const auto keys = stores.storage.LoadObject<std::vector<std::string>>("", IMPORTED_SAVES_FILENAME);
        if (keys) importedSaves.insert(keys->begin(), keys->end());
    } catch (const std::exception&) {
        // The storage service has reported it, and the names in the libraries still keep a map from coming twice.
    }
}

void BinarySaveMigration::MarkImported(const std::string& key) {
    // A key that is already known needs no write. Otherwise the whole list is saved again, so an
    // interruption costs at most the file in progress.
    if (!importedSaves.insert(key).second) return;
    try {
        stores.storage.SaveObject(std::vector(importedSaves.begin(), importedSaves.end()), "", IMPORTED_SAVES_FILENAME);
    } catch (const std::exception& error) {
        // The failure isn't passed on because the map itself has been stored. The next run can
        // still recognise it by its name in the library.
        Log::Warning("Failed to record imported legacy save {}: {}", key, error.what());
    }
}

/// Tells the player once for each installation.
void BinarySaveMigration::ReportFailures() const {
    Preferences& preferences = Preferences::Current();
    if (!hadFailures || preferences.GetInt(FAILURE_TOAST_SHOWN_PREFERENCE_KEY) != 0) return;
    // The flag is saved before the toast is shown, so later runs stay silent even if this one ends
    // right after.
    preferences.SetInt(FAILURE_TOAST_SHOWN_PREFERENCE_KEY, 1);
    preferences.Save();
    ErrorToast::Show(ErrorCode::DataMigrationFailed);
}
