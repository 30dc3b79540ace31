#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

#include "core/FileDescriptor.h"

/// The file that a video is written to until it is whole: the video's name with ".part" added. The export holds a
/// lock on it for as long as it writes, and the lock ends with the process. An unfinished file that nobody holds is
/// therefore one that a killed or crashed export left, and such files are removed, while another copy of the game
/// that is exporting into the same folder keeps its own.
class UnfinishedVideoFile {
public:
    static constexpr std::string_view Extension = ".part";

    /// Makes the empty file and holds it. Throws `std::runtime_error`, also when the file is there already.
    explicit UnfinishedVideoFile(std::filesystem::path video);
    /// Removes the file unless it has become the video.
    ~UnfinishedVideoFile();
    UnfinishedVideoFile(const UnfinishedVideoFile&) = delete;
    UnfinishedVideoFile& operator=(const UnfinishedVideoFile&) = delete;

    const std::filesystem::path& Path() const { return path; }

    /// Gives the whole file the video's name. Throws `std::filesystem::filesystem_error`.
    void BecomeVideo();

    /// Removes the unfinished files in `folder` that nobody holds, of the videos whose file names `isOwnVideo`
    /// accepts, and answers how many. A folder that cannot be read has none.
    static int RemoveAbandoned(const std::filesystem::path& folder,
                               const std::function<bool(std::string_view videoName)>& isOwnVideo);

private:
    std::filesystem::path video;
    std::filesystem::path path;
    FileDescriptor lock;
    bool isVideo = false;
};
