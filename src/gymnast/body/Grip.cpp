/*
 * Takes hold of bars and rings and lets go of them, keeping the physics, the shared state and the
 * regrab count in step. Catch counts the grab, sorts the apparatus into a GrabState and hangs the
 * chain from it; LetGo frees the body and stamps the release. That stamp then times both Rearm and
 * the flight that RegrabCounter judges.
 */
#include "gymnast/body/Grip.h"

#include "gymnast/Elapsed.h"
#include "gymnast/GameSceneController.h"
#include "gymnast/apparatus/BendingBar.h"
#include "gymnast/apparatus/Rings.h"
#include "gymnast/body/SwingPlane.h"

namespace {

constexpr double REGRAB_DELAY_TIME = 0.3;

// A catch counts after a flight at least this far or this long, and not as the fourth within the window.
constexpr float CountedDistance = 2;
constexpr double CountedFlightSeconds = 0.6;
constexpr double FarmingWindowSeconds = 3;

// Apparatus is named by its place in the palette.
constexpr std::string_view UnevenBarsName = "2";
constexpr std::string_view ParallelBarsName = "7";

// A bar without a parent, or a rigid one outside the parallel bars, is a plain Bar. Only the
// uneven bars look at sibling order, where the first child is the high one.
GrabState Classify(const SceneObject& bar) {
    const SceneObject* apparatus = bar.Parent();
    if (!apparatus) return GrabState::Bar;
    if (apparatus->tag == Tags::Rings) return GrabState::Rings;
    if (!BendingBar::IsBending(bar)) {
        return apparatus->name == ParallelBarsName ? GrabState::ParallelBars : GrabState::Bar;
    }
    if (apparatus->name != UnevenBarsName) return GrabState::HighBar;
    return bar.SiblingIndex() == 0 ? GrabState::UnevenHighBar : GrabState::UnevenLowBar;
}

Rings* RingsOf(const SceneObject* object) {
    return object ? object->Get<Rings>() : nullptr;
}

}  // namespace

bool RegrabCounter::Note(std::optional<float> distance, double secondsSinceRelease) {
    // Without an earlier apparatus there is no distance, so such a catch does not count. A flight
    // of 1.5 counts after 0.7 seconds but not after 0.5.
    const bool hasFlown = distance && (*distance > CountedDistance || secondsSinceRelease > CountedFlightSeconds);
    // Judged before the shift drops the oldest entry. With catches at 10, 11 and 12, one at 12.5
    // fails, being 2.5 seconds after the first, while one at 13.5 can pass. Catches that do not
    // count are noted too.
    const bool counts = hasFlown && IsNotFarmingRegrab();
    std::shift_left(regrabsTimestamps.begin(), regrabsTimestamps.end(), 1);
    regrabsTimestamps.back() = Time::Game();
    return counts;
}

bool RegrabCounter::IsNotFarmingRegrab() const {
    return !regrabsTimestamps.front() || SecondsSince(*regrabsTimestamps.front()) > FarmingWindowSeconds;
}

void Grip::Rearm() {
    if (state.hasLeftInput || state.IsGrabbed()) return;
    state.canGrab |= SecondsSince(state.lastRegrabedTime) > REGRAB_DELAY_TIME;
}

bool Grip::IsInReach(const SceneObject& candidate) const {
    return candidate.tag == Tags::Bar &&
           glm::distance(candidate.Position(), body.hand.Position()) < BodyDefinition::Get().barCatchRadius;
}

void Grip::Catch(SceneObject& bar, bool canControl) {
    state.canGrab = false;
    body.hand.SetKinematic(true);
    // Comes before the hand is moved, since the flight distance is measured from where the hand is
    // now to the previous bar.
    Count(bar, canControl);

    state.grabState = Classify(bar);
    state.caughtBarBending = -1;
    if (state.HasBendingBar()) HoldBendingBar(bar);
    if (state.grabState == GrabState::Rings) HoldRings(bar);

    const bool moves = state.HasBendingBar() || state.grabState == GrabState::Rings;
    if (moves) SwingPlane::AlignArmToGrabPlane(body);
    body.hand.SetPose(bar.Position(), body.arm.Rotation());
    // An apparatus that does not move, or has no body, leaves the arm swinging from the kinematic
    // hand.
    Rigidbody* barBody = moves ? bar.Get<Rigidbody>() : nullptr;
    // The hinge must be on its new pivot before the chain is fitted, or the gap would be measured
    // to the old one.
    body.PivotWristOn(barBody ? *barBody : body.hand);
    body.FitChainTo(body.hand);
}

void Grip::Count(SceneObject& bar, bool canControl) {
    std::optional<float> distance;
    if (state.lastBarTransform) distance = glm::distance(body.hand.Position(), state.lastBarTransform->Position());
    const bool isAddingRegrab = counter.Note(distance, SecondsSince(state.lastRegrabedTime));

    state.lastBarTransform = bar;
    if (isAddingRegrab && canControl) {
        state.playerState = PlayerState::Regrab;
        state.statePosition = bar.Position();
    }
    if (auto* spawner = GameSceneController::current) spawner->AddRegrab(isAddingRegrab, bar.Position());
}

void Grip::HoldBendingBar(SceneObject& bar) {
    if (const auto* spawner = GameSceneController::current) state.caughtBarBending = spawner->IndexOfBar(bar);
    Rigidbody* barBody = bar.Get<Rigidbody>();
    if (barBody && barBody->GetConstraints() != Constraints::FreezeAll) barBody->SetKinematic(false);
    state.lastBarBendPosition = BendingBar::ShowRestPosition(bar);
}

void Grip::HoldRings(SceneObject& rings) {
    if (Rings* behavior = RingsOf(&rings)) behavior->OnCatched();
}

void Grip::LetGo() {
    state.armValue = 0;
    state.canGrab = false;
    body.hand.SetKinematic(false);
    if (std::exchange(state.isSticked, false)) body.feet.SetKinematic(false);
    if (!state.twistEnabled) body.SetBodyConstraints(Constraints::None);
    if (state.IsGrabbed()) ReleaseBar();
}

void Grip::ReleaseBar() {
    if (Rings* rings = RingsOf(state.lastBarTransform)) rings->OnReleased();
    body.RestWrist();
    // Set at the release, so the intervals count from letting go. lastBarTransform stays in place
    // for the next Count and for RespawnRings.
    state.lastRegrabedTime = Time::Game();
    state.grabState = GrabState::None;
}

void Grip::RespawnRings(SceneObject* spawnBar) const {
    for (Rings* rings : {RingsOf(state.lastBarTransform), RingsOf(spawnBar)}) {
        if (rings) rings->Respawn();
    }
}
