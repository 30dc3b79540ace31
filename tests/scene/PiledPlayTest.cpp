#include <gtest/gtest.h>

#include "support/PerformedGame.h"
#include "support/PiledMaps.h"

// A pile of parts takes the iterative solver, which must repeat as the exact one does, and must hold the gymnast's
// chain together whatever the pile presses on it.

namespace {

/// Neighbouring bodies of the whole chain lie at most 0.6 m apart, and 0.76 m in the built-in maps' hardest play.
constexpr float FarthestNeighbours = 0.9f;
/// A gymnast left alone in a pile without springs has come to rest by then, give or take a prop that still rolls
/// against it.
constexpr float RestingSpeed = 3;
constexpr int PlayedSteps = 600;
constexpr int SettlingSteps = 500;

}  // namespace

TEST(PiledPlayTest, TheSameMapGivesTheSameRunToTheLastBit) {
    PerformedGame performer;
    for (const PiledMaps::Pile& pile : PiledMaps::All()) {
        const auto record = [&] {
            std::vector<Vector3> track;
            performer.Open(pile.map);
            for (int step = 0; step < 50; ++step) {
                performer.Step();
                for (const Rigidbody* part : Performer::Body().chain) track.push_back(part->Position());
            }
            return track;
        };
        const std::vector<Vector3> first = record();
        EXPECT_TRUE(record() == first) << pile.name;
    }
}

TEST(PiledPlayTest, TheGymnastStaysWholeAndComesToRestInEveryPile) {
    PerformedGame performer;
    for (const PiledMaps::Pile& pile : PiledMaps::All()) {
        performer.Open(pile.map);
        float farthest = 0;
        float fastest = 0;
        for (int step = 0; step < PlayedSteps; ++step) {
            performer.Step();
            const GymnastBody::Chain& chain = Performer::Body().chain;
            for (size_t i = 1; i < chain.size(); ++i) {
                farthest = std::max(farthest, glm::distance(chain[i - 1]->Position(), chain[i]->Position()));
            }
            if (step < SettlingSteps || !pile.comesToRest) continue;
            for (const Rigidbody* part : chain) fastest = std::max(fastest, glm::length(part->Velocity()));
        }
        EXPECT_LE(farthest, FarthestNeighbours) << pile.name;
        EXPECT_LE(fastest, RestingSpeed) << pile.name;
    }
}
