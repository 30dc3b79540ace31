/*
 * Moves the gymnast, the props and the bars between the scene and replay frames. CaptureState
 * copies poses and flags out of the live objects, and ApplyState writes a blend of two frames back
 * into the same objects. SetReplayMode brackets the playback: entering suspends the bodies, so
 * that the simulation doesn't work against the written poses, and leaving restores them before the
 * run restarts. Capture and display both walk the slots of Recorded, so that order is part of the
 * frame format.
 */
#include "gymnast/replay/GymnastReplay.h"

#include "gymnast/GameSceneController.h"
#include "gymnast/Hands.h"
#include "gymnast/apparatus/BendingBar.h"
#include "gymnast/replay/ReplayManager.h"

namespace {

constexpr int PoseCount = SavedReplay::BodyCount + BoneCount;

std::span<const Ref<Rigidbody>> Props() {
    const auto* spawner = GameSceneController::current;
    return spawner ? spawner->FootBalls() : std::span<const Ref<Rigidbody>>();
}

std::span<const Ref<SceneObject>> Bars() {
    const auto* spawner = GameSceneController::current;
    return spawner ? spawner->Bars() : std::span<const Ref<SceneObject>>();
}

Vector3 Blend(const Vector3& from, const Vector3& to, float t) {
    return Math::Lerp(from, to, t);
}

}  // namespace

GymnastReplay& GymnastReplay::AddTo(Hands& hands) {
    auto& replay = hands.Object().Add<GymnastReplay>(hands);
    // The manager looks for its target on this object in Awake, so the replay must have been added
    // before it.
    replay.replayManager = hands.Object().Add<ReplayManager>();
    return replay;
}

int GymnastReplay::TransformCount() const {
    return BoneCount;
}

int GymnastReplay::BallCount() const {
    return static_cast<int>(Props().size());
}

// Slots 0 to 5 lead into the body chain and the rest into characterTransforms: slot 6 is its entry
// 0, slot 10 its entry 4. The slot isn't checked, so callers must stay below PoseCount.
SceneObject& GymnastReplay::Recorded(int slot) const {
    return slot < SavedReplay::BodyCount ? hands.body.chain[slot]->Object()
                                         : *hands.characterTransforms[slot - SavedReplay::BodyCount];
}

void GymnastReplay::CaptureState(SavedReplay& frame) {
    for (int slot = 0; slot < PoseCount; ++slot) {
        frame.positions[slot] = Recorded(slot).Position();
        frame.rotations[slot] = Recorded(slot).Rotation();
    }
    // The manager compares the arrays' size with BallCount just before each capture, which keeps i
    // within them.
    for (size_t i = 0; const Ref<Rigidbody>& prop : Props()) {
        frame.footBallPositions[i] = prop->Position();
        frame.footBallRotations[i++] = prop->Rotation();
    }

    GymnastState& state = hands.state;
    frame.isLockingShoulders = state.isLockingShoulders;
    frame.isSticked = state.isSticked;
    frame.isStraddle = state.isStraddle;
    frame.isHandstand = state.isHandstand;
    frame.barIndex = state.caughtBarBending;
    frame.barPosition = state.HasBendingBar() ? state.lastBarTransform->Position() : state.lastBarBendPosition;
    frame.playerState = static_cast<int>(state.playerState);
    frame.playerStatePosition = state.statePosition;
    // This has to follow the two copies above. Cleared earlier the event would be lost, and left
    // standing it would be recorded again in the next step.
    state.ClearReplayEvent();
    if (const auto* spawner = GameSceneController::current) frame.CaptureTouches(spawner->CurrentTouches());
}

void GymnastReplay::ApplyState(const SavedReplay& frame1, const SavedReplay& frame2, float t) {
    GymnastState& state = hands.state;
    // Flags can't be blended, so those of the earlier frame hold until the next one is reached.
    state.isLockingShoulders = frame1.isLockingShoulders;
    state.isSticked = frame1.isSticked;
    state.isStraddle = frame1.isStraddle;
    state.isHandstand = frame1.isHandstand;

    for (int slot = 0; slot < PoseCount; ++slot) {
        Recorded(slot).SetPose(Blend(frame1.positions[slot], frame2.positions[slot], t),
                               Math::Lerp(frame1.rotations[slot], frame2.rotations[slot], t));
    }
    // A demonstration may hold another number of balls than the scene. With 3 props and 2 recorded
    // balls, the first 2 move and the third stays.
    const size_t props = std::min({Props().size(), frame1.footBallPositions.size(), frame2.footBallPositions.size()});
    for (size_t i = 0; i < props; ++i) {
        Props()[i]->Object().SetPose(Blend(frame1.footBallPositions[i], frame2.footBallPositions[i], t),
                                     Math::Lerp(frame1.footBallRotations[i], frame2.footBallRotations[i], t));
    }
    // Both frames must name the same bar, because a blend between two bars would drag one towards
    // the other. For the pair 0 and 1 neither bar is moved.
    if (frame1.barIndex >= 0 && frame1.barIndex == frame2.barIndex && frame1.barIndex < std::ssize(Bars())) {
        SceneObject& bar = *Bars()[frame1.barIndex];
        // A demonstration also bends bars that this gymnast has never caught.
        BendingBar::ShowRestPosition(bar);
        bar.SetPosition(Blend(frame1.barPosition, frame2.barPosition, t));
    }
}

void GymnastReplay::PlayReplayEvent(int playerState, const Vector3& position) {
    if (auto* spawner = GameSceneController::current)
        spawner->ReplaySound(static_cast<PlayerState>(playerState), position);
}

void GymnastReplay::SetReplayMode(bool isReplaying) {
    auto* spawner = GameSceneController::current;
    hands.state.isReplay = isReplaying;
    if (spawner) spawner->SetCameraIsReplay(isReplaying);
    if (isReplaying) return SuspendBodies();

    hands.state.ClearReplayEvent();
    // The bodies get their own state back before the restart. As that may destroy this object, no
    // member is used after it.
    replayPhysics.Restore();
    if (spawner) spawner->Restart();
}

void GymnastReplay::SuspendBodies() {
    for (Rigidbody* body : hands.body.chain) replayPhysics.Suspend(body);
    for (const Ref<Rigidbody>& prop : Props()) replayPhysics.Suspend(prop);
    for (const Ref<SceneObject>& bar : Bars()) {
        // Suspending comes first, so the saved pose is the one from before the reset to rest.
        replayPhysics.Suspend(bar->Get<Rigidbody>());
        if (BendingBar::IsBending(*bar)) BendingBar::ResetToRest(*bar);
    }
    hands.state.caughtBarBending = -1;
}

bool GymnastReplay::LoadReplay(LocalDataProvider& storage, const std::string& replayName, SceneObject* spawnBar) {
    // The bar is changed only once the frames are loaded, so a failed load leaves the gymnast's
    // state alone.
    if (!replayManager->LoadTutorialReplay(storage, replayName)) return false;
    if (spawnBar) hands.state.lastBarTransform = spawnBar;
    replayManager->WatchReplay();
    return true;
}
