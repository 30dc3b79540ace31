/*
 * Records a walker whose position is its step number, so the shown position tells which frame, or
 * blend of two, the replay has reached. Watch records, starts the playback and shows the first
 * frame; Play then runs it at a given speed. With steps of 0.02 s, speed * seconds / 0.02 is the
 * number of frames traveled.
 */
#include "gymnast/replay/ReplayManager.h"

#include <gmock/gmock.h>

#include "core/Files.h"
#include "gymnast/replay/ReplaySpeedCurve.h"
#include "support/StoresTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Moves one unit along X in every step, and has an event in steps 3 and 4.
struct Walker : Component, IReplayTarget {
    int TransformCount() const override { return 1; }
    int BallCount() const override { return 0; }

    void CaptureState(SavedReplay& frame) override {
        frame.positions.back() = Vector3(steps, 0, 0);
        frame.playerState = steps == 3 || steps == 4 ? steps : 0;
        ++steps;
    }

    void ApplyState(const SavedReplay& from, const SavedReplay& to, float t) override {
        shownX = Math::Lerp(from.positions.back().x, to.positions.back().x, t);
    }

    void PlayReplayEvent(int playerState, const Vector3&) override { heard.push_back(playerState); }
    void SetReplayMode(bool) override {}

    int steps = 0;
    float shownX = -1;
    std::vector<int> heard;
};

constexpr int Looped = -1;

class ReplayManagerTest : public StoresTest {
protected:
    void Watch(double recordedSeconds) {
        engine.Advance(recordedSeconds);
        // Loops go into the same list as events, so one comparison checks their order.
        manager.OnReplayLooped.Subscribe([this] { walker.heard.push_back(Looped); });
        manager.WatchReplay();
        engine.Advance(0.02);
    }

    void Play(float speed, double seconds) {
        manager.replaySpeed = speed;
        engine.Simulate(seconds);
    }

    Walker& walker = SceneObject::Create("Walker").Add<Walker>();
    // Added to the walker's object, so walker has to be declared first.
    ReplayManager& manager = walker.Object().Add<ReplayManager>(10);
};

TEST_F(ReplayManagerTest, OnlyTheNewestStepsAreKept) {
    // 13 steps record 0 to 12, and the limit of 10 leaves 3 to 12.
    Watch(0.26);
    EXPECT_EQ(manager.FrameCount(), 10);
    EXPECT_EQ(walker.shownX, 3);
    Play(1, 0.18);
    EXPECT_NEAR(walker.shownX, 12, 1e-3);
}

TEST_F(ReplayManagerTest, ForwardPlaybackBlendsFramesAndSkipsNoEvent) {
    Watch(0.2);
    Play(0.5f, 0.02);
    EXPECT_NEAR(walker.shownX, 0.5, 1e-4);
    // From 0.5 this travels 13 frames to 13.5, and the loop of 10 frames makes that 3.5. The event
    // in frame 3 is therefore passed twice, the one in frame 4 once.
    Play(2, 0.13);
    EXPECT_THAT(walker.heard, ElementsAre(3, 4, Looped, 3));
    EXPECT_NEAR(walker.shownX, 3.5, 1e-3);
}

TEST_F(ReplayManagerTest, BackwardPlaybackLoopsInSilence) {
    Watch(0.2);
    // 7.5 frames back from 0 end at 10 - 7.5 = 2.5, past the events in frames 4 and 3 without a
    // sound.
    Play(-1, 0.15);
    EXPECT_THAT(walker.heard, ElementsAre(Looped));
    EXPECT_NEAR(manager.CurrentReplay(), 2.5, 1e-3);
}

TEST_F(ReplayManagerTest, AListenerMayEndThePlaybackAtTheLoop) {
    Watch(0.2);
    manager.OnReplayLooped.Subscribe([this] { manager.UnPauseReplay(); });
    // 15 frames would pass the events again after the loop, so ending the playback in the callback
    // must also stop the rest of the movement.
    Play(2, 0.15);
    EXPECT_THAT(walker.heard, ElementsAre(3, 4, Looped));
    EXPECT_EQ(manager.FrameCount(), 0);
}

TEST_F(ReplayManagerTest, ADemonstrationThatCannotBeShownCountsAsMissing) {
    const std::string seven = R"("positions":[{},{},{},{},{},{},{"x":5}],"rotations":[0,0,0,0,0,0,0])";
    // Refused are an empty list, broken text, rotations without positions, frames of unequal
    // length, and balls where the target has none. The usable text comes last, so that it is the
    // one watched below.
    const std::pair<std::string, bool> cases[] = {
        {"[]", false},
        {"[{", false},
        {R"([{"rotations":[{"w":1}]}])", false},
        {"[{" + seven + R"(},{"positions":[{}],"rotations":[0]}])", false},
        {"[{" + seven + R"(,"footBallPositions":[{}]}])", false},
        {"[{" + seven + "}]", true},
    };
    // Packaged files are named relative to the assets, so an absolute folder leads to the test's own.
    for (const auto& [text, usable] : cases) {
        Files::Write(folder / "Demo.vlm", text);
        EXPECT_EQ(manager.LoadTutorialReplay(stores->storage, "Demo", folder.Path()), usable) << text;
    }
    manager.WatchReplay();
    EXPECT_EQ(walker.shownX, 5);
}

TEST(ReplaySpeedCurveTest, SlowMotionHasMoreRoomThanFastForward) {
    // The sign is reversed, and up to 121.25 the speed fits a square: half of that offset gives
    // 0.5 * 0.5 = 0.25.
    const std::pair<float, float> cases[] = {{-242.5f, 2}, {-121.25f, 1}, {-60.625f, 0.25f}, {0, 0}, {242.5f, -2}};
    for (const auto& [offset, speed] : cases) EXPECT_FLOAT_EQ(ReplaySpeedCurve::FromSliderOffset(offset), speed);
}

}  // namespace
