#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "core/Event.h"

class Bitmap;
class VideoEncoder;

/// The screen recorder. The game asks it to start and to stop, and hears its answers later, on the main thread.
/// In between, whoever draws the frames hands each of them over.
class NativeReplayRecorder {
public:
    /// Every frame that is handed over stands for one of these in the video.
    static constexpr int FramesPerSecond = 50;
    /// An encoder that has not closed its file this long after the stop has hung, and the recording fails.
    static constexpr std::chrono::milliseconds FinishingPatience{20000};

    /// An empty folder stands for the user's videos folder. The unfinished videos that a killed game left there are
    /// removed in the background, and again before each recording.
    explicit NativeReplayRecorder(std::filesystem::path folder,
                                  std::chrono::milliseconds finishingPatience = FinishingPatience);

    /// Whether the recorder gives its videos names such as this: "Velmora 2026-12-30 15.57.10.mp4", with " (2)"
    /// before the extension for the second video of a second.
    static bool IsOwnVideoName(std::string_view fileName);
    ~NativeReplayRecorder();

    void StartRecording();
    void StopRecording();

    Event<> started;
    Event<const std::string&> saved;   ///< With the file's path.
    Event<const std::string&> failed;  ///< With the reason. No file is left.

    bool WantsFrames() const { return state == State::Recording; }
    void AddFrame(const Bitmap& frame);

    /// Call every frame: it answers a stop once the file is whole.
    void Update();

    /// For quitting: saves what has been recorded so far, waiting a bounded time for it.
    void Flush();

private:
    enum class State { Idle, Recording, Finishing };

    std::filesystem::path NewFileName() const;
    void Finish(std::chrono::milliseconds patience);
    void Fail(const std::string& reason);

    std::filesystem::path folder;
    std::chrono::milliseconds finishingPatience;
    std::chrono::steady_clock::time_point stopTime;
    State state = State::Idle;
    std::unique_ptr<VideoEncoder> encoder;  ///< Made with the first frame, which tells the size.
};
