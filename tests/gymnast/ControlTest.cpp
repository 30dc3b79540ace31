/*
 * Feeds fingers, pointer and keys to a spawned gymnast and checks what the hands make of them:
 * slider, arm, straddle, locked shoulders, letting go and twisting. Input takes effect when the
 * engine steps, so a step comes between a change and the reading of its result. The last test
 * needs no gymnast and passes a state straight to the functions that give the joint angles.
 */
#include "gymnast/DesktopKeys.h"
#include "gymnast/GymnastTest.h"
#include "gymnast/body/JointTargets.h"

using namespace Thumbs;

namespace {

class ControlTest : public GymnastTest {
protected:
    void TapThenHold(float secondsBetweenPresses) {
        HoldShape(0);
        Step();
        Lift(Shape);
        // The step that showed the first press counts too, so the second press comes exactly
        // secondsBetweenPresses after the first.
        Step(secondsBetweenPresses - Time::Step);
        HoldShape(0);
        Step();
    }
};

TEST_F(ControlTest, TheFirstFingerInTheRightHalfShapesTheBody) {
    SpawnWeightless();
    struct Case {
        Vector2 place;
        float slider, arm;
    };
    // The slider runs from 0 at y 0.95 to 1 at y 0.05: (0.95 - 0.5) / 0.9 = 0.5. The arm is at 0
    // for x 0.8, halfway after only 0.0625 to the left, and at 1 by x 0.5.
    for (const Case& c : {Case{{0.8f, 0.95f}, 0, 0}, {{0.7375f, 0.5f}, 0.5f, 0.5f}, {{0.5f, 0.05f}, 1, 1}}) {
        Put(Shape, c.place);
        // A later finger in the same half must not take over.
        Put(9, {0.9f, 0.7f});
        Step();
        EXPECT_NEAR(hands->SliderValue(), c.slider, 1e-4f);
        EXPECT_NEAR(hands->ArmValue(), c.arm, 1e-4f);
    }
    SetKey(DesktopKeys::LockShoulders, true);
    Step(2 * Time::Step);
    EXPECT_FLOAT_EQ(hands->ArmValue(), 1.5f) << "locked shoulders reach further in flight";
}

TEST_F(ControlTest, ADoubleTapLocksTheShouldersUntilThatFingerLifts) {
    SpawnOnBar();
    TapThenHold(0.36f);
    EXPECT_FALSE(hands->IsLockingShoulders());
    Lift(Shape);
    Step(1);

    TapThenHold(0.24f);
    // Another finger that comes and goes must not unlock the shoulders; only lifting Shape does.
    HoldStraddle();
    Step();
    Lift(Thumbs::Straddle);
    Step();
    EXPECT_TRUE(hands->IsLockingShoulders());
    EXPECT_TRUE(hands->IsStraddle()) << "a finger straddles even in the frame in which it lifts";

    Lift(Shape);
    Step();
    EXPECT_FALSE(hands->IsLockingShoulders());
    EXPECT_FALSE(hands->IsStraddle());
}

TEST_F(ControlTest, APressLetsGoAtOnceButTwistsOnlyWhenHeldOrInFlight) {
    const std::function<void(bool)> presses[] = {[](bool isDown) { isDown ? HoldRelease() : Lift(Release); },
                                                 [](bool isDown) { SetKey(DesktopKeys::Release, isDown); }};
    for (const auto& press : presses) {
        SpawnOnBar();
        ASSERT_TRUE(hands->IsGrabbed());
        press(true);
        // The bar is let go within 0.08 s, but a twist needs a longer press and has begun by 0.14
        // s. In flight, the next press twists within one step.
        Step(0.08f);
        EXPECT_FALSE(hands->IsGrabbed());
        EXPECT_FALSE(State().twistEnabled);
        Step(0.06f);
        EXPECT_TRUE(State().twistEnabled);

        press(false);
        Step();
        EXPECT_FALSE(State().twistEnabled);
        press(true);
        Step();
        EXPECT_TRUE(State().twistEnabled);
        press(false);
        Step();
    }
}

TEST_F(ControlTest, AFingerThatCameDownWithoutControlActsOnlyAfterLifting) {
    isControlAllowed = false;
    SpawnOnBar();
    HoldRelease();
    HoldShape(1);
    Step(0.1f);
    EXPECT_EQ(hands->SliderValue(), 0);

    isControlAllowed = true;
    // Control returns with both fingers still down. Shape is followed at once, but Release has to
    // lift and press again, or the gymnast would drop off the bar at this moment.
    Step(0.1f);
    EXPECT_TRUE(hands->IsGrabbed());
    EXPECT_FLOAT_EQ(hands->SliderValue(), 1);

    Lift(Release);
    Step();
    HoldRelease();
    Step();
    EXPECT_FALSE(hands->IsGrabbed());
}

TEST_F(ControlTest, PointerAndKeysDoWhatFingersDo) {
    SpawnOnBar();
    MovePointer(Performer::PlaceFor(0.25f, 1));
    SetKey(DesktopKeys::Straddle, true);
    Step(0.24f);
    EXPECT_NEAR(hands->SliderValue(), 0.25f, 1e-4f);
    EXPECT_EQ(hands->StraddleValue(), 1);

    SetKey(DesktopKeys::Twist, true);
    SetKey(DesktopKeys::Restart, true);
    // The twist key lets go and twists in a single step, without the wait of Release. Restart acts
    // when its key comes up, not while it is down.
    Step();
    EXPECT_FALSE(hands->IsGrabbed());
    EXPECT_TRUE(State().twistEnabled);
    EXPECT_EQ(restarts, 0);

    SetKey(DesktopKeys::Restart, false);
    Step();
    EXPECT_EQ(restarts, 1);
}

TEST(JointTargetsTest, TheControlsAskForTheseAngles) {
    constexpr auto Held = GrabState::Bar;
    struct Case {
        const char* name;
        GymnastState state;
        float shoulder, hip, knee;
    };
    // Fields left out keep their defaults, which here means in flight, legs together and not
    // stuck. In the case of 85 at most, 120 + 85 = 205 is expected as -155, the same angle within
    // half a turn.
    const Case cases[] = {
        {"hanging", {.armAngleValue = -90, .grabState = Held}, -90, -10, 0},
        {"closing the shoulders", {.sliderValue = 0.3f, .grabState = Held}, -45, 0, 0},
        {"pike on the bar", {.sliderValue = 0.6f, .grabState = Held}, 0, 155, 0},
        {"arms led round by 85 at most", {.armValue = 1, .armAngleValue = 120, .grabState = Held}, 205 - 360, -10, 0},
        {"locked arms",
         {.armValue = 1, .isLockingShoulders = true, .armAngleValue = 120, .grabState = Held},
         160,
         -10,
         0},
        {"half pike in flight", {.sliderValue = 0.5f}, 55, 93, 0},
        {"open pike in flight", {.sliderValue = 0.6f, .armValue = 0.5f}, 40, 77.5f, 0},
        {"layout", {.armValue = 1}, 80, -30, 0},
        {"tuck", {.sliderValue = 1}, 40, 145, -130},
        {"straddled tuck", {.sliderValue = 1, .straddleValue = 1}, 40, 145, 0},
        {"squat after a landing", {.sliderValue = 1, .isSticked = true}, 40, 120, -120},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(JointTargets::Shoulder(c.state), c.shoulder, 0.01f) << c.name;
        EXPECT_NEAR(JointTargets::Hip(c.state), c.hip, 0.01f) << c.name;
        EXPECT_NEAR(JointTargets::Knee(c.state), c.knee, 0.01f) << c.name;
    }
}

}  // namespace
