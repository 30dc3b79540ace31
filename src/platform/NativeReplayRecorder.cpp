/*
 * Turns the frames it is handed into a video through a `VideoEncoder`, going from Idle to
 * Recording to Finishing and back. The first frame picks the file name and makes the encoder. A
 * stop only notes the time, and `Update` then polls the encoder until the file is whole. An error
 * on the way drops the encoder and returns to Idle.
 */
#include "platform/NativeReplayRecorder.h"

#include <fmt/chrono.h>

#include <regex>

#include "core/tasks/Workers.h"
#include "platform/UnfinishedVideoFile.h"
#include "platform/VideoEncoder.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

fs::path UserVideosFolder() {
    const char* homeVariable = std::getenv("HOME");
    const fs::path home = homeVariable ? homeVariable : ".";
    try {
        // It answers with the home folder itself when the desktop has no videos folder.
        const auto named = Process({"xdg-user-dir", "VIDEOS"}, {.pipeOutput = true}).ReadLine(1s);
        // No answer within the second, a relative path or the home folder itself leads to "Videos"
        // under home.
        if (named && named->starts_with('/') && fs::path(*named) != home) return *named;
    } catch (const std::system_error&) {
        // Not every desktop has the program.
    }
    return home / "Videos";
}

fs::path VideosFolder(const fs::path& chosen) {
    return chosen.empty() ? UserVideosFolder() : chosen;
}

void RemoveAbandonedVideos(const fs::path& folder) {
    UnfinishedVideoFile::RemoveAbandoned(folder, NativeReplayRecorder::IsOwnVideoName);
}

}  // namespace

NativeReplayRecorder::NativeReplayRecorder(fs::path folder, std::chrono::milliseconds finishingPatience)
    : folder(std::move(folder)), finishingPatience(finishingPatience) {
    // The job holds its own copy of the folder, as it may run after the recorder is gone. Its
    // errors are dropped.
    Workers::Submit([chosen = this->folder] { RemoveAbandonedVideos(VideosFolder(chosen)); },
                    [](std::exception_ptr) {});
}

bool NativeReplayRecorder::IsOwnVideoName(std::string_view fileName) {
    // Keep this in step with `NewFileName`: an unfinished video whose name does not match is never
    // swept, and a looser pattern could remove files of other origin.
    static const std::regex ownName(R"(Velmora \d{4}-\d{2}-\d{2} \d{2}\.\d{2}\.\d{2}( \(\d+\))?\.mp4)");
    return std::regex_match(fileName.begin(), fileName.end(), ownName);
}

NativeReplayRecorder::~NativeReplayRecorder() = default;

void NativeReplayRecorder::StartRecording() {
    if (state != State::Idle) return failed.Raise("Another recording is still being saved.");
    state = State::Recording;
}

void NativeReplayRecorder::StopRecording() {
    if (state != State::Recording) return;
    state = State::Finishing;
    stopTime = std::chrono::steady_clock::now();
}

fs::path NativeReplayRecorder::NewFileName() const {
    const fs::path place = VideosFolder(folder);
    fs::create_directories(place);
    RemoveAbandonedVideos(place);
    const std::string name = fmt::format("Velmora {:%Y-%m-%d %H.%M.%S}", fmt::localtime(std::time(nullptr)));
    fs::path file = place / (name + ".mp4");
    // An unfinished file takes the name too, since `UnfinishedVideoFile` throws when its ".part"
    // file exists.
    const auto isTaken = [](const fs::path& video) {
        return fs::exists(video) || fs::exists(video.string() + std::string(UnfinishedVideoFile::Extension));
    };
    // If "Velmora 2026-12-30 15.57.10.mp4" is taken, the next tries end in " (2).mp4" and "
    // (3).mp4".
    for (int copy = 2; isTaken(file); ++copy) file = place / fmt::format("{} ({}).mp4", name, copy);
    return file;
}

void NativeReplayRecorder::AddFrame(const Bitmap& frame) {
    try {
        const bool first = !encoder;
        if (first)
            encoder = std::make_unique<VideoEncoder>(NewFileName(), frame.Width(), frame.Height(), FramesPerSecond);
        encoder->AddFrame(frame);
        if (first) started.Raise();
    } catch (const std::runtime_error& error) {
        Fail(error.what());
    }
}

void NativeReplayRecorder::Update() {
    Finish(0ms);
}

void NativeReplayRecorder::Flush() {
    StopRecording();
    Finish(5s);
}

void NativeReplayRecorder::Finish(std::chrono::milliseconds patience) {
    if (state != State::Finishing) return;
    if (!encoder) return Fail("Nothing was recorded.");
    bool isWhole = false;
    try {
        isWhole = encoder->TryFinish(patience);
    } catch (const std::runtime_error& error) {
        return Fail(error.what());
    }
    if (!isWhole) {
        // The time counts from the stop, so polls that do not wait still reach the limit. With the
        // default of 20 s, a poll after 19 s leaves the state for the next one, and a poll after
        // 21 s fails.
        if (std::chrono::steady_clock::now() - stopTime > finishingPatience) Fail("ffmpeg did not finish the video");
        return;
    }
    // The state and the encoder are reset before the event, so a listener can start the next
    // recording at once.
    state = State::Idle;
    saved.Raise(std::exchange(encoder, nullptr)->File().string());
}

void NativeReplayRecorder::Fail(const std::string& reason) {
    // Destroying the encoder kills ffmpeg and removes the unfinished file before listeners hear of
    // the failure.
    encoder.reset();
    state = State::Idle;
    failed.Raise(reason);
}
