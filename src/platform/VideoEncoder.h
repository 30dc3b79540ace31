#pragma once

#include <filesystem>

#include "core/Process.h"
#include "core/image/Bitmap.h"
#include "platform/UnfinishedVideoFile.h"

/// Writes pictures to an H.264 MP4 file through the ffmpeg program. The file gets its name only when it is whole;
/// an encoder that is destroyed earlier leaves nothing behind, and one whose process is killed leaves an
/// `UnfinishedVideoFile` that nobody holds. Failures throw `std::runtime_error`.
class VideoEncoder {
public:
    VideoEncoder(std::filesystem::path file, int width, int height, int framesPerSecond);
    ~VideoEncoder();

    /// Waits while ffmpeg is behind. A picture of another size is stretched to fit.
    void AddFrame(const Bitmap& frame);

    /// No more frames follow. Call it again until it answers true: then the file is there.
    bool TryFinish(std::chrono::milliseconds patience = {});

    const std::filesystem::path& File() const { return file; }

private:
    void Send(std::string_view bytes);

    std::filesystem::path file;
    UnfinishedVideoFile unfinishedFile;
    int width;
    int height;
    Process ffmpeg;
};
