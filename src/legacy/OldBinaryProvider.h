#pragma once

#include <filesystem>

#include "core/Files.h"
#include "core/Log.h"
#include "legacy/OldRecordReader.h"

enum class LegacyLoadStatus {
    Loaded,
    Missing,
    Corrupt,  ///< Empty, no object stream, or cut short: nothing will ever read it.
    Failed,   ///< Logged. A later version may do better.
};

/// Reads the folder "Saves" of earlier versions. A key is a file's path within it, such as "Maps/Tower".
class OldBinaryProvider {
public:
    explicit OldBinaryProvider(const std::filesystem::path& persistentRoot) : saves(persistentRoot / "Saves") {}

    bool HasSaves() const;
    std::filesystem::path PathOf(const std::string& key) const { return saves / key; }

    /// A loaded stream whose root is null gives no value.
    template <class T>
    LegacyLoadStatus TryLoad(const std::string& key, std::optional<T>& value) const {
        value.reset();
        try {
            const std::optional<std::string> bytes = Files::Read(PathOf(key));
            if (!bytes) return LegacyLoadStatus::Missing;
            value = OldRecordReader::Read<T>(*bytes);
            return LegacyLoadStatus::Loaded;
        } catch (const UndecodableStream&) {
            return LegacyLoadStatus::Corrupt;
        } catch (const std::runtime_error& error) {
            Log::Error("Failed to load {}: {}", key, error.what());
            return LegacyLoadStatus::Failed;
        }
    }

    /// The files of "Maps" or "FavoriteMaps", sorted.
    std::vector<std::filesystem::path> ListFiles(const std::string& folder) const;
    /// The PNG cover of such a file, by its name without the extension.
    std::optional<std::string> LoadScreenshot(const std::string& folder, const std::string& stem) const;

private:
    std::filesystem::path saves;
};
