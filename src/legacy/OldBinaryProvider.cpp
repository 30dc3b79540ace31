/*
 * Finds old save files and covers on disk, taking a missing folder for an empty one.
 */
#include "legacy/OldBinaryProvider.h"

namespace fs = std::filesystem;

bool OldBinaryProvider::HasSaves() const {
    std::error_code unreachable;
    return fs::is_directory(saves, unreachable);
}

std::vector<fs::path> OldBinaryProvider::ListFiles(const std::string& folder) const {
    std::vector<fs::path> files;
    std::error_code missing;
    // Given an error code, the iterator starts at its end instead of throwing when the folder
    // cannot be opened.
    for (const fs::directory_entry& entry : fs::directory_iterator(saves / folder, missing)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // Directories are listed in no particular order.
    std::ranges::sort(files);
    return files;
}

std::optional<std::string> OldBinaryProvider::LoadScreenshot(const std::string& folder, const std::string& stem) const {
    return Files::Read(saves / (folder + "Covers") / (stem + ".png"));
}
