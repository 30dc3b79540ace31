/*
 * Drives one export through animating, starting, recording and stopping, then back to idle. Enter
 * sets the phase together with its deadline, and the platform's events, the replay's events and
 * Update then move it on. Whichever way an export ends, it passes through Complete, which frees
 * the replay and brings the screen back. Complete can run twice in a row without harm, and Update
 * relies on that.
 */
#include "scene/replay/ReplayVideoRecorder.h"

#include "backend/feedback/LoadingOverlay.h"
#include "engine/objects/Time.h"
#include "gymnast/replay/ReplayManager.h"
#include "platform/NativeReplayRecorder.h"

namespace {

constexpr double HideAnimationTimeout = 5;
constexpr double NativeStartTimeout = 8;
constexpr double NativeStopTimeout = 15;

}  // namespace

ReplayVideoRecorder::ReplayVideoRecorder(NativeReplayRecorder& screenRecorder) : screenRecorder(screenRecorder) {
    screenRecorder.started.Subscribe(*this, [this] { OnNativeRecordingStarted(); });
    screenRecorder.saved.Subscribe(*this, [this](const std::string& path) {
        Complete();
        Saved.Raise(path);
    });
    screenRecorder.failed.Subscribe(*this, [this](const std::string& error) {
        Complete();
        Failed.Raise(error.empty() ? "The recording could not be saved." : error);
    });
}

void ReplayVideoRecorder::StartReplayRecording(ReplayManager* manager, Button* recordButton) {
    if (IsBusy()) return RequestStop();
    if (!manager || !manager->IsReplay()) return Failed.Raise("Start a replay before recording.");

    replayManager = manager;
    // The replay stands still while the screen clears; StartBridge lets it run again just before
    // the platform starts recording.
    manager->isPaused = true;
    manager->OnReplayStopped.Subscribe(*this, [this] { RequestStop(); });
    manager->OnReplayLooped.Subscribe(*this, [this] {
        // With the default of 2, the first loop counts to 1 and goes on, and the second reaches 2
        // and stops.
        if (++currentLoopCount >= loopsBeforeStop) RequestStop();
    });
    currentLoopCount = 0;
    LoadingOverlay::IsSuppressed = true;
    Enter(Phase::Animating, HideAnimationTimeout);
    // Posted, since a failure to start ends the screen that is calling.
    screen.emplace(recordButton, [self = Ref(this)] {
        MainThread::Post([self] {
            if (self) self->StartBridge();
        });
    });
}

void ReplayVideoRecorder::Enter(Phase next, std::optional<double> timeoutSeconds) {
    phase = next;
    deadline = timeoutSeconds ? std::optional(Time::Real() + *timeoutSeconds) : std::nullopt;
}

void ReplayVideoRecorder::StartBridge() {
    // A stop may have come between the post and this call, and then the export is already over.
    if (phase != Phase::Animating) return;
    if (!replayManager || !replayManager->IsReplay()) return Complete();
    replayManager->isPaused = false;
    Enter(Phase::Starting, NativeStartTimeout);
    screenRecorder.StartRecording();
}

void ReplayVideoRecorder::OnNativeRecordingStarted() {
    if (phase == Phase::Starting) Enter(Phase::Recording, std::nullopt);
}

void ReplayVideoRecorder::RequestStop() {
    if (phase == Phase::Animating) return Complete();
    if (phase != Phase::Starting && phase != Phase::Recording) return;
    // The phase changes first, so that an answer given inside StopRecording is not overwritten by
    // Stopping.
    Enter(Phase::Stopping, NativeStopTimeout);
    screenRecorder.StopRecording();
}

void ReplayVideoRecorder::Update() {
    const bool isOverdue = deadline && Time::Real() > *deadline;
    if (!IsBusy() || (replayManager && !isOverdue)) return;
    // From Starting or Recording this also stops the platform; Complete then ends the export
    // without waiting for its answer.
    RequestStop();
    Complete();
}

void ReplayVideoRecorder::Complete() {
    if (replayManager) {
        replayManager->isPaused = false;
        replayManager->OnReplayStopped.Unsubscribe(*this);
        replayManager->OnReplayLooped.Unsubscribe(*this);
    }
    replayManager = nullptr;
    Enter(Phase::Idle, std::nullopt);
    LoadingOverlay::IsSuppressed = false;
    screen.reset();
}
