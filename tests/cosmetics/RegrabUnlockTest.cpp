/*
 * Earns regrabs by playing High Bar and then buys the hat that asks for five of them. FlyAndCatch
 * performs one release and catch, the test repeats it until the count is reached, and the purchase
 * is made by taps in the menu's wardrobe.
 */
#include <gmock/gmock.h>

#include "engine/objects/Time.h"
#include "engine/objects/World.h"
#include "support/PerformedGame.h"

namespace {

class RegrabUnlockTest : public testing::Test, public PerformedGame {
protected:
    int Regrabs() { return game.State()["regrabs"]; }

    /// Lets go at the top of the first swing on High Bar and catches the bar again after a real flight.
    void FlyAndCatch() {
        Open("High Bar");
        SwingTo(0);
        Shape(0.35f);
        SwingTo(88);
        Step(7 * Time::Step);
        TapRelease();
        Shape(0.3f, 1);
        Step(0.5f);
        Shape(0.3f);
        // A missed catch is not reported here; the test's loop just makes another attempt.
        StepUntil([] { return Gymnast().IsGrabbed(); }, 1.5f);
    }
};

TEST_F(RegrabUnlockTest, RegrabsEarnedOnTheBarUnlockTheHatThatAsksForThem) {
    // Stopping at 5 keeps the count exact for the checks below, and 15 attempts leave room for
    // misses.
    for (int attempt = 0; attempt < 15 && Regrabs() < 5; ++attempt) FlyAndCatch();
    ASSERT_EQ(Regrabs(), 5);
    LiftAll();
    World::Current().LoadScene(SceneId::Menu);
    game.Do("step 1");
    for (const char* label : {"Wardrobe", "Category 0", "Item 3"}) game.Tap(label);
    // Without any money, the hat can be had for the regrabs alone.
    EXPECT_EQ(game.State()["money"], 0);
    game.Tap("Buy");
    EXPECT_TRUE(game->Stores().inventories.IsUnlocked(Gender::MALE, CharacterCategory::HAT, 3));
    EXPECT_FALSE(game.Shows("Buy"));
    EXPECT_EQ(Regrabs(), 5);
}

}  // namespace
