#pragma once

#include "gymnast/replay/SavedReplay.h"

/// What a replay records and plays back.
class IReplayTarget {
public:
    /// The objects that are recorded after the six bodies.
    virtual int TransformCount() const = 0;
    virtual int BallCount() const = 0;

    /// The frame's arrays already have their sizes. An event is reported in exactly one frame.
    virtual void CaptureState(SavedReplay& frame) = 0;
    /// Shows the state that lies `lerpValue` of the way from one frame to the next.
    virtual void ApplyState(const SavedReplay& frame1, const SavedReplay& frame2, float lerpValue) = 0;
    virtual void PlayReplayEvent(int playerState, const Vector3& position) = 0;
    /// Leaving a replay restarts the run, which may destroy the target.
    virtual void SetReplayMode(bool isReplaying) = 0;

protected:
    ~IReplayTarget() = default;
};
