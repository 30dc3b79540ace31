#include "platform/UnfinishedVideoFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cstring>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

/// A sweep can remove the file between its making and its lock; then it is made again. A sweep holds the lock only
/// while it removes the file.
constexpr int MakingAttempts = 3;

/// Whether the path still names the open file, and not another one, or none, since a removal.
bool StillNames(const FileDescriptor& file, const fs::path& path) {
    struct stat opened{};
    struct stat named{};
    return fstat(file.Get(), &opened) == 0 && lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

std::runtime_error Failure(const fs::path& path) {
    return std::runtime_error("The video cannot be written to " + path.string() + ": " + std::strerror(errno));
}

}  // namespace

UnfinishedVideoFile::UnfinishedVideoFile(fs::path target)
    : video(std::move(target)), path(video.string() + std::string(Extension)) {
    for (int attempt = 0; attempt < MakingAttempts; ++attempt) {
        // A file that is there already is another export's.
        FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644));
        if (!file) throw Failure(path);
        if (flock(file.Get(), LOCK_EX) != 0) {
            const std::runtime_error failure = Failure(path);
            std::error_code ignored;
            fs::remove(path, ignored);
            throw failure;
        }
        if (StillNames(file, path)) {
            lock = std::move(file);
            return;
        }
    }
    throw std::runtime_error("The video file " + path.string() + " keeps being removed");
}

UnfinishedVideoFile::~UnfinishedVideoFile() {
    std::error_code ignored;
    if (!isVideo) fs::remove(path, ignored);
}

void UnfinishedVideoFile::BecomeVideo() {
    fs::rename(path, video);
    isVideo = true;
}

int UnfinishedVideoFile::RemoveAbandoned(const fs::path& folder,
                                         const std::function<bool(std::string_view videoName)>& isOwnVideo) {
    int removed = 0;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const fs::path& file = entry->path();
        const std::string name = file.filename().string();
        if (!name.ends_with(Extension) || !isOwnVideo(std::string_view(name).substr(0, name.size() - Extension.size())))
            continue;
        std::error_code unreadable;
        if (!entry->is_regular_file(unreadable) || entry->is_symlink(unreadable)) continue;
        const FileDescriptor held(open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        // An export that writes the file holds its lock.
        if (!held || flock(held.Get(), LOCK_EX | LOCK_NB) != 0 || !StillNames(held, file)) continue;
        std::error_code ignored;
        if (fs::remove(file, ignored)) ++removed;
    }
    return removed;
}
