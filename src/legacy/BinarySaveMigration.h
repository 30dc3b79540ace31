#pragma once

#include <functional>
#include <set>

#include "engine/objects/Routine.h"
#include "legacy/OldBinaryProvider.h"

struct PlayerStores;

/// Imports the saves of earlier versions: money, cosmetics and settings at once, then a map or a favourite a frame.
/// It runs whenever the menu wakes and may be stopped between any two steps, since it skips what is there already.
/// The old files are the player's only copy, and stay; only one that can never be read is deleted.
class BinarySaveMigration {
public:
    /// Ends at once, without calling back, when there are no old saves.
    static Routine MigrateCoroutine(PlayerStores& stores, std::function<void()> onCompleted);

private:
    struct Collection;

    explicit BinarySaveMigration(PlayerStores& stores);

    template <class T>
    std::optional<T> TryLoadLegacy(const std::string& key);
    void DiscardUnreadableFile(const std::string& key) const;
    /// Logs a failure of the work as one to migrate that subject, and gives false for it.
    bool Attempt(const std::string& subject, const std::function<void()>& work);

    void ImportRecords();
    Collection Maps();
    Collection Favorites();
    std::vector<std::filesystem::path> FilesToImport(const Collection& collection);
    /// Whether there was work enough to fill a frame.
    bool Import(const Collection& collection, const std::filesystem::path& file);
    std::string ConvertCover(const Collection& collection, const std::string& stem) const;

    void LoadImportedSaves();
    void MarkImported(const std::string& key);
    void ReportFailures() const;

    PlayerStores& stores;
    OldBinaryProvider oldBinaryProvider;
    std::set<std::string> importedSaves;
    bool hadFailures = false;
};
