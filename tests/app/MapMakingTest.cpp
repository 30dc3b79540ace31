/*
 * Plays one long story through the interface: a new player builds a map, tests it, finds it again
 * after a relaunch and makes it public, and a second player then opens it. The helpers turn taps
 * and drags into driver commands, and BuildAMap() leaves the editor open with three objects
 * placed. The level data read during the test run is the reference for all later checks.
 */
#include <gmock/gmock.h>

#include "core/image/ImageCodec.h"
#include "menu/MenuPlayer.h"
#include "support/GameProcess.h"
#include "support/LogCapture.h"
#include "support/TestServer.h"

namespace {

using namespace MenuPlayer;
using testing::SizeIs;

void Taps(Driven& game, std::initializer_list<const char*> labels) {
    for (const char* label : labels) TapSoon(game, label);
}

void Click(Driven& game, const Vector2& point) {
    // Time passes after each half of the click, so that press and release do not fall into the
    // same step.
    for (const char* change : {"down", "up"}) {
        game.Do("mouse {} {} {}", point.x, point.y, change);
        game.Do("step 0.04");
    }
}

/// Picks up what is at the first point and drags it to the second.
void Move(Driven& game, const Vector2& from, const Vector2& to) {
    // The click comes first to pick the object up; the second press then starts the drag, and only
    // the release carries the target position.
    Click(game, from);
    game.Do("mouse {} {} down", from.x, from.y);
    game.Do("step 0.2");
    game.Do("mouse {} {} up", to.x, to.y);
    game.Do("step 0.1");
}

/// A bar, a tilted mat and a spawn point that faces left, from the start screen on.
void BuildAMap(Driven& game) {
    Taps(game, {"Solo", "MyMaps", "NewMap"});
    Enter(game, "NewMapName", "My gym");
    game.Tap("High bar");
    Click(game, {0.3f, 0.15f});
    Move(game, {0.3f, 0.48f}, {0.2f, 0.48f});
    Taps(game, {"Grounds", "Landing mat"});
    Click(game, {0.5f, 0.15f});
    Move(game, {0.5f, 0.2f}, {0.5f, 0.5f});
    Taps(game, {"Rotate", "Environment", "Spawn point"});
    Click(game, {0.7f, 0.15f});
    Move(game, {0.66f, 0.28f}, {0.6f, 0.28f});
    game.Tap("TurnRound");
}

float HandX(Driven& game) {
    return game.State()["bodies"][0]["position"][0];
}

TEST(MapMakingTest, ANewPlayerBuildsTestsKeepsAndSharesAMap) {
    const LogCapture log;
    const Window window({.windowless = true});
    TestServer server;
    LocalGame game(server.OptionsForGame());
    AwaitSignIn(game);
    BuildAMap(game);
    game.Do("tap Test");
    game.Do("step 0.06");
    // Copied while the map is open, since the relaunch below destroys the stores it comes from.
    const LevelData built = game->Stores().level.LevelData();
    ASSERT_THAT(built.BarTransforms, SizeIs(1));
    ASSERT_THAT(built.GroundTransforms, SizeIs(1));
    ASSERT_THAT(built.EnvironmentTransforms, SizeIs(1));
    EXPECT_LT(built.BarTransforms[0].PosX, -4);
    // One tap on Rotate has turned the mat by 45 degrees, from 0 to 315.
    EXPECT_NEAR(built.GroundTransforms[0].RotZ, 315, 0.01);
    EXPECT_NEAR(built.EnvironmentTransforms[0].RotY, 180, 0.01);
    // Only 0.06 seconds into the test run, the body is still close to where it spawned.
    EXPECT_NEAR(HandX(game), built.EnvironmentTransforms[0].PosX, 0.2);

    game.Do("step 1");
    Taps(game, {"BackToEdit", "Home"});
    game.Relaunch();
    AwaitSignIn(game);
    Taps(game, {"Solo", "MyMaps"});
    EXPECT_THAT(TextsOf(game, "MapName"), testing::ElementsAre("My gym"));
    const Bitmap cover = ImageCodec::Decode(game->Stores().maps.LoadCover(built.MapId).value()).value();
    EXPECT_GT(cover.At(5, 5).b, cover.At(5, 5).g + 40) << "The sky is at the top";
    // A revision above 0 shows that the server has taken the map, which the second player depends
    // on.
    ASSERT_TRUE(game.WaitUntil([&] { return game->Stores().maps.GetEntry(built.MapId)->RemoteRevision > 0; }));
    Taps(game, {"Private", "Friends"});
    ASSERT_TRUE(ComesToShow(game, "Public"));
    Taps(game, {"Edit"});
    EXPECT_EQ(ToJson(game->Stores().level.LevelData()), ToJson(built));

    const TemporaryFolder otherData;
    GameProcess other(otherData.Path(), server.FlagsForGame());
    AwaitSignIn(other);
    Taps(other, {"Solo", "Recent"});
    // Ask() is repeated until the tap succeeds, because the list has to arrive from the server
    // first.
    ASSERT_TRUE(other.WaitUntil([&] { return other.Ask("tap My gym")["ok"] == true; }));
    ASSERT_TRUE(other.WaitUntil([&] { return other.State().contains("bodies"); }));
    EXPECT_NEAR(HandX(other), built.EnvironmentTransforms[0].PosX, 0.2);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
