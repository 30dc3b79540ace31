/*
 * Builds small setups of bodies, colliders and joints, lets the engine run, and compares the
 * outcome with values worked out by hand. The helpers create objects in the current world, so an
 * Engine has to exist before they are called. Physics advances in fixed steps of 0.02 seconds,
 * whatever the frame length, and several tests count on that number. Queries need no step at all:
 * they are asked right after the scenery is placed.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SpringJoint.h"

using testing::ElementsAre;

namespace {

constexpr float G = 9.81f;

SceneObject& At(const Vector3& position) {
    SceneObject& object = SceneObject::Create("Object");
    object.SetPosition(position);
    return object;
}

Rigidbody& Ball(const Vector3& position, float mass = 1) {
    SceneObject& object = At(position);
    Rigidbody& body = object.Add<Rigidbody>(mass, Rigidbody::SphereInertia(mass, 0.5f));
    object.Add<SphereCollider>(0.5f);
    return body;
}

/// Its top is at height 0.
BoxCollider& Floor() {
    return At({0, -1, 0}).Add<BoxCollider>(Vector3(100, 2, 100));
}

/// A level arm of length 1 with 10 kg at its end.
HingeJoint& Lever() {
    Rigidbody& body = Ball({1, 5, 0}, 10);
    // Kept awake so that a spring or limit changed in the middle of a test acts on an arm that has
    // already settled.
    body.canSleep = false;
    return body.Object().Add<HingeJoint>(Vector3(-1, 0, 0));
}

class PhysicsTest : public testing::Test {
protected:
    Engine engine;
};

TEST_F(PhysicsTest, HingeSpringSagsUntilItsTorqueBalancesTheWeight) {
    for (const auto [stiffness, target] : {std::pair{600.0f, 0.0f}, {200, 40}, {600, 175}, {600, -170}}) {
        HingeJoint& hinge = Lever();
        hinge.spring = {stiffness, 60, target};
        engine.Advance(6);

        // At rest, stiffness times sag in radians equals the weight's torque on the arm of length
        // 1. For 600 and target 0 the sag is about 0.161, or 9.2 degrees. Wrapping matters near
        // the half turn: with target 175 the arm rests near 184.3, and if that reads as -175.7,
        // the raw difference of 350.7 must become -9.3.
        const float sag = Math::WrapAngle(target - hinge.Angle()) * Math::DegToRad;
        const float weightTorque = 10 * G * std::cos(hinge.Angle() * Math::DegToRad);
        EXPECT_NEAR(stiffness * sag, weightTorque, 0.1f) << stiffness << " to " << target;
        // The next lever is built at the same spot, so this one has to go first.
        hinge.Object().Destroy();
    }
}

TEST_F(PhysicsTest, LimitsStopAHingeAndNarrowOnesLeadIt) {
    HingeJoint& hinge = Lever();
    hinge.limits = {-30, 170};
    engine.Advance(2);
    EXPECT_NEAR(hinge.Angle(), -30, 0.1f);

    hinge.spring = {6000, 25, 140};
    engine.Advance(1);
    // From 140 the shorter way to -100 leads up through the half turn, 120 degrees against 240, so
    // the spring now presses the arm against the stop at 170.
    hinge.spring.targetPosition = -100;
    engine.Advance(1);
    EXPECT_NEAR(hinge.Angle(), 170, 0.5f) << "the far stop holds although the target lies beyond the half turn";

    // The arm still stands near 170, outside the new range, and a single step has to bring it in.
    hinge.limits = {149, 150};
    engine.Advance(Time::Step);
    EXPECT_NEAR(hinge.Angle(), 149.5f, 0.5f);
}

TEST_F(PhysicsTest, ASprungBodyHangsByHookesLawAndStaysInItsPlane) {
    Rigidbody& body = Ball({0, 5, 0}, 30);
    body.SetConstraints(Constraints::SlideInPlane);
    body.Object().Add<SpringJoint>(3000.0f, 200.0f);
    body.SetAngularVelocity({1, 2, 3});
    engine.Advance(4);

    // The spring is at rest where the body started, so the body hangs lower by weight over
    // stiffness: 30 * 9.81 / 3000 = 0.0981.
    EXPECT_NEAR(body.Position().y, 5 - 30 * G / 3000, 0.002f);
    EXPECT_LT(Math::Angle(body.Rotation(), Quaternion()), 0.01f);
}

TEST_F(PhysicsTest, ALandingIsReportedOnceAndTheBodySleepsUntilItIsHit) {
    const Collider& floor = Floor();
    Rigidbody& ball = Ball({3, 0.52f, 0});
    int landings = 0;
    ball.collisionEntered.Subscribe([&](const Collision& collision) {
        // The cue ball's hit also raises this event, and only contacts with the floor count as
        // landings.
        if (&collision.other != &floor) return;
        ++landings;
        EXPECT_EQ(collision.normal, Axis::Up);
        EXPECT_LT(glm::distance(collision.point, Vector3(3, 0, 0)), 0.05f);
    });
    engine.Advance(3);
    EXPECT_TRUE(ball.IsSleeping());
    EXPECT_NEAR(ball.Position().y, 0.5f, 0.005f);

    Rigidbody& cue = Ball({1.9f, 0.5f, 0});
    // Without friction the cue slides over the floor and keeps its speed across the gap of 0.1
    // between the two surfaces.
    cue.Object().Get<Collider>()->friction = 0;
    cue.SetVelocity({3, 0, 0});
    engine.Advance(1);
    EXPECT_GT(ball.Position().x, 3.5f);
    EXPECT_EQ(landings, 1);
}

TEST_F(PhysicsTest, TriggersFollowABodyThroughUnlessItsLayerIsIntangible) {
    Collider& trigger = At({0, 0, 0}).Add<BoxCollider>(Vector3(9, 1, 9));
    trigger.isTrigger = true;
    std::vector<std::string> events;
    trigger.triggerEntered.Subscribe([&](Collider&) { events.push_back("enter"); });
    trigger.triggerExited.Subscribe([&](Collider&) { events.push_back("exit"); });
    trigger.triggerStayed.Subscribe([&](Collider&) {
        // Folds the repeated stays into one entry. It relies on "enter" coming before the first
        // stay, as back() needs a filled vector.
        if (events.back() != "stay") events.push_back("stay");
    });
    Ball({0, 2, 0});
    // This ball falls through the trigger as well, so if its layer were ignored, its events would
    // add to the expected three.
    Ball({2, 4, 0}).Object().layer = Layer::NoPhysics;

    engine.Advance(2);
    EXPECT_THAT(events, ElementsAre("enter", "stay", "exit"));
}

TEST_F(PhysicsTest, AHandlerMayDestroyWhatItWasToldAbout) {
    Floor();
    const Ref<Rigidbody> ball = Ball({0, 1, 0});
    ball->collisionEntered.Subscribe([&](const Collision& collision) {
        collision.other.Object().Destroy();
        ball->Object().Destroy();
    });
    engine.Advance(1);
    EXPECT_FALSE(ball);
}

TEST_F(PhysicsTest, QueriesSeeScaledTurnedAndMovedScenery) {
    SceneObject& wall = At({5, 0, 0});
    wall.SetLocalScale({1, 1, 4});
    Collider* box = &wall.Add<BoxCollider>();
    Collider* pole = &At({9, 0, 0}).Add<CapsuleCollider>(0.25f, 6.0f, Axis::Up);
    At({0, 0, 0}).Add<SphereCollider>(1.0f);
    const Ray ray{{0, 0, 0}, Axis::Right};

    wall.SetRotation(Math::Euler(0, 90, 0));
    const auto hit = Physics::Raycast(ray, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, box) << "the sphere around the origin does not count";
    // The turn swings the wall's length of 4 onto the x axis, so it begins at 5 - 2 = 3.
    EXPECT_NEAR(hit->distance, 3, 1e-4f);
    EXPECT_NEAR(hit->normal.x, -1, 1e-4f);
    EXPECT_FALSE(Physics::Raycast(ray, 2.9f));

    box->isTrigger = true;
    EXPECT_EQ(Physics::Raycast(ray, 20, LayerMask::All(), Physics::Triggers::Ignore)->collider, pole);

    std::array<Collider*, 4> buffer;
    // The box ends at x = 7, one unit from the centre, and is found although it is a trigger by
    // now; only the raycast above was told to ignore triggers.
    EXPECT_THAT(Physics::OverlapSphere({8, 0, 0}, 1.1f, LayerMask::All(), buffer), ElementsAre(box, pole));
    EXPECT_THAT(Physics::OverlapSphere({9, 3.2f, 0}, 0.3f, LayerMask::All(), buffer), ElementsAre(pole));
    EXPECT_THAT(Physics::OverlapSphere({8, 0, 0}, 1.1f, LayerMask::Of(Layer::Player), buffer), ElementsAre());
}

TEST_F(PhysicsTest, BetweenStepsTheObjectIsBlendedAndMovingItTeleportsTheBody) {
    Rigidbody& ball = Ball({0, 0, 0});
    ball.SetUseGravity(false);
    ball.SetVelocity({10, 0, 0});
    engine.Simulate(0.045);
    EXPECT_NEAR(ball.Position().x, 0.4f, 1e-5f);
    // 0.045 seconds hold two steps, with 0.005 left over. The body stands at 0.4, while the object
    // is shown a quarter of the way from the first step to the second: 0.2 + 0.2 / 4 = 0.25.
    EXPECT_NEAR(ball.Object().Position().x, 0.25f, 1e-5f);

    ball.Object().SetPosition({0, 7, 0});
    // Together with the leftover 0.005 this completes exactly one step. The velocity survives the
    // teleport and adds 0.2.
    engine.Simulate(0.015);
    EXPECT_LT(glm::distance(ball.Position(), Vector3(0.2f, 7, 0)), 1e-5f);
}

TEST(PhysicsRepeatTest, ARunIsTheSameAtAnyFrameRate) {
    const auto run = [](double frameSeconds) {
        // A fresh engine for each run, so that the step count starts again at zero; otherwise the
        // loop below would end at once.
        Engine engine;
        Floor();
        Rigidbody& upper = Lever().Body();
        Rigidbody& lower = Ball({4.8f, 5, 0.1f});
        // Both anchors meet at (1, 5, 0.1), which makes a double pendulum: a tiny difference
        // between runs would grow and break the exact comparison.
        lower.Object().Add<HingeJoint>(Vector3(-3.8f, 0, 0)).ConnectTo(upper, {0, 0, 0.1f});
        while (Time::StepCount() < 400) engine.Simulate(frameSeconds);
        return lower.Position();
    };
    EXPECT_EQ(run(1.0 / 144), run(0.02));
    // Frames of 0.08 run four steps each, and 400 is a multiple of four, so the loop stops at the
    // same step count.
    EXPECT_EQ(run(0.08), run(0.02));
}

}  // namespace
