#pragma once

#include <filesystem>

#include "core/FolderLock.h"

/// The folder with the player's files, held against a second game for as long as this object lives.
class DataFolder {
public:
    /// Creates the folder if need be. Throws, with one line for the player, when it cannot be written or is in use.
    explicit DataFolder(const std::filesystem::path& path);

    /// `$XDG_DATA_HOME/velmora`.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    FolderLock lock;
};
