#pragma once

#include <optional>

#include "scene/replay/FilmingScreen.h"

class NativeReplayRecorder;
class ReplayManager;

/// Exports the replay that is playing as a video: it clears the screen, has the platform record it, and stops when
/// the replay has looped often enough, has ended, or the player says so. Every step has a deadline, so a silent
/// platform never leaves the screen hidden. It outlives scenes, so that it hears the platform's last answer.
class ReplayVideoRecorder final : public Component {
public:
    explicit ReplayVideoRecorder(NativeReplayRecorder& screenRecorder);

    Event<const std::string&> Saved;   ///< With the file's path.
    Event<const std::string&> Failed;  ///< With the reason.

    bool IsRecording() const { return phase == Phase::Recording; }
    bool IsBusy() const { return phase != Phase::Idle; }
    int LoopsBeforeStop() const { return loopsBeforeStop; }
    void SetLoopsBeforeStop(int loops) { loopsBeforeStop = std::max(loops, 1); }

    /// While an export runs, this stops it instead. The button may be null.
    void StartReplayRecording(ReplayManager* manager, Button* recordButton);
    void RequestStop();

private:
    enum class Phase { Idle, Animating, Starting, Recording, Stopping };

    void Update() override;
    void OnDestroy() override { Complete(); }

    void Enter(Phase next, std::optional<double> timeoutSeconds);
    void StartBridge();
    void OnNativeRecordingStarted();
    void Complete();

    NativeReplayRecorder& screenRecorder;
    Phase phase = Phase::Idle;
    std::optional<double> deadline;  ///< In real time.
    Ref<ReplayManager> replayManager;
    std::optional<FilmingScreen> screen;
    int currentLoopCount = 0;
    int loopsBeforeStop = 2;
};
