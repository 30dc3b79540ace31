/*
 * Calls the landing, bar and ring code directly instead of waiting for real contacts, then reads
 * the velocities, joint values and notes kept by the fixture. Order matters within a test, since
 * the pause between bounces, a stuck landing and the ten seconds of the rings all run on from the
 * steps before.
 */
#include "engine/physics/SpringJoint.h"
#include "gymnast/GymnastTest.h"
#include "gymnast/apparatus/BendingBar.h"
#include "gymnast/apparatus/Rings.h"

using testing::ElementsAre;

namespace {

using ApparatusTest = GymnastTest;

TEST_F(ApparatusTest, ABounceIsFastestNearTheContactButNeverUnbounded) {
    SpawnWeightless();
    const GymnastBody& body = hands->body;
    body.torso.SetVelocity({2, -7, 0});
    const float torsoDistance = glm::distance(body.torso.Position(), body.feet.Position());
    hands->landing.TrampoBounce(body.feet.Position(), Axis::Up);
    // The bounce replaces the downward 7 and leaves the sideways 2. The distance to the contact
    // divides the kick but counts as at least 0.1, so the feet, at distance 0, get 9 / 0.1 + 1 =
    // 91.
    EXPECT_THAT(body.torso.Velocity(), IsNear(Vector3(2, 9 / torsoDistance + 1, 0), 0.001f));
    EXPECT_NEAR(body.feet.Velocity().y, 9 / 0.1f + 1, 0.001f);

    Step(0.06f);
    hands->landing.SpringBounce(body.feet.Position(), Axis::Up, Axis::Right);
    EXPECT_THAT(sounds, ElementsAre(PlayerState::Bounce)) << "too soon for another";
    Step(0.06f);
    hands->landing.SpringBounce(body.feet.Position(), Axis::Up, Axis::Right);
    EXPECT_NEAR(body.feet.Velocity().y, 7 / 0.1f + 1, 0.001f);
}

TEST_F(ApparatusTest, ALandingSticksOnlyWhenItWasEarned) {
    SpawnWeightless();
    const auto land = [this] {
        hands->landing.StickGround(hands->body.feet.Position(), Axis::Up);
        Step();
    };
    // The fixture ran the engine for a second before the spawn, so the second meant here counts
    // from the spawn.
    land();
    EXPECT_EQ(sticks, 0) << "not in the first second";

    Step(1.2f);
    Thumbs::HoldRelease();
    Step();
    land();
    EXPECT_EQ(sticks, 0) << "not while twisting";

    Thumbs::Lift(Thumbs::Release);
    Step();
    land();
    EXPECT_EQ(sticks, 1);
    EXPECT_TRUE(hands->IsSticked());

    Thumbs::HoldRelease();
    Thumbs::Lift(Thumbs::Release);
    Step(0.1f);
    EXPECT_FALSE(hands->IsSticked());
    hands->body.TranslateBody({1, 0, 0});
    Step();
    land();
    EXPECT_EQ(sticks, 1) << "not again without having let go of a bar";
}

TEST_F(ApparatusTest, AnyTensionThatAMapFileHoldsGivesASoundSpring) {
    SceneObject& bar = Place(Tags::Bar, {0, 4, 0});
    const Rigidbody& body = bar.Add<Rigidbody>(3.0f);
    const SpringJoint& joint = bar.Add<SpringJoint>(1.0f, 60.0f);
    // The spring is 12000 - 9000 * (tension - 1): 0.5 gives 16500 and 2 gives 3000. At 2.5 that
    // would be -1500, so 3000 is the floor, and a tension that is not finite counts as 1.
    for (const auto [tension, spring] :
         {std::pair{0.5f, 16500.0f}, {1, 12000}, {2, 3000}, {2.5f, 3000}, {NAN, 12000}, {INFINITY, 12000}}) {
        BendingBar::SetBarBend(bar, tension);
        EXPECT_EQ(joint.spring, spring) << tension;
        EXPECT_FALSE(body.IsImmovable());
    }
    BendingBar::SetBarBend(bar, -3);
    EXPECT_TRUE(body.IsImmovable());
}

TEST_F(ApparatusTest, RingsComeBackTenSecondsAfterTheLastReleaseNotCountingReplays) {
    const Vector3 start{1, 4, 0};
    SceneObject& object = Place(Tags::Bar, start);
    const Rigidbody& body = object.Add<Rigidbody>();
    object.Add<HingeJoint>(Vector3(-1, 0, 0));
    Rings& rings = object.Add<Rings>();

    rings.OnCatched();
    rings.OnReleased();
    Step(8);
    rings.OnCatched();
    Step(8);
    rings.OnReleased();
    Step(3);
    rings.SetReplayMode(true);
    Step(20);
    rings.SetReplayMode(false);
    // Without the replay, 3 + 6.9 = 9.9 s have passed since the second release.
    Step(6.9f);
    EXPECT_FALSE(body.IsKinematic());

    Step(0.2f);
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_EQ(body.Position(), start);
}

}  // namespace
