#include "platform/DataFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cstdlib>
#include <cstring>

namespace fs = std::filesystem;

DataFolder::DataFolder(const fs::path& folder) : path(fs::absolute(folder)) {
    std::error_code error;
    fs::create_directories(path, error);
    if (!error && access(path.c_str(), W_OK) == 0) {
        lock = FileDescriptor(open((path / "lock").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    }
    if (!lock) {
        throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", path.string(),
                                             std::strerror(error ? error.value() : errno)));
    }
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
        throw std::runtime_error(fmt::format(
            "Another Velmora is using the data folder {}; give this one its own with --data", path.string()));
    }
}

fs::path DataFolder::DefaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "velmora";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/velmora";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; name a data folder with --data");
}
