/*
 * Drives whole games by commands and taps, and compares what they show with what the server holds
 * for the account. Two tests give the game the options of a TestServer; the other two pass empty
 * options and work with the server folder in the game's own data. Sign-in comes first in each,
 * since the later steps need the account.
 */
#include <gmock/gmock.h>

#include "core/Files.h"
#include "support/GameProcess.h"
#include "support/LocalGame.h"
#include "support/TestServer.h"

namespace {

// The stated return type turns the JSON value into a bool inside the lambda.
bool SignsIn(Driven& game) {
    return game.WaitUntil([&]() -> bool { return game.State()["signedIn"]; });
}

}  // namespace

TEST(OnlineGameTest, AConflictOpensTheDialogAndEitherChoiceSettlesIt) {
    TestServer server;
    LocalGame game(server.OptionsForGame());
    ASSERT_TRUE(SignsIn(game));
    RemotePlayer otherDevice = server.Player(Preferences::Current().GetString("vlm_custom_id"));
    const auto progress = [](int regrabs) {
        return nlohmann::json{{"SyncData", {{"Revision", 0}}}, {"MoneyData", {{"RegrabsCount", regrabs}}}};
    };

    // First round: the game counts 1, the cloud 70, and KeepCloud leaves 70. Second round: the
    // cloud is set to 500, the game goes from 70 to 71, and KeepLocal leaves 71.
    for (const auto& [choice, cloudRegrabs, kept] : {std::tuple("KeepCloud", 70, 70), {"KeepLocal", 500, 71}}) {
        game->Backend().FinishRequests(std::chrono::seconds(30));
        otherDevice.Do("POST /v1/sync?forceOverwrite=true", progress(cloudRegrabs));
        game->Stores().money.AddRegrab();
        game.Relaunch();
        ASSERT_TRUE(game.WaitUntil([&] { return game.Shows(choice); }));
        game.Do("step 0.5");
        EXPECT_TRUE(game.Shows(std::to_string(cloudRegrabs)));
        game.Tap(choice);
        EXPECT_TRUE(game.WaitUntil([&] { return !game.Shows(choice); }));
        EXPECT_EQ(game.State()["regrabs"], kept);
        // The 0 sent here gives way because of preferCloud, so the answer shows the count that the
        // server holds after the choice.
        EXPECT_EQ(otherDevice.Do("POST /v1/sync?preferCloud=true", progress(0))["MoneyData"]["RegrabsCount"], kept);
    }
}

TEST(OnlineGameTest, AConflictThatADeletionOvertakesOffersNothingOfTheDeletedAccount) {
    TestServer server;
    LocalGame game(server.OptionsForGame());
    ASSERT_TRUE(SignsIn(game));
    RemotePlayer otherDevice = server.Player(Preferences::Current().GetString("vlm_custom_id"));
    // The game's own first sync must land before the other device writes, or it leaves nothing in conflict.
    game->Backend().FinishRequests(std::chrono::seconds(30));
    otherDevice.Do("POST /v1/sync?forceOverwrite=true",
                   {{"SyncData", {{"Revision", 0}}}, {"MoneyData", {{"RegrabsCount", 70}}}});
    game->Stores().money.AddRegrab();
    game.Relaunch();
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("KeepCloud"); }));

    // The deletion was asked for as the conflict came in, and the server has carried it out.
    ASSERT_TRUE(Await(game->Backend().deletion.Request()));
    // Nobody taps a choice here: the dialog has to close by itself.
    EXPECT_TRUE(game.WaitUntil([&] { return !game.Shows("KeepCloud"); }));
    EXPECT_EQ(game.State()["regrabs"], 0);
    // A second launch shows that neither the cloud's 70 nor the local count comes back from a file
    // or the server.
    game.Relaunch();
    ASSERT_TRUE(SignsIn(game));
    EXPECT_EQ(game.State()["regrabs"], 0);
}

TEST(OnlineGameTest, TheGamesOwnServerKeepsItsAddressAndEndsWithTheGame) {
    const TemporaryFolder folder;
    std::set<std::string> ports;
    for (int start = 0; start < 2; ++start) {
        GameProcess game(folder.Path(), {});
        ASSERT_TRUE(SignsIn(game));
        // The iterator from insert points to the port whether it is new or was there already. A
        // second start on the same port therefore leaves one element, which is checked after the
        // loop.
        const std::string port = *ports.insert(Files::Read(folder / "server/port").value()).first;
        RemotePlayer visitor("https://127.0.0.1:" + port, folder / "server/certificate.pem");
        // The visitor has no session, so a refusal with 401 is the sign that the server is up.
        EXPECT_EQ(visitor.Send("GET /v1/time").status, 401);
        game.Kill();
        // The condition is not meant to come true: it repeats the request while the server still
        // answers, until the lost connection throws.
        EXPECT_THROW(AwaitDone([&] { return visitor.Send("GET /v1/time").status == 0; }), HttpFailure);
    }
    EXPECT_EQ(ports.size(), 1);
}

TEST(OnlineGameTest, QuittingSyncsAndALostServerGetsTheMapsAgain) {
    LocalGame game({});
    const auto mapsOnServer = [&] { return Await(game->Backend().client.GetMyMaps()).value().size(); };
    ASSERT_TRUE(SignsIn(game));
    game.Do("wait 1");
    LevelData level;
    game->Stores().maps.SaveMap(level, "Mine");
    game->Stores().maps.SaveCover(level.MapId, SmallCover());
    game->Quit();
    EXPECT_EQ(mapsOnServer(), 1);

    // The server loses its folder while the game has quit, so the map can come back only from the
    // game's own copy.
    std::filesystem::remove_all(game.DataPath() / "server");
    game.Relaunch();
    ASSERT_TRUE(SignsIn(game));
    EXPECT_TRUE(game.WaitUntil([&] { return mapsOnServer() == 1; }));
}
