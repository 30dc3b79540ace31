/*
 * Performs gymnastic moves on the built-in maps and on small levels made on the spot, and checks
 * that the physics lets them succeed. A test opens a map, waits for an angle or a time, sets the
 * body's shape or releases, and then looks at the catch, the landing, the turning or the heights.
 * The timings are tuned to the simulation, so a change in the physics can break a move without any
 * fault in the test. Some tests set watch to a check that runs while the simulation is stepped,
 * for what must hold throughout or happen at some moment on the way.
 */
#include <gmock/gmock.h>

#include "engine/objects/Time.h"
#include "gymnast/DesktopKeys.h"
#include "gymnast/apparatus/FootBall.h"
#include "scene/Spawner.h"
#include "support/LogCapture.h"
#include "support/PerformedGame.h"
#include "support/Thumbs.h"

namespace {

// Places in the palettes.
constexpr int FixedBar = 0;
constexpr int Trampoline = 3;
constexpr int Pool = 6;
// The same number as FixedBar without a clash, because this one is looked up among the environment
// parts and FixedBar among the bars.
constexpr int Ball = 0;
constexpr int Booster = 1;
constexpr int SpawnPoint = 84;

class MovesTest : public testing::Test, public PerformedGame {
protected:
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    // The count is kept across maps and restarts, so Regrab compares it with its value from before
    // the release.
    int Regrabs() { return game.State()["regrabs"]; }
    int Sticks() { return game.State()["sticks"]; }
    GrabState Held() const { return Gymnast().state.grabState; }
    bool Catches() {
        return StepUntil([] { return Gymnast().IsGrabbed(); }, 1.5f);
    }
    bool SticksTheLanding() {
        return StepUntil([] { return Gymnast().IsSticked(); }, 3);
    }

    // The shape is not undone afterwards; it stays until the next one is set.
    void Hold(float seconds, float sliderValue, float armValue = 0) {
        Shape(sliderValue, armValue);
        Step(seconds);
    }

    /// Lets go near the top of the first swing, that many steps after 88 degrees. The body stays clear of the bar.
    bool Regrab(int stepsLate) {
        Open("High Bar");
        const int before = Regrabs();
        SwingTo(0);
        Shape(0.35f);
        SwingTo(88);
        // With stepsLate at 7 the release comes 0.14 s after the body has passed 88 degrees.
        Step(stepsLate * Time::Step);
        TapRelease();
        bool hasHitTheBar = false;
        // Listening starts after the release, so contacts from the swing before it do not count.
        // The lifetime is declared after the flag and therefore ends first, before the flag that
        // the handler writes to is gone.
        const Lifetime flight;
        for (Rigidbody* part : Body().chain)
            part->collisionEntered.Subscribe(flight, [&](auto&) { hasHitTheBar = true; });
        Hold(0.5f, 0.3f, 1);
        Shape(0.3f);
        // Catches has to stand first, because it runs the flight on. The flag and the counter mean
        // something only once that is over.
        return Catches() && !hasHitTheBar && Regrabs() == before + 1;
    }

    bool Dismount() {
        Open("High Bar");
        SwingTo(62);
        TapRelease();
        Shape(0.25f);
        return SticksTheLanding();
    }

    LogCapture log;
};

TEST_F(MovesTest, PumpingSwingsGiantsOnEveryBarFromEitherSide) {
    const std::pair<std::string, GrabState> maps[] = {{"High Bar", GrabState::HighBar},
                                                      {"Uneven Bars", GrabState::UnevenHighBar},
                                                      {"Parallel Bars", GrabState::ParallelBars},
                                                      {"Rings", GrabState::Rings}};
    for (const auto& [map, held] : maps) {
        for (const bool isLeft : {true, false}) {
            Open(map);
            // The buttons of the starting bar come first. They float over the bar, so the camera has to settle.
            Performer::Run("tap Spawn");
            Step(1);
            Performer::Run(isLeft ? "tap SpawnLeft" : "tap SpawnRight");
            Step(0.1f);
            Performer::Run("tap hud.done");
            Pump(9, 0.5f);
            // Giants from the right turn the negative way, so the sign is flipped: -1500 degrees
            // become 1500, which is more than the 1440 of four full turns.
            EXPECT_GT(Turned() * (isLeft ? 1 : -1), 4 * 360) << map << (isLeft ? " from the left" : " from the right");
            EXPECT_EQ(Held(), held) << map;
        }
    }
}

TEST_F(MovesTest, WithoutPumpingTheSwingDiesDown) {
    for (const bool isFixed : {false, true}) {
        isFixed ? Open(LevelData{.BarTransforms = {{FixedBar, 0, 5, 0}}}) : Open("High Bar");
        watch = [this] { ASSERT_LT(Turned(), 450) << "no giant comes for free"; };
        Step(20);
        // The limit is meant for these 20 seconds only and must not judge the opening of the next
        // map.
        watch = nullptr;
        EXPECT_EQ(Held(), isFixed ? GrabState::Bar : GrabState::HighBar);
    }
}

TEST_F(MovesTest, TheReleaseForARegrabMayBeMistimedBy150Milliseconds) {
    int longestRun = 0;
    for (int late = 0, run = 0; late < 25; ++late) {
        // A failure sets the run back to 0, so only neighbouring release steps add up. Eight in a
        // row make 0.16 s and are enough; seven make 0.14 s and are not.
        run = Regrab(late) ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    RecordProperty("milliseconds", longestRun * 20);
    EXPECT_GE(longestRun * Time::Step, 0.15f);
}

TEST_F(MovesTest, ARegrabAndAStuckDismountAreStillCountedAfterARestartOfTheGame) {
    ASSERT_TRUE(Regrab(7));
    ASSERT_TRUE(Dismount());
    const Vector3 feet = Body().feet.Position();
    Step(3);
    // The comparison is exact: once the landing is stuck, the feet may not creep at all in three
    // seconds.
    EXPECT_EQ(Body().feet.Position(), feet);
    EXPECT_GT(Body().torso.Up().y, 0.9f) << "and the gymnast stands";

    game.Relaunch();
    EXPECT_EQ(Regrabs(), 1);
    EXPECT_EQ(Sticks(), 1);
}

TEST_F(MovesTest, AHalfTwistEndsBackInThePlaneFacingTheOtherWay) {
    Open("High Bar");
    SwingTo(80);
    Shape(0.25f);
    HoldRelease(true);
    Step(0.26f);
    // Below 0.5 the chest points more than 60 degrees away from both the old and the new facing.
    EXPECT_LT(std::abs(Body().torso.Forward().z), 0.5f) << "side on";
    Step(0.1f);
    HoldRelease(false);
    Step(0.4f);
    for (const Rigidbody* part : Body().chain) {
        // A z of -0.999 allows less than 3 degrees off the opposite facing, and every part of the
        // chain has to meet it.
        EXPECT_LT(part->Forward().z, -0.999f) << part->Object().name;
        EXPECT_NEAR(part->Position().z, 0, 0.01f);
    }
}

TEST_F(MovesTest, LockedShouldersHoldAHandstandOnTheBarAndOnTheGround) {
    for (const bool isOnBar : {true, false}) {
        Open("High Bar");
        SwingTo(isOnBar ? 0 : 126);
        isOnBar ? Pump(0.5f) : TapRelease();
        Shape(isOnBar ? 0 : 0.2f);
        LockShoulders();
        Step(3);

        // The wait is supposed to run out. Up stays below -0.8, so for five seconds the torso
        // leans at most about 37 degrees from upside down.
        EXPECT_FALSE(StepUntil([] { return Body().torso.Up().y > -0.8f; }, 5));
        EXPECT_NEAR(Body().hand.Position().y, isOnBar ? 3.8f : 0.35f, 0.1f);

        // No step follows, so letting go has to clear the lock at once.
        LiftAll();
        EXPECT_FALSE(Gymnast().state.hadGroundHandstandLocked);
    }
}

TEST_F(MovesTest, AReleaseOnTheBackswingCatchesTheLowerUnevenBar) {
    Open("Uneven Bars");
    SwingTo(0);
    // The swing first has to pass 0 and then reach -22 while moving the other way, which makes it
    // the backswing.
    SwingTo(-22, -1);
    TapRelease();
    Shape(0.4f);
    ASSERT_TRUE(Catches());
    EXPECT_EQ(Held(), GrabState::UnevenLowBar);
    EXPECT_EQ(Regrabs(), 1);
}

TEST_F(MovesTest, AVaultGoesFromTheBoardOverTheHandsToAStuckLanding) {
    Open("Vault");
    bool pushedOffTheTable = false;
    watch = [&] {
        // All three conditions must hold in the same step: the hand over the table, the hand low,
        // and the torso high above it. The flag then stays set for the rest of the vault.
        const Vector3 hand = Body().hand.Position();
        pushedOffTheTable |= std::abs(hand.x) < 0.85f && hand.y < 1.9f && Body().torso.Position().y > 2.4f;
    };
    Step(1.6f);
    Hold(0.3f, 1);
    Shape(0);
    EXPECT_TRUE(SticksTheLanding());
    EXPECT_TRUE(pushedOffTheTable);
    EXPECT_LT(Turned(), -720);
}

TEST_F(MovesTest, OnTheBeamTheGymnastCanStandAndStickASomersault) {
    Open("Beam");
    Step(0.92f);
    EXPECT_GT(Body().torso.Up().y, 0.95f);
    Hold(0.32f, 0.54f);
    Hold(0.26f, 0);
    Hold(0.46f, 1);
    Shape(0.32f);
    ASSERT_TRUE(SticksTheLanding());
    EXPECT_GT(Turned(), 300);
    // The height tells a landing on the beam from one on the floor.
    EXPECT_NEAR(Body().feet.Position().y, 1.8f, 0.05f);
}

TEST_F(MovesTest, TheTumblingTrackThrowsSomersaultsEitherWay) {
    Open("Tumbling");
    Step(2.3f);
    // Without any input the track turns the gymnast the negative way. In the second run the shape
    // alone makes the difference, and the turn is positive.
    EXPECT_LT(Turned(), -360);
    EXPECT_GT(Body().torso.Position().y, 2.2f) << "and up again";

    Open("Tumbling");
    Shape(0.25f);
    ASSERT_TRUE(SticksTheLanding());
    EXPECT_GT(Turned(), 300);
}

TEST_F(MovesTest, OnThePommelHorseKeysAloneTravelToTheEnd) {
    Open("Pommel Horse");
    ASSERT_TRUE(Gymnast().IsPommel());
    // Only the right key of each thumb is pressed, and no touch is used.
    for (const auto& thumb : {DesktopKeys::LeftThumb, DesktopKeys::RightThumb}) Thumbs::SetKey(thumb.right, true);
    EXPECT_TRUE(StepUntil([] { return Body().torso.Position().x > 1.7f; }));

    for (const auto& thumb : {DesktopKeys::LeftThumb, DesktopKeys::RightThumb}) Thumbs::SetKey(thumb.right, false);
    ASSERT_TRUE(StepUntil([] { return !Gymnast().IsPommel(); }));
    watch = [] { ASSERT_LT(Body().torso.Position().y, 4) << "the dismount throws nobody"; };
    Step(2);
}

TEST_F(MovesTest, ATrampolineBouncesAndWaterFloats) {
    const auto dropOnto = [this](int ground) {
        // A row begins with the place in the palette, followed by x, y and z, so the gymnast
        // starts at a height of 4.
        Open(LevelData{.GroundTransforms = {{ground}}, .EnvironmentTransforms = {{SpawnPoint, 1, 4, 0, 0, 0, 17}}});
    };
    dropOnto(Trampoline);
    ASSERT_TRUE(StepUntil([] { return Body().torso.Velocity().y > 5; }, 2));
    // Higher than the spawn point, so the bounce gives back more than the drop alone.
    EXPECT_TRUE(StepUntil([] { return Body().torso.Position().y > 5; }, 2));

    dropOnto(Pool);
    Step(10);
    EXPECT_NEAR(Body().torso.Position().y, 2.8f, 0.4f);
}

TEST_F(MovesTest, ABoosterShootsTheGymnastIntoABallThatComesBack) {
    Open(LevelData{.EnvironmentTransforms = {{SpawnPoint, 1, 0.5f, 0}, {Booster, 0, 1.9f, 0}, {Ball, 3, 1.5f, 0}}});
    const SceneObject& ball = World::Current().FindFirst<FootBall>()->Object();
    Step(0.04f);
    EXPECT_EQ(Body().torso.Velocity(), Vector3(10, 0, 0));

    ASSERT_TRUE(StepUntil([&] { return ball.Position().y < 1; }, 2));
    Step(8);
    // The ball must still be away after eight seconds, or the exact return checked next would
    // prove nothing.
    EXPECT_NE(ball.Position(), Vector3(3, 1.5f, 0));
    EXPECT_TRUE(StepUntil([&] { return ball.Position() == Vector3(3, 1.5f, 0); }, 12));
}

}  // namespace
