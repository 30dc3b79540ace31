#pragma once

#include "engine/objects/Component.h"
#include "gymnast/replay/IReplayTarget.h"
#include "gymnast/replay/ReplayPhysics.h"

class Hands;
class LocalDataProvider;
class ReplayManager;

/// The gymnast as a replay sees it: its six bodies and its bones, with the props and the bar that it bends.
class GymnastReplay final : public Component, public IReplayTarget {
public:
    /// Makes the gymnast replayable.
    static GymnastReplay& AddTo(Hands& hands);

    explicit GymnastReplay(Hands& hands) : hands(hands) {}

    ReplayManager& Manager() const { return *replayManager; }

    /// Starts a lesson's demonstration. False when there is none to show.
    bool LoadReplay(LocalDataProvider& storage, const std::string& replayName, SceneObject* spawnBar);

    int TransformCount() const override;
    int BallCount() const override;
    void CaptureState(SavedReplay& frame) override;
    void ApplyState(const SavedReplay& frame1, const SavedReplay& frame2, float lerpValue) override;
    void PlayReplayEvent(int playerState, const Vector3& position) override;
    void SetReplayMode(bool isReplaying) override;

private:
    void OnDisable() override { replayPhysics.Restore(); }

    /// The object of a frame's pose: the bodies, then the bones.
    SceneObject& Recorded(int slot) const;
    void SuspendBodies();

    Hands& hands;
    Ref<ReplayManager> replayManager;
    ReplayPhysics replayPhysics;
};
