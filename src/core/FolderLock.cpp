/*
 * Creates the folder, opens its lock file and takes an exclusive lock that lasts as long as the
 * descriptor member.
 */
#include "core/FolderLock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

#include <cstring>
#include <stdexcept>

FolderLock::FolderLock(const std::filesystem::path& folder, const std::string& whenHeld) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK) == 0)
        file = FileDescriptor(open((folder / "lock").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    if (!file) {
        throw std::runtime_error(fmt::format("Cannot write to the data folder {}: {}", folder.string(),
                                             std::strerror(error ? error.value() : errno)));
    }
    // LOCK_NB makes a held lock fail at once instead of waiting for its holder.
    if (flock(file.Get(), LOCK_EX | LOCK_NB) != 0) throw std::runtime_error(whenHeld);
}
