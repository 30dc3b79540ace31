#pragma once

#include <memory>
#include <vector>

#include "core/Event.h"
#include "engine/objects/Component.h"
#include "gymnast/replay/IReplayTarget.h"
#include "gymnast/replay/ReplayBuffer.h"

class LocalDataProvider;

/// Records the `IReplayTarget` on its object in every physics step, and plays the recording, or a lesson's
/// demonstration, in a loop at any speed. One buffer serves all managers in turn: the newest one records, so that a
/// respawn allocates nothing.
class ReplayManager : public Component {
public:
    static constexpr int DefaultFrameCount = 15000;
    static constexpr const char* TutorialFolder = "Tutorial";

    explicit ReplayManager(int replayFrameCount = DefaultFrameCount) : replayFrameCount(std::max(replayFrameCount, 1)) {
        RunInSlot(UpdateSlot::Playback);
    }

    bool IsReplay() const { return isReplay; }
    int FrameCount() const;
    /// The position in frames. While recording it is the newest frame.
    float CurrentReplay() const { return static_cast<float>(currentReplay); }
    /// The frame that is shown, or else the one last recorded.
    const SavedReplay& CurrentReplayFrame() const;

    /// Negative plays backwards, without events.
    float replaySpeed = 1;
    /// Holds the playback where it is.
    bool isPaused = false;

    /// Plays from the oldest frame. It does nothing without frames.
    void WatchReplay();
    /// Ends the playback, which restarts the run, and records anew.
    void UnPauseReplay();
    void StopCapture() { isCapturing = false; }

    /// Makes a packaged demonstration the thing to watch. False when it is missing or unusable.
    bool LoadTutorialReplay(LocalDataProvider& storage, const std::string& replayName,
                            const std::string& folder = TutorialFolder);

    Event<float> OnTutorialScrub;  ///< After each frame of playback, with the position.
    Event<> OnReplayLooped;        ///< Playback has passed the end or the start.
    Event<> OnReplayStopped;

private:
    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

    void EnsureBuffer();
    bool IsPlaying() const { return isReplay && !isPaused; }
    void Advance(double frames);
    void PlayEvent(int frame);
    void ApplyCurrentFrame();

    static inline std::unique_ptr<ReplayBuffer> captureBuffer;
    static inline ReplayManager* captureOwner = nullptr;

    int replayFrameCount;
    IReplayTarget* replayTarget = nullptr;
    SavedReplay captureFrame;
    SavedReplay playbackFrame;
    SavedReplay nextPlaybackFrame;
    std::vector<SavedReplay> tutorialFrames;  ///< While there are any, they are played instead of the buffer.
    double currentReplay = 0;
    int decodedFrame = -1;  ///< The frame that `playbackFrame` holds.
    bool firstPlaybackUpdate = false;
    bool isReplay = false;
    bool isCapturing = true;
};
