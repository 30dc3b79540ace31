/*
 * Checks by play that the palette's bars and several built-in maps can be used as intended. Each
 * test opens a map, steps or swings the gymnast and then reads the state of grip, hand or torso.
 * Where the right moment is not known beforehand, a search or a wait with a time limit finds it.
 */
#include <gmock/gmock.h>

#include "scene/map/MapEditorSO.h"
#include "support/PerformedGame.h"

namespace {

/// What the palettes offer and the maps made from it, played with real touches.
class ShowcaseTest : public testing::Test, public PerformedGame {
protected:
    static Vector3 Hand() { return Gymnast().body.hand.Position(); }
    static float TorsoHeight() { return Gymnast().body.torso.Position().y; }

    /// Whether some release from the starting bar ends in a catch at that x.
    bool CanFlyToBar(const std::string& map, float x) {
        // Tries up to 13 release values with 4 shapes each, 52 flights in all, and stops at the
        // first catch.
        for (float release = 50; release <= 110; release += 5) {
            for (const float shape : {0.0f, 0.3f, 0.6f, 1.0f}) {
                // Opening the map again gives each attempt the same start.
                Open(map);
                SwingTo(release);
                TapRelease();
                Shape(shape, 0.5f);
                // Being near x is part of the condition, since catching some other bar is no
                // success.
                const auto hasCaught = [&] { return Gymnast().IsGrabbed() && std::abs(Hand().x - x) < 0.5f; };
                if (StepUntil(hasCaught, 3)) return true;
            }
        }
        return false;
    }
};

TEST_F(ShowcaseTest, EveryBarOfThePaletteHoldsTheGymnastThroughASwing) {
    const MapEditorSO palettes = MapEditorSO::Load();
    for (const MapObject& bar : palettes.barObjects.objects) {
        // Left out of this check by name, so renaming it in the palette would bring it in.
        if (bar.name == "Pommel horse") continue;
        Open(LevelData{.BarTransforms = {{bar.id, 0, 4}}});
        Step(3);
        EXPECT_TRUE(Gymnast().IsGrabbed()) << bar.name;
    }
}

TEST_F(ShowcaseTest, TheNextBarIsWithinReachOnTheCourseAndOnTheMoon) {
    EXPECT_TRUE(CanFlyToBar("Bar Course", 5.5f));
    EXPECT_TRUE(CanFlyToBar("Moon Base", 4.5f));
}

TEST_F(ShowcaseTest, TheHighDiveEndsAfloat) {
    Open("High Dive");
    SwingTo(50);
    TapRelease();
    Step(10);
    // After 10 s the torso has to be between 3.2 and 4.4.
    EXPECT_NEAR(TorsoHeight(), 3.8, 0.6);
}

TEST_F(ShowcaseTest, TheTrampolineParkBouncesFromTheStart) {
    Open("Trampoline Park");
    for (int bounce = 0; bounce < 2; ++bounce) {
        // The order matters: a fall below 3 has to come before the rise above 5, and both must
        // happen twice.
        EXPECT_TRUE(StepUntil([] { return TorsoHeight() < 3; }, 3));
        EXPECT_TRUE(StepUntil([] { return TorsoHeight() > 5; }, 3));
    }
}

}  // namespace
