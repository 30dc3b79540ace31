/*
 * Covers the horse in two layers. The shape tests call the geometry without a gymnast: where a
 * hand may grip, how far apart two hands must be and how far steering can move one. The mounted
 * tests place a horse, spawn the gymnast just above it and let circles, flairs, handstands,
 * russians and dismounts run in the engine, measuring the turn of the head and the height of the
 * legs.
 */
#include "gymnast/GymnastTest.h"
#include "gymnast/pommel/Mushroom.h"

using namespace Thumbs;

namespace {

constexpr float Gap = 0.2f;
constexpr float Exact = 1e-4f;
const Vector3 Origin;

TEST(PommelShapeTest, AHandFindsTheNearestGrip) {
    const Pommel horse(Origin);
    // On the handles, at x -0.5 and 0.5, grips snap along z: 0.15 goes to 0 and -0.2 to -0.3.
    // Elsewhere a hand goes to the edge of the leather at z 0.45 or -0.45, or to its end at x -2.
    // The first and third targets lie midway between two grips, and the result fixes which one
    // wins.
    const std::pair<Vector3, Vector3> cases[] = {
        {{0, 0.6f, 0.15f}, {-0.5f, 0.3f, 0}}, {{0.4f, 0.3f, -0.2f}, {0.5f, 0.3f, -0.3f}},
        {{1.2f, 0, 0}, {1.2f, 0, 0.45f}},     {{0.6f, -0.2f, -0.9f}, {0.75f, 0, -0.45f}},
        {{-2.4f, 0.1f, 0.2f}, {-2, 0, 0.2f}},
    };
    for (const auto& [target, grip] : cases) {
        EXPECT_THAT(horse.GetClosestVector(target, std::nullopt, false, Gap), IsNear(grip, Exact));
    }
}

TEST(PommelShapeTest, HandsAreKeptApartOnWhicheverSideHasRoom) {
    const Pommel horse(Origin);
    EXPECT_THAT(horse.EnforceSeparation({0.5f, 0.3f, 0.3f}, {0.5f, 0.3f, 0.3f}, Gap),
                IsNear(Vector3(0.5f, 0.3f, 0.1f), Exact));
    // The hand already lies on the positive side of the other, but 0.2 + 0.2 = 0.4 would be off
    // the handle, which ends at 0.3. So it goes to the other side, 0.2 - 0.2 = 0.
    EXPECT_THAT(horse.EnforceSeparation({0.5f, 0.3f, 0.25f}, {0.5f, 0.3f, 0.2f}, Gap),
                IsNear(Vector3(0.5f, 0.3f, 0), Exact));
    EXPECT_THAT(horse.EnforceSeparation({1.1f, 0, 0.45f}, {1, 0, 0.45f}, Gap), IsNear(Vector3(1.2f, 0, 0.45f), Exact));

    // On the round rim the gap is measured along the arc: 0.4 rad * radius 0.5 = 0.2.
    const Vector3 onRim = Mushroom(Origin).EnforceSeparation({0.9f, 0, 0}, {0.45f, 0, 0}, Gap);
    EXPECT_THAT(onRim, IsNear(Vector3(0.5f * std::cos(0.4f), 0, 0.5f * std::sin(0.4f)), Exact));
}

TEST(PommelShapeTest, ARussianOnAHandleStaysOnThatHandle) {
    const HandTravel travel{{0.5f, 0.3f, 0.3f}, {0.5f, 0.3f, 0}, Axis::Forward, true, -1, Gap};
    const IPommel::SweptGrip landing = Pommel(Origin).GetSweptGripTarget(travel, 180, 180);
    // Half a turn about the hand at z 0 carries the other one from 0.3 to -0.3.
    EXPECT_THAT(landing.position, IsNear(Vector3(0.5f, 0.3f, -0.3f), Exact));
    EXPECT_NEAR(landing.sweep, -180, 0.01f);
}

TEST(PommelShapeTest, SteeringIsLimitedInTurnAndInReach) {
    Pommel horse(Origin);
    const auto steer = [&](Vector3 hand, Vector2 drag) {
        horse.UpdateHandPosition(hand, {}, drag, {true, Axis::Forward, Axis::Right, Axis::Right, 1, Gap, 0.8f});
        return hand;
    };
    const float twentyDegrees = std::tan(20 * Math::DegToRad);
    EXPECT_THAT(steer({1, 0, 0}, {0, twentyDegrees}), IsNear(Vector3(1, 0, twentyDegrees * 10.02f / 20), Exact));
    EXPECT_THAT(steer({1, 0, 0}, {-0.9f, 0}), IsNear(Vector3(Gap, 0, 0), Exact));
    EXPECT_THAT(steer({1, 0, 0}, {0.9f, 0}), IsNear(Vector3(1.6f, 0, 0), Exact));
}

TEST(RussianTurnTest, APhaseLatchedAtItsEndCompletesAtOnce) {
    Pommel horse(Origin);
    PommelStance stance{.pommelLeft = {1.5f, 0, 0.45f}, .pommelRight = {1.5f, 0, -0.45f}, .pommelValue = 1};
    stance.SetBodyAxis(stance.HandAxis());
    RussianTurn russian(horse, stance);
    russian.Advance(Time::Step);
    EXPECT_EQ(stance.pommelValue, 1);

    stance.pommelValue = 0;
    stance.pommelGripTarget.reset();
    russian.Advance(Time::Step);
    EXPECT_GT(stance.pommelValue, 0) << "and the next one runs";
    EXPECT_LT(stance.pommelValue, 0.2f);
}

/// A horse whose leather is at height 2.
class PommelTest : public GymnastTest {
protected:
    PommelTest() {
        horse.layer = Layer::Grabbable;
        // Turned by -90 about X, the box has its 1.5 upright: center 1.25 plus 0.75 puts the
        // leather at 2. Its 4 lies along X and its 0.9 along Z, hence the limits of 2 and 0.45 in
        // the leg check.
        horse.SetRotation(Math::Euler(-90, 0, 0));
        horse.Add<BoxCollider>(Vector3(4, 0.9f, 1.5f));
    }

    void Mount(float x = 0) {
        Spawn({x, 2.1f, 0});
        // A failed ASSERT leaves only Mount; the calling test goes on.
        ASSERT_TRUE(hands->IsPommel());
    }

    void DoubleTap(int finger, const Vector2& place) {
        Put(finger, place);
        Step();
        Lift(finger);
        Step(0.1f);
        // The finger stays down afterwards, so a test that wants it up has to lift it.
        Put(finger, place);
        Step();
    }

    /// How far the head goes round the vertical, in degrees.
    float TurnDuring(float seconds) {
        float turn = 0;
        // Exact keeps rounding in the summed time from adding a step too many. Adding up small
        // signed turns lets the result pass 360 degrees.
        for (float time = 0; time < seconds - Exact; time += Time::Step) {
            const Vector3 before = PlanView::Heading(hands->body.torso.Up());
            Step();
            turn += PlanView::Turn(before, PlanView::Heading(hands->body.torso.Up()));
        }
        return turn;
    }

    /// Over one circle, knees and ankles above the horse stay that far above its leather.
    void ExpectLegsAboveTheLeather(float clearance) {
        // 63 steps of 0.02 s are 1.26 s, just over the 1.25 s that a circle takes.
        for (int step = 0; step < 63; ++step) {
            Step();
            for (const Bone bone : {Bone::LeftShin, Bone::RightShin, Bone::LeftFoot, Bone::RightFoot}) {
                const Vector3 joint = hands->characterTransforms[bone].Position();
                const bool isOverTheHorse = std::abs(joint.x) < 2 && std::abs(joint.z) < 0.45f;
                if (isOverTheHorse) ASSERT_GT(joint.y, LeatherHeight + clearance) << "step " << step;
            }
        }
    }

    static constexpr float LeatherHeight = 2;
    SceneObject& horse = Place(Tags::Pommel, {0, 1.25f, 0});
};

TEST_F(PommelTest, OnlyAnUprightHorseIsMountedAndOnlyFromAbove) {
    Spawn({-2.1f, 1.3f, 0});
    EXPECT_FALSE(hands->IsPommel());
    horse.SetRotation(Math::Euler(-80, 0, 0));
    Spawn({0, 2.1f, 0});
    EXPECT_FALSE(hands->IsPommel());
}

TEST_F(PommelTest, CirclesRunByThemselvesEitherWayRoundWithTheLegsClearOfTheHorse) {
    for (const bool isReversed : {false, true}) {
        stores->settings.SetReversePommel(isReversed);
        Mount();
        Step(0.5f);
        EXPECT_NEAR(TurnDuring(2.5f), isReversed ? 720 : -720, 25);
        ExpectLegsAboveTheLeather(0.2f);
    }
}

TEST_F(PommelTest, FiveSecondsWithoutAThumbDismountAndFiveMoreMustPass) {
    Mount();
    Put(1, {0.2f, 0.5f});
    Step(8);
    Lift(1);
    Step(4.9f);
    EXPECT_TRUE(hands->IsPommel());
    // Without gravity the gymnast does not fall during the waits after the dismount.
    Physics::SetGravity({});
    Step(0.2f);
    EXPECT_FALSE(hands->IsPommel());

    // The first try comes less than five seconds after the dismount, the second later than that:
    // 4.5 + 0.6 = 5.1. Each time the hands are put just above the leather, and then the body is
    // moved well away again.
    for (const auto [seconds, mounts] : {std::pair{4.5f, false}, {0.6f, true}}) {
        Step(seconds);
        hands->body.TranslateBody(Vector3(0, 2.1f, 0) - hands->body.hand.Position());
        Step();
        EXPECT_EQ(hands->IsPommel(), mounts);
        hands->body.TranslateBody({0, 20, 0});
    }
}

TEST_F(PommelTest, DoubleTapsToggleFlairsAndTheHandstand) {
    Mount();
    DoubleTap(1, {0.2f, 0.5f});
    Step(0.3f);
    EXPECT_EQ(hands->StraddleValue(), 1);
    ExpectLegsAboveTheLeather(0.1f);  // The wide legs of a flair swing round the horse.

    DoubleTap(2, {0.8f, 0.5f});
    Step(2);
    EXPECT_LT(hands->body.torso.Up().y, -0.95f);
    EXPECT_GT(hands->body.feet.Position().y, 4.5f);

    SetKey(DesktopKeys::RightThumb.doubleTap, true);
    Step(2);
    EXPECT_GT(hands->body.torso.Up().y, 0);
}

TEST_F(PommelTest, AnUpwardSwipeTurnsRussiansOnTheLeatherButNotAcrossBothHandles) {
    const auto swipeUp = [this] {
        // Two places with a step between them make a swipe. The thumb stays down, and the russians
        // go on until it lifts.
        Put(1, {0.8f, 0.2f});
        Step();
        Put(1, {0.8f, 0.7f});
        Step();
    };
    Mount();
    swipeUp();
    EXPECT_TRUE(swipes[1].isVisible);
    EXPECT_FALSE(hands->IsRussian());
    Lift(1);

    Mount(1.5f);
    swipeUp();
    Step(1.5f);
    ASSERT_TRUE(hands->IsRussian());
    EXPECT_NEAR(TurnDuring(2), -2 * 1.6f * 2.1f * 90, 60) << "a quarter turn takes 0.3 s";
    EXPECT_LT(hands->body.torso.Right().y, -0.8f) << "face down";

    Lift(1);
    Step(1.5f);
    EXPECT_FALSE(hands->IsRussian());
}

}  // namespace
