/*
 * Finds the player's data folder and locks it, with messages that point to --data when that fails.
 */
#include "platform/DataFolder.h"

#include <fmt/format.h>

#include <cstdlib>

namespace fs = std::filesystem;

DataFolder::DataFolder(const fs::path& folder)
    : path(fs::absolute(folder)),
      lock(path, fmt::format("Another Velmora is using the data folder {}; give this one its own with --data",
                             path.string())) {}

fs::path DataFolder::DefaultPath() {
    // A relative or empty value is passed over in favour of HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "velmora";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/velmora";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; name a data folder with --data");
}
