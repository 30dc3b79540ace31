#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/json/Record.h"
#include "core/tasks/Task.h"
#include "storage/SaveTrust.h"

/// The one way to the player's files, and to the maps, covers and demonstrations packaged with the game.
///
/// A file is `<root>/LocalData/<folder>/<name>.vlm`, or `.webp` in a folder whose name ends in "Covers"; the folder
/// may be empty. JSON is written atomically, covers in place. Saving sanitises the name. Loading and deleting take
/// it as it is, and refuse one that could leave its folder, since ids come from the server.
///
/// A missing file is no failure and loads as nothing. A failure is logged, raises `OnLocalStorageError` and is
/// thrown on to the caller.
class LocalDataProvider {
public:
    LocalDataProvider(std::filesystem::path persistentRoot, Preferences& preferences);

    Event<> OnLocalStorageError;
    /// For listeners that come after the stores have loaded.
    bool HasReportedError() const { return hasReportedError; }

    const std::filesystem::path& PersistentRoot() const { return root; }

    template <class T>
    void SaveObject(const T& object, const std::string& folder, const std::string& name) {
        SaveText(ToJson(object), folder, name);
    }

    template <class T>
    std::optional<T> LoadObject(const std::string& folder, const std::string& name) {
        return LoadWith<T>(&LocalDataProvider::LoadText, folder, name);
    }

    template <class T>
    void SaveSignedObject(const T& object, const std::string& folder, const std::string& name) {
        SaveSignedText(ToJson(object), folder, name);
    }

    /// A file that fails its check is still used, and makes the save untrusted. A plain file that has never been
    /// signed on this device is accepted and rewritten inside an envelope.
    template <class T>
    std::optional<T> LoadSignedObject(const std::string& folder, const std::string& name) {
        return LoadWith<T>(&LocalDataProvider::LoadSignedText, folder, name);
    }

    enum class Form { Plain, Signed };

    /// The record that a store starts from, in no folder. A file that cannot be loaded is reported and kept beside as
    /// `<file>.corrupt`, safe from the next save, and the store starts from its defaults.
    template <class T>
    T LoadStore(Form form, const std::string& name) {
        try {
            return (form == Form::Signed ? LoadSignedObject<T>("", name) : LoadObject<T>("", name)).value_or(T());
        } catch (const JsonError&) {
            SetAside(name);
        } catch (const std::system_error&) {
            SetAside(name);
        }
        return T();
    }

    /// True from a failed check until the cloud's copy of the player's data has been applied.
    bool IsSaveUntrusted() const { return trust.IsSaveUntrusted(); }
    void MarkSaveRestoredFromCloud() { trust.MarkSaveRestoredFromCloud(); }

    bool FileExists(const std::string& folder, const std::string& name) const;
    /// Whether the file existed.
    bool DeleteFile(const std::string& folder, const std::string& name);
    /// The folder and all that is in it; nothing when it is not there.
    void DeleteFolder(const std::string& folder);
    /// The names of the folder's JSON files, oldest first.
    std::vector<std::string> ListFiles(const std::string& folder) const;

    void SaveWebP(std::string_view bytes, const std::string& folder, const std::string& name);
    std::optional<std::string> LoadWebP(const std::string& folder, const std::string& name);
    /// Reads on a worker thread.
    Task<std::optional<std::string>> LoadWebPAsync(std::string folder, std::string name);

    template <class T>
    std::optional<T> LoadResourceObject(const std::string& folder, const std::string& name) {
        return LoadWith<T>(&LocalDataProvider::LoadResourceText, folder, name);
    }

    /// The names of a packaged folder's JSON files, sorted.
    std::vector<std::string> ListResourceFiles(const std::string& folder) const;
    std::optional<std::string> LoadResourceWebP(const std::string& folder, const std::string& name);
    Task<std::optional<std::string>> LoadResourceWebPAsync(std::string folder, std::string name);

private:
    /// Takes a file's JSON; it is not called when there is no file.
    using Parser = std::function<void(std::string_view)>;

    template <class T>
    std::optional<T> LoadWith(auto load, const std::string& folder, const std::string& name) {
        std::optional<T> object;
        (this->*load)(folder, name, [&](std::string_view json) { object = FromJson<T>(json); });
        return object;
    }

    void SaveText(std::string_view json, const std::string& folder, const std::string& name);
    void SaveSignedText(std::string_view json, const std::string& folder, const std::string& name);
    void LoadText(const std::string& folder, const std::string& name, const Parser& parse);
    void LoadSignedText(const std::string& folder, const std::string& name, const Parser& parse);
    void LoadResourceText(const std::string& folder, const std::string& name, const Parser& parse);
    void MigrateToEnvelope(std::string_view json, const std::filesystem::path& path, const std::string& name);
    void SetAside(const std::string& name);

    std::filesystem::path LocalPath(const std::string& relative) const;
    std::filesystem::path GetLocalDataPath(const std::string& folder, const std::string& name) const;
    /// "<folder>/<name>.webp"; a refused name is reported.
    std::string GetCoverName(const std::string& folder, const std::string& name);

    /// Runs the work; when it fails, reports that under the message and throws on.
    auto Reporting(const std::string& message, auto work) -> decltype(work());

    std::filesystem::path root;
    SaveTrust trust;
    bool hasReportedError = false;
};
