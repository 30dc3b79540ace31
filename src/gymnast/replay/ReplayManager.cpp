/*
 * Switches between recording and playback, which exclude each other through isReplay. FixedUpdate
 * appends the target's state to the shared buffer; after WatchReplay, Update moves currentReplay
 * on, plays the events that it passes and shows a blend of two frames. UnPauseReplay drops all
 * frames and returns to recording. The buffer and its owner are static, so only the manager that
 * woke last records, and loaded demonstration frames take precedence over the buffer.
 */
#include "gymnast/replay/ReplayManager.h"

#include "engine/objects/SceneObject.h"
#include "engine/objects/Time.h"
#include "storage/LocalDataProvider.h"

namespace {

std::vector<SavedReplay> ReadDemonstration(LocalDataProvider& storage, const std::string& folder,
                                           const std::string& name) {
    try {
        // A missing file and a failed read both end as an empty list, which LoadTutorialReplay
        // refuses.
        return storage.LoadResourceObject<std::vector<SavedReplay>>(folder, name).value_or(std::vector<SavedReplay>());
    } catch (const std::exception&) {
        return {};  // The storage service has reported it.
    }
}

}  // namespace

void ReplayManager::Awake() {
    replayTarget = Object().Get<IReplayTarget>();
    // Taking the ownership stops the previous manager from recording, and its FrameCount falls to
    // 0 unless it holds a demonstration.
    captureOwner = this;
    if (captureBuffer) captureBuffer->Clear();
}

void ReplayManager::OnDestroy() {
    // A successor may have woken before this manager is destroyed. Resetting the owner regardless
    // would stop the successor's recording.
    if (captureOwner == this) captureOwner = nullptr;
}

int ReplayManager::FrameCount() const {
    if (!tutorialFrames.empty()) return static_cast<int>(tutorialFrames.size());
    return captureOwner == this && captureBuffer ? captureBuffer->Count() : 0;
}

const SavedReplay& ReplayManager::CurrentReplayFrame() const {
    return isReplay && FrameCount() > 0 ? playbackFrame : captureFrame;
}

void ReplayManager::FixedUpdate() {
    if (captureOwner != this || !replayTarget || isReplay || !isCapturing) return;
    EnsureBuffer();
    replayTarget->CaptureState(captureFrame);
    captureBuffer->Append(captureFrame);
    // Once the ring is full this stays at the capacity minus 1, 14999 by default, although frames
    // keep coming.
    currentReplay = captureBuffer->Count() - 1;
}

void ReplayManager::EnsureBuffer() {
    const int transforms = replayTarget->TransformCount();
    const int balls = replayTarget->BallCount();
    const bool bufferFits = captureBuffer && captureBuffer->Capacity() == replayFrameCount &&
                            captureBuffer->TransformCount() == transforms && captureBuffer->BallCount() == balls;
    if (!bufferFits) captureBuffer = std::make_unique<ReplayBuffer>(replayFrameCount, transforms, balls);
    // A new manager can inherit a fitting buffer while its own frames are still empty, so the two
    // are tested separately.
    const bool frameFits = std::ssize(captureFrame.positions) == SavedReplay::BodyCount + transforms &&
                           std::ssize(captureFrame.footBallPositions) == balls;
    if (bufferFits && frameFits) return;
    for (SavedReplay* frame : {&captureFrame, &playbackFrame, &nextPlaybackFrame}) frame->Initialize(transforms, balls);
}

void ReplayManager::WatchReplay() {
    if (isReplay || !replayTarget || FrameCount() == 0) return;
    isPaused = false;
    isReplay = true;
    currentReplay = 0;
    decodedFrame = -1;
    firstPlaybackUpdate = true;
    // The target must save its bodies' state before the first frame moves them, or leaving the
    // replay would restore recorded poses.
    replayTarget->SetReplayMode(true);
    ApplyCurrentFrame();
}

void ReplayManager::UnPauseReplay() {
    isPaused = false;
    isReplay = false;
    isCapturing = true;
    tutorialFrames = {};
    currentReplay = 0;
    decodedFrame = -1;
    // This also empties the frame's pose arrays, so the next EnsureBuffer sizes all three frames
    // again.
    captureFrame = {};
    if (captureBuffer) captureBuffer->Clear();
    if (replayTarget) replayTarget->SetReplayMode(false);
    OnReplayStopped.Raise();
}

bool ReplayManager::LoadTutorialReplay(LocalDataProvider& storage, const std::string& replayName,
                                       const std::string& folder) {
    std::vector<SavedReplay> frames = ReadDemonstration(storage, folder, replayName);
    const auto fits = [this](const SavedReplay& frame) { return frame.Fits(replayTarget->TransformCount()); };
    // The order matters: fits dereferences the target, and all_of would accept an empty list.
    if (!replayTarget || frames.empty() || !std::ranges::all_of(frames, fits)) return false;
    tutorialFrames = std::move(frames);
    // A playback that is already running goes on with the new frames from their start.
    currentReplay = 0;
    decodedFrame = -1;
    isCapturing = false;
    return true;
}

void ReplayManager::Update() {
    if (!IsPlaying() || FrameCount() == 0) return;
    // The first update shows the starting frame without advancing. Its event is played here
    // because Advance plays only the frames after the current position.
    if (!std::exchange(firstPlaybackUpdate, false)) {
        Advance(Time::Delta() / Time::Step * replaySpeed);
    } else if (replaySpeed > 0) {
        PlayEvent(static_cast<int>(currentReplay));
    }
    // A listener or the target may have ended the playback. One that only paused it still gets the
    // reached position shown.
    if (!isReplay) return;
    ApplyCurrentFrame();
    OnTutorialScrub.Raise(CurrentReplay());
}

/// A listener of `OnReplayLooped` may end or pause the playback, so that is checked after each call.
void ReplayManager::Advance(double frames) {
    const int count = FrameCount();
    const double target = currentReplay + frames;
    // With 10 frames, position 8.5 and 3 frames to go, the target is 11.5. The loop plays event 9,
    // reports the loop at 10, plays events 0 and 1, and the position ends at 1.5.
    for (int passed = static_cast<int>(currentReplay) + 1; passed <= target && IsPlaying(); ++passed) {
        if (passed % count == 0) OnReplayLooped.Raise();
        if (IsPlaying()) PlayEvent(passed % count);
    }
    for (double behind = target; behind < 0 && IsPlaying(); behind += count) OnReplayLooped.Raise();
    // The sum before the second fmod makes a negative remainder positive: -0.5 of 10 frames
    // becomes 9.5. After a stop the position must stay at the 0 that UnPauseReplay set.
    if (isReplay) currentReplay = std::fmod(std::fmod(target, count) + count, count);
}

void ReplayManager::PlayEvent(int frame) {
    const ReplayMetadata& step = tutorialFrames.empty() ? captureBuffer->GetMetadata(frame) : tutorialFrames[frame];
    if (step.playerState != 0) replayTarget->PlayReplayEvent(step.playerState, step.playerStatePosition);
}

void ReplayManager::ApplyCurrentFrame() {
    const int last = FrameCount() - 1;
    const int index = std::clamp(static_cast<int>(currentReplay), 0, last);
    // Slow motion shows the same pair of frames in several updates, so they are decoded only when
    // the index changes.
    if (std::exchange(decodedFrame, index) != index) {
        const auto decode = [this](int frame, SavedReplay& destination) {
            if (tutorialFrames.empty()) return captureBuffer->Read(frame, destination);
            destination = tutorialFrames[frame];
        };
        decode(index, playbackFrame);
        // The last frame is paired with itself, so the end of the loop isn't blended into its
        // start. With 10 frames, position 9.5 shows frame 9 as it is.
        decode(std::min(index + 1, last), nextPlaybackFrame);
    }
    replayTarget->ApplyState(playbackFrame, nextPlaybackFrame, static_cast<float>(currentReplay - index));
}
