/*
 * Plays the built-in maps with random but repeatable finger input, to find states in which the
 * body breaks and to prove that equal input gives equal motion. RandomFingers turns a seed into
 * touches, Play feeds them to the game one step at a time, and watch looks at the gymnast as the
 * steps run. Begin has to come before each Play, so that every run starts from a newly opened map
 * with no finger down.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/objects/Time.h"
#include "scene/Spawner.h"
#include "support/LogCapture.h"
#include "support/PerformedGame.h"
#include "support/Thumbs.h"

namespace {

/// Three fingers that come down, slide and lift anywhere in their zones.
class RandomFingers {
public:
    explicit RandomFingers(unsigned seed) : random(seed) {}

    void Move() {
        // The fingers share one generator, so changing their order or their chances changes what
        // every seed plays.
        Move(Thumbs::Shape, 0.15f, 0.8f, 0.5f, 0.85f);
        Move(Thumbs::Straddle, 0.03f, 0.3f, 0.25f, 0.5f);
        Move(Thumbs::Release, 0.04f, 0.25f, 0.1f, 0.25f);
    }

private:
    void Move(int finger, float changeChance, float downChance, float left, float right) {
        // Most steps change nothing. For the shape finger about 15 in 100 go on, roughly one
        // change every seven steps, and some 80 in 100 of those put it down or slide it.
        if (Next() > changeChance) return;
        if (Next() > downChance) return Thumbs::Lift(finger);
        // Braces evaluate from left to right, so x is always drawn before y and a seed gives the
        // same touches with every compiler.
        Thumbs::Put(finger, {Math::Lerp(left, right, Next()), Math::Lerp(0.15f, 0.85f, Next())});
    }

    float Next() { return static_cast<float>(random() % 1000) / 1000; }

    std::mt19937 random;
};

class RandomPlayTest : public testing::TestWithParam<std::string>, public PerformedGame {
protected:
    void Begin() {
        // Play leaves its fingers wherever they are, and they would otherwise still be down in the
        // next run.
        for (const int finger : {Thumbs::Shape, Thumbs::Straddle, Thumbs::Release}) Thumbs::Lift(finger);
        Open(GetParam());
    }

    void Play(unsigned seed, int steps) {
        RandomFingers fingers(seed);
        // An ASSERT inside watch leaves only that function, so the loop has to look for the
        // failure itself.
        for (int step = 0; step < steps && !HasFatalFailure(); ++step) {
            fingers.Move();
            Step();
        }
    }

    void ExpectSoundBody() const {
        for (const SceneObject* bone : Gymnast().characterTransforms) {
            // An infinite or undefined value in either vector survives the addition, so one check
            // covers both.
            ASSERT_TRUE(Math::IsFinite(bone->Position() + bone->Up())) << bone->name;
        }
        for (const Rigidbody* part : Body().chain) {
            ASSERT_TRUE(Math::IsFinite(part->Velocity() + part->AngularVelocity())) << part->Object().name;
            ASSERT_GT(part->Position().y, -0.4f) << part->Object().name << " is under the floor";
            const HingeJoint* hinge = part->Object().Get<HingeJoint>();
            // A handstand on the horse lifts the unseen arm off the shoulder.
            if (!hinge || (Gymnast().IsPommel() && part == &Body().torso)) continue;
            ASSERT_LT(glm::length(hinge->Gap()), 0.25f) << part->Object().name << " has come off";
        }
    }

    LogCapture log;
};

TEST_P(RandomPlayTest, TheBodyStaysWholeAndAboveTheFloorEvenAtTheExtremes) {
    struct Conditions {
        float gravity, tension, adjustment;
    };
    unsigned seed = 0;
    watch = [this] { ExpectSoundBody(); };
    for (const Conditions& c : {Conditions{1, 1, 0}, {2.5f, 2, 10}, {2.5f, 0, -10}, {0, 2, 10}, {-2, 0.1f, 10}}) {
        PlayerStores& stores = game->Stores();
        stores.adjustments.SetGravityAdjustment(c.gravity);
        stores.adjustments.SetBarTension(c.tension);
        stores.settings.SetPlayerStrength(c.adjustment);
        stores.settings.SetTwistSpeed(c.adjustment);
        for (int run = 0; run < 3; ++run) {
            // The seed is raised here and used by Play below. It runs on over all conditions, from
            // 1 to 15, so no two runs share their input.
            SCOPED_TRACE(fmt::format("gravity {}, seed {}", c.gravity, ++seed));
            Begin();
            Play(seed, 500);
        }
    }
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_P(RandomPlayTest, TheSameInputGivesTheSameRunToTheLastBit) {
    const auto record = [this] {
        std::vector<Vector3> track;
        watch = [&] {
            track.push_back(Gymnast().characterTransforms[Bone::LeftGrip].Position() + Body().feet.Position());
        };
        Play(7, 400);
        // The watcher writes to the local track and must be gone before that is returned.
        watch = nullptr;
        return track;
    };
    Begin();
    const std::vector<Vector3> first = record();

    Begin();
    EXPECT_TRUE(record() == first) << "in the same game";

    game.Relaunch();
    Begin();
    EXPECT_TRUE(record() == first) << "in a new one";
}

INSTANTIATE_TEST_SUITE_P(BuiltInMaps, RandomPlayTest,
                         testing::Values("Beam", "High Bar", "Parallel Bars", "Pommel Horse", "Rings", "Tumbling",
                                         "Uneven Bars", "Vault"),
                         [](const auto& info) {
                             std::string name = info.param;
                             // GoogleTest allows no spaces in the names of parameterized tests.
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
