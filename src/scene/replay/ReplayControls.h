#pragma once

#include <optional>

#include "scene/hud/GameHud.h"

class ReplayVideoRecorder;
class Spawner;

/// The replay button, the speed slider and the record button.
class ReplayControls {
public:
    ReplayControls(Spawner& spawner, const ReplayView& view);

    void UpdateRecordReplayButton();
    /// The knob springs back to real time when no finger is down.
    void UpdateReplaySpeedSlider();

private:
    /// Starts or ends watching the run.
    void Replay();
    void RecordReplay();
    void SetReplaySpeed(float newReplaySpeed);
    ReplayVideoRecorder& Recorder();
    /// Shows the recorder's answers on this scene.
    void Attach(ReplayVideoRecorder& recorder);
    void Announce(std::string_view key, const std::string& detail = {});

    Spawner& spawner;
    ReplayView view;
    std::optional<float> lastReplaySpeed;
    Ref<ReplayVideoRecorder> replayVideoRecorder;
};
