/*
 * Tests the simulated body together with the visible bones and arms that follow it: catching a
 * bar, swinging, straddling, tucking and reaching. These tests spawn a gymnast through the
 * fixture, advance the engine and compare bones with joint anchors or expected points. The regrab
 * counter and the grip change are driven on their own, one by the game clock, the other by the
 * time passed to each tick.
 */
#include "gymnast/GymnastTest.h"

using namespace Thumbs;

namespace {

class BodyTest : public GymnastTest {
protected:
    Vector3 At(Bone bone) const { return hands->characterTransforms[bone].Position(); }

    Vector3 GripPoint(bool isLeft) const {
        const SceneObject& hand = hands->characterTransforms[isLeft ? Bone::LeftHand : Bone::RightHand];
        // The grip lies 0.1 along the hand's Forward and 0.1 along its Up axis, against Up for the
        // left hand and with it for the right, because the hands are mirrored.
        return hand.Position() - 0.1f * ((isLeft ? 1.0f : -1.0f) * hand.Up() - hand.Forward());
    }

    // The spin of the parts is left out: this is the energy of their linear motion and their
    // height.
    float Energy() const {
        float energy = 0;
        for (const Rigidbody* part : hands->body.chain) {
            energy += part->Mass() * (glm::dot(part->Velocity(), part->Velocity()) / 2 + 9.81f * part->Position().y);
        }
        return energy;
    }
};

TEST_F(BodyTest, OnlyRealFlightsCountAndNoMoreThanThreeCatchesInThreeSeconds) {
    struct Catch {
        float secondsLater;
        std::optional<float> distance;
        double flight;
        bool counts;
    };
    RegrabCounter counter;
    // Without a distance even a flight of 1 s does not count; with one, 0.7 s is enough where 0.5
    // s was not. The last two catches differ only in time: at 3.5 s it is the fourth since 1 s,
    // refused ones included, while at 5.1 s only those at 3 and 3.5 s are less than three seconds
    // old.
    for (const Catch& c : {Catch{1, std::nullopt, 1, false},
                           {1, 0.1f, 0.5, false},
                           {1, 0.1f, 0.7, true},
                           {0.5f, 2.5f, 0.2, false},
                           {1.6f, 2.5f, 0.2, true}}) {
        Step(c.secondsLater);
        EXPECT_EQ(counter.Note(c.distance, c.flight), c.counts) << "at " << Time::Game();
    }
}

TEST_F(BodyTest, ABarIsCaughtByItsOriginNotByItsCollider) {
    SpawnWeightless();
    SceneObject& bar = Place(Tags::Bar, hands->body.hand.Position() + Vector3(0.3f, 0, 0));
    bar.layer = Layer::GrabbableNoPhysics;
    // The hand, 0.3 from the center, is well inside this collider, yet nothing may be caught until
    // the center is 0.1 away.
    bar.Add<SphereCollider>(0.5f);
    Step();
    EXPECT_FALSE(hands->IsGrabbed());

    bar.SetPosition(hands->body.hand.Position() + Vector3(0.1f, 0, 0));
    Step();
    EXPECT_EQ(State().grabState, GrabState::Bar);
}

TEST_F(BodyTest, ASwingOnAFixedBarKeepsItsEnergyAndTheHandsStayOnIt) {
    SpawnOnBar();
    Step(1);
    hands->body.RotateBody({0, 10, 0}, Math::Euler(0, 0, 100));
    const float before = Energy();
    for (int step = 0; step < 150; ++step) {
        Step();
        ASSERT_THAT(GripPoint(true), IsNear(Vector3(0, 10, 0.3f), 0.05f));
        ASSERT_THAT(GripPoint(false), IsNear(Vector3(0, 10, -0.3f), 0.05f));
    }
    // The swing itself holds about 500 J, and the dampers of the joints take their share.
    EXPECT_LE(Energy(), before);
    EXPECT_GT(Energy(), before - 100);
}

TEST_F(BodyTest, AStraddleOpensTheVisibleLegsAndHalvesThePhysicalOne) {
    SpawnWeightless();
    HoldShape(0.25f);
    HoldStraddle();
    Step(1.5f);

    const GymnastBody& body = hands->body;
    // The physical leg shrinks to the projection of the spread ones, 1.12 * cos 60° = 0.56. The
    // visible feet go out sideways by 1.12 * sin 60° = 0.97, from 0.1 off the middle, while thigh
    // and shin keep their full length.
    EXPECT_NEAR(glm::distance(body.legHingeJoint.WorldAnchor(), body.feetHingeJoint.WorldAnchor()), 0.56f, 0.05f);
    EXPECT_NEAR(At(Bone::LeftFoot).z, 0.1f + 1.12f * std::sin(60 * Math::DegToRad), 0.05f);
    EXPECT_NEAR(At(Bone::RightFoot).z, -At(Bone::LeftFoot).z, 0.001f);
    EXPECT_NEAR(glm::distance(At(Bone::LeftThigh), At(Bone::LeftShin)), 0.56f, 0.01f);
    EXPECT_NEAR(glm::distance(At(Bone::LeftShin), At(Bone::LeftFoot)), 0.56f, 0.01f);

    Lift(Thumbs::Straddle);
    Step(1);
    EXPECT_NEAR(glm::distance(body.legHingeJoint.WorldAnchor(), body.feetHingeJoint.WorldAnchor()), 1.12f, 0.005f);
}

TEST_F(BodyTest, InATuckTheHandsHoldTheShins) {
    SpawnWeightless();
    HoldShape(1);
    Step(2);
    const Rigidbody& tibia = hands->body.tibia;
    EXPECT_THAT(GripPoint(true), IsNear(tibia.TransformPoint({0, 0.3f, 0.23f}), 0.02f));
    EXPECT_THAT(GripPoint(false), IsNear(tibia.TransformPoint({0, 0.3f, -0.23f}), 0.02f));
}

TEST_F(BodyTest, AHandSentToItsOwnShoulderLeavesEveryBoneFinite) {
    SpawnWeightless();
    const ArmPoseController rig(hands->characterTransforms, hands->body.arm.Object());
    const ArmIkSolver solver(hands->body.arm.Object(), rig.left);
    rig.left.hand.SetPosition(rig.left.shoulder.Position());
    // Hand and shoulder coincide and the target's direction is zero, so normalizing either would
    // give NaN.
    solver.Solve(rig.left, {.position = rig.left.GripPoint(), .direction = {}}, 0);
    Step(2);

    for (const SceneObject* bone : hands->characterTransforms)
        EXPECT_TRUE(Math::IsFinite(bone->Position() + bone->Up()));
    EXPECT_NEAR(glm::distance(At(Bone::LeftShoulder), GripPoint(true)), rig.MaxReach(), 0.02f) << "and recovers";
}

TEST_F(BodyTest, AHandStopsShortOfAWall) {
    SpawnWeightless();
    const ArmPoseController rig(hands->characterTransforms, hands->body.arm.Object());
    const Vector3 shoulder = rig.left.shoulder.Position();
    const Collider& wall = Place("", shoulder + Vector3(1, 0, 0)).Add<BoxCollider>();

    HandTarget target{.position = shoulder + Vector3(0.9f, 0, 0)};
    // The target is changed in place: the hand is held back from 0.9 to 0.44, and the zero
    // direction becomes the one towards the wall.
    EXPECT_EQ(ArmPoseController::ProcessArmCollision(rig.left, Surroundings::surfaceLayerMask, target), &wall);
    EXPECT_THAT(target.position, IsNear(shoulder + Vector3(0.44f, 0, 0), 0.001f));
    EXPECT_THAT(target.direction, IsNear(Axis::Right, 0.001f));
}

TEST_F(BodyTest, AGymnastFlungFarAwayComesBackInOnePiece) {
    SpawnWeightless();
    Step(1);
    const Vector3 handToFeet = hands->body.feet.Position() - hands->body.hand.Position();
    hands->body.TranslateBody({150, 0, 0});
    Step();
    EXPECT_THAT(hands->body.hand.Position(), IsNear(Vector3(0, 10, 0), 0.01f));
    EXPECT_THAT(hands->body.feet.Position(), IsNear(Vector3(0, 10, 0) + handToFeet, 0.01f));
}

TEST(GiantRegrabTest, TheHandsChangeGripOneAfterTheOtherAndFasterInAFastSwing) {
    const BarHoldPose front{{-0.03f, 0, 0}, Axis::Right};
    const BarHoldPose back{{0.03f, 0, 0}, -Axis::Right};
    // The durations fit 1 / |spin| held between 0.12 and 0.3: 5 gives 0.2, 2 would give 0.5 and is
    // cut to 0.3, and 20 would give 0.05 and is raised to 0.12.
    for (const auto [spin, duration] : {std::pair{0.0f, 0.3f}, {2, 0.3f}, {-5, 0.2f}, {20, 0.12f}}) {
        GiantRegrabController controller;
        const auto pose = [&](bool isLeft) {
            return controller.GetHandPose(isLeft, front, back, Axis::Forward, Axis::Up);
        };
        const auto run = [&](float share) {
            for (int i = 0; i < 100; ++i) controller.Tick(false, spin, share * duration / 100);
        };
        run(0.5f);
        EXPECT_NEAR(pose(true).grip, 0.35f, 0.001f) << spin;
        EXPECT_THAT(pose(true).position, IsNear(Vector3(0, 0.06f, 0), 0.001f));
        EXPECT_EQ(pose(false).grip, 1) << "the other hand still holds";
        // At 0.5 + 1.1 = 1.6 durations the change is still under way and at 1.7 it is over, so the
        // two hands together take less than two full durations.
        run(1.1f);
        EXPECT_TRUE(controller.IsSwitching());
        run(0.1f);
        EXPECT_FALSE(controller.IsSwitching());
        EXPECT_THAT(pose(false).direction, IsNear(back.direction, 0.001f));
    }
}

}  // namespace
