#include "platform/VideoEncoder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>

#include <csignal>

namespace fs = std::filesystem;

namespace {

constexpr int PipeBytes = 1 << 20;
/// An ffmpeg that takes nothing for this long counts as dead.
constexpr int StallMilliseconds = 5000;

/// Only the game names the file once it is whole, so what ffmpeg would write after the game has gone is lost; and an
/// ffmpeg told to finish by SIGTERM in the middle of a frame may wait for ever.
constexpr int SignalWhenTheGameEnds = SIGKILL;
/// The colour format that every player takes needs even sides, hence the crop.
std::vector<std::string> Arguments(const fs::path& output, int width, int height, int framesPerSecond) {
    // clang-format off
    return {"ffmpeg", "-loglevel", "error", "-xerror", "-y",
            "-f", "rawvideo", "-pix_fmt", "rgba", "-s", fmt::format("{}x{}", width, height),
            "-r", std::to_string(framesPerSecond), "-i", "pipe:0",
            "-vf", fmt::format("crop={}:{}:0:0,scale=out_color_matrix=bt709", width & ~1, height & ~1),
            "-c:v", "libx264", "-preset", "veryfast", "-crf", "20", "-pix_fmt", "yuv420p", "-colorspace", "bt709",
            "-movflags", "+faststart", "-f", "mp4", "file:" + output.string()};
    // clang-format on
}

Bitmap Stretched(const Bitmap& source, int width, int height) {
    Bitmap result(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            result.At(x, y) = source.At(x * source.Width() / width, y * source.Height() / height);
        }
    }
    return result;
}

}  // namespace

VideoEncoder::VideoEncoder(fs::path target, int width, int height, int framesPerSecond)
    : file(std::move(target)),
      unfinishedFile(file),
      width(width),
      height(height),
      ffmpeg(Arguments(unfinishedFile.Path(), width, height, framesPerSecond),
             {.pipeInput = true, .parentEndSignal = SignalWhenTheGameEnds}) {
    fcntl(ffmpeg.input.Get(), F_SETPIPE_SZ, PipeBytes);
    fcntl(ffmpeg.input.Get(), F_SETFL, O_NONBLOCK);
}

VideoEncoder::~VideoEncoder() {
    ffmpeg.Signal(SIGKILL);
    ffmpeg.Wait(std::chrono::milliseconds(StallMilliseconds));
}

void VideoEncoder::AddFrame(const Bitmap& frame) {
    if (frame.Width() != width || frame.Height() != height) return AddFrame(Stretched(frame, width, height));
    Send({reinterpret_cast<const char*>(frame.Bytes()), frame.Pixels().size_bytes()});
}

void VideoEncoder::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        pollfd writable{ffmpeg.input.Get(), POLLOUT};
        if (poll(&writable, 1, StallMilliseconds) == 0) throw std::runtime_error("ffmpeg stopped taking frames");
        const ssize_t count = write(ffmpeg.input.Get(), bytes.data(), bytes.size());
        if (count < 0 && errno != EAGAIN && errno != EINTR) throw std::runtime_error("ffmpeg ended early");
        if (count > 0) bytes.remove_prefix(count);
    }
}

bool VideoEncoder::TryFinish(std::chrono::milliseconds patience) {
    ffmpeg.input.Close();
    const std::optional<int> status = ffmpeg.Wait(patience);
    if (!status) return false;
    if (*status != 0) throw std::runtime_error(fmt::format("ffmpeg failed with status {}", *status));
    unfinishedFile.BecomeVideo();
    return true;
}
