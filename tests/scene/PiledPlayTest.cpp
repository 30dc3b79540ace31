#include <gtest/gtest.h>

#include "support/PerformedGame.h"
#include "support/PiledMaps.h"

// A pile of parts takes the iterative solver, which must repeat as the exact one does.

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
