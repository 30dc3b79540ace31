#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "core/Files.h"
#include "core/Guid.h"
#include "core/Process.h"
#include "engine/objects/Time.h"
#include "engine/text/Localization.h"
#include "server/store/Database.h"
#include "support/AnswerLosingRelay.h"
#include "support/LocalGame.h"
#include "support/RoomBot.h"
#include "support/TestServer.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A game in this process, in a room of a velmora-server that runs in a process of its own, so that the test can
/// stall it as a server does whose machine hangs: its sockets stay open and nothing answers. A bot is in the room too.
/// The game reaches the server's HTTPS port through a relay, which can lose the server's answers.
class StalledServerTest : public testing::Test {
protected:
    StalledServerTest() {
        const std::string greeting = server.ReadLine(60s).value_or("");
        EXPECT_THAT(greeting, testing::StartsWith("listening on https://"));
        const std::string url = greeting.substr(std::min(greeting.find("https"), greeting.size()));
        relay.emplace(static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
        const std::string relayedUrl = fmt::format("{}:{}", url.substr(0, url.rfind(':')), relay->Port());
        game.emplace(GameOptions{.serverUrl = relayedUrl, .certificate = folder / "certificate.pem"});
        EXPECT_TRUE(game->WaitUntil([&] { return game->State()["signedIn"] == true; }, 60));

        RemotePlayer creator(url, folder / "certificate.pem");
        creator.SignIn(NewGuid());
        const OpenRoom room(creator);
        bot.Enter(room.port, room.TokenFor(creator));
    }

    ~StalledServerTest() override {
        if (stalled) Resume();
    }

    /// The stop takes the server a moment after the signal is sent, and until then it can still answer a request.
    void Stall() {
        server.Signal(SIGSTOP);
        stalled = true;
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!EveryServerThreadIsStopped()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "The server did not stop";
            std::this_thread::sleep_for(1ms);
        }
    }

    /// From each thread's status line, whose state follows the program's name in brackets.
    bool EveryServerThreadIsStopped() const {
        const std::filesystem::path threads = fmt::format("/proc/{}/task", server.Id());
        for (const auto& thread : std::filesystem::directory_iterator(threads)) {
            const std::string status = Files::Read(thread.path() / "stat").value_or("");
            const size_t nameEnd = status.rfind(')');
            if (nameEnd == std::string::npos || status.substr(nameEnd + 1, 3) != " T ") return false;
        }
        return true;
    }

    void Resume() {
        server.Signal(SIGCONT);
        stalled = false;
    }

    NetworkManager& Network() { return (*game)->Network(); }
    bool RequestIsOut() { return (*game)->Backend().link.IsBusy(); }

    /// Runs frames until the condition holds, and notes what the player sees while the game reconnects. Frames are on
    /// the virtual clock, but in real time while a request is out, so that the game's clock keeps up with the HTTP
    /// time-out. False when `realSeconds` pass first, or when the server has ended, which fails the test: whatever
    /// the game then shows says nothing of how it meets a stalled server.
    bool RunUntil(const std::function<bool()>& condition, double realSeconds) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
        while (!condition()) {
            if (const auto status = server.Wait()) {
                ADD_FAILURE() << "The server ended, with status " << *status;
                return false;
            }
            if (std::chrono::steady_clock::now() > deadline) return false;
            game->Do("{} {}", RequestIsOut() ? "wait" : "step", Time::Step);
            RoomBot::PollAll();
            if (Network().Reconnector.IsReconnecting()) NoteWhatShows();
        }
        return true;
    }

    static bool IsToast(const nlohmann::json& widget) {
        return widget["name"].is_string() && widget["name"].get<std::string>().starts_with("Toast_");
    }

    nlohmann::json Widgets() { return game->Ask("widgets")["widgets"]; }

    void NoteWhatShows() {
        for (const auto& widget : Widgets()) {
            overlaidWhileReconnecting |=
                widget["name"] == "Caption" || widget["text"] == Localization::Text("loading.joining_room");
            toastedWhileReconnecting |= IsToast(widget);
        }
    }

    /// The texts of the toasts on the screen.
    std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (const auto& widget : Widgets())
            if (IsToast(widget)) texts.push_back(widget["text"]);
        return texts;
    }

    /// From the room list, as a player does; the server answers until the test stalls it.
    void JoinTheRoom() {
        game->Tap("Online");
        ASSERT_TRUE(RunUntil([&] { return game->Ask("tap Playground")["ok"] == true; }, 30));
        ASSERT_TRUE(RunUntil([&] { return game->State()["players"] == 2 && !game->State()["bodies"].empty(); }, 30));
        ASSERT_TRUE(RunUntil([&] { return bot.players.size() == 2; }, 30));
        // The room's map comes in a request of its own, whose failure would end the visit by its own rule.
        ASSERT_TRUE(RunUntil([&] { return !(*game)->Stores().level.IsMapEmpty(); }, 30));
    }

    /// Stalls the server and runs until the link has timed out and the game's first request for a new token is out.
    void StallUntilATokenIsAskedFor() {
        Stall();
        ASSERT_TRUE(RunUntil([&] { return Network().Reconnector.IsReconnecting(); }, 30));
        ASSERT_TRUE(RunUntil([&] { return RequestIsOut(); }, 30));
    }

    /// A count from the server's database, read beside the running server.
    int Count(Sql sql, Db::Values values = {}) { return Db(folder / Database::FileName).Count(sql, values); }

    TemporaryFolder folder;
    Process server{{Files::ProgramFolder() / "velmora-server", "--data", folder.Path(), "--port", "0"},
                   {.pipeOutput = true}};
    std::optional<AnswerLosingRelay> relay;
    bool stalled = false;
    RoomBot bot;
    std::optional<LocalGame> game;
    bool overlaidWhileReconnecting = false;
    bool toastedWhileReconnecting = false;
};

TEST_F(StalledServerTest, TheSceneStaysUncoveredAndAServerThatResumesIsRejoinedSilently) {
    JoinTheRoom();
    const uint16_t firstId = Network().Client.Id().value();
    StallUntilATokenIsAskedFor();
    game->Do("wait 1.5");
    NoteWhatShows();
    EXPECT_EQ(game->State()["scene"], "game");
    EXPECT_EQ(game->Ask("tap Restart")["ok"], true) << "Nothing covers the scene's controls";

    Resume();
    ASSERT_TRUE(RunUntil(
        [&] {
            return Network().Client.IsConnected() && bot.players.size() == 2 && !bot.players.contains(firstId) &&
                   game->State()["players"] == 2;
        },
        60));
    EXPECT_EQ(game->State()["scene"], "game");
    EXPECT_FALSE(overlaidWhileReconnecting);
    EXPECT_FALSE(toastedWhileReconnecting);
    EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(StalledServerTest, AServerThatStaysStalledEndsTheReconnectWithOneToastAndTheMenu) {
    JoinTheRoom();
    StallUntilATokenIsAskedFor();
    // Four token requests, each of which the HTTP client gives up after its time-out.
    ASSERT_TRUE(RunUntil([&] { return game->State()["scene"] == "menu"; }, 150));
    game->Do("step 0.3");
    EXPECT_FALSE(overlaidWhileReconnecting);
    EXPECT_FALSE(toastedWhileReconnecting);
    EXPECT_THAT(Toasts(), ElementsAre(Localization::Text("error.network_unreachable")));
    EXPECT_EQ(game->State()["players"], 0);
}

TEST_F(StalledServerTest, LeavingWhileTheGameReconnectsEndsTheReconnectWithoutAWord) {
    JoinTheRoom();
    StallUntilATokenIsAskedFor();
    game->Tap("Home");
    EXPECT_EQ(game->State()["scene"], "menu");
    // The token that it asked for comes now: a reconnect that went on would take the player back into the room.
    Resume();
    EXPECT_FALSE(RunUntil([&] { return game->State()["scene"] != "menu" || !Toasts().empty(); }, 5));
    EXPECT_FALSE(Network().Reconnector.IsReconnecting());
    EXPECT_FALSE(Network().Client.IsConnected() || Network().Client.IsConnecting());
}

TEST_F(StalledServerTest, AJoinFromTheMenuStillShowsItsOverlayAndItsFailure) {
    game->Tap("Online");
    ASSERT_TRUE(RunUntil([&] { return game->Shows("Playground"); }, 30));
    Stall();
    game->Tap("Playground");
    bool overlaid = false;
    // The HTTP client gives up after 15 s.
    ASSERT_TRUE(RunUntil(
        [&] {
            overlaid |= game->Shows(Localization::Text("loading.joining_room"));
            return !Toasts().empty();
        },
        30));
    EXPECT_TRUE(overlaid);
    EXPECT_THAT(Toasts(), ElementsAre(Localization::Text("error.network_unreachable")));
    EXPECT_EQ(game->State()["scene"], "menu");
}

TEST_F(StalledServerTest, ADeletionWhoseAnswerIsLostEndsWithTheServerAndTheDeviceAgreeing) {
    ASSERT_TRUE(RunUntil([&] { return game->Ask("tap DailyReward")["ok"] == true; }, 30));
    ASSERT_TRUE(RunUntil([&] { return game->State()["money"] == 50; }, 30));
    (*game)->Backend().client.PushUnsyncedPlayerDataAsync();
    constexpr Sql heldMoney =
        "SELECT count(*) FROM player_data WHERE json_extract(json, '$.MoneyData.MoneyAmount') = 50";
    ASSERT_TRUE(RunUntil([&] { return Count(heldMoney) == 1; }, 30));
    const std::string oldId = (*game)->Backend().account.PlayfabID();
    const int accounts = Count("SELECT count(*) FROM accounts");

    game->Tap("Settings");
    game->Tap("DeleteAccount");
    relay->losesAnswers = true;
    game->Tap("Delete");
    // The server carries the request out at once, and the HTTP client gives up on its answer after 15 s.
    ASSERT_TRUE(RunUntil([&] { return !Toasts().empty(); }, 30));
    EXPECT_THAT(Toasts(), ElementsAre(Localization::Text("error.network_unreachable")));
    EXPECT_GE(relay->silenced, 1);
    EXPECT_EQ(Count("SELECT count(*) FROM accounts WHERE id = ?", {oldId}), 0) << "The deletion reached the server";
    EXPECT_EQ(game->State()["money"], 50);
    relay->losesAnswers = false;
    ASSERT_TRUE(RunUntil([&] { return Toasts().empty(); }, 30));

    // The player sends it again, which succeeds, and the device forgets the account.
    game->Tap("DeleteAccount");
    game->Tap("Delete");
    ASSERT_TRUE(RunUntil([&] { return game->Shows(Localization::Text("DeleteAccountRequested")); }, 30));
    EXPECT_THAT(Toasts(), IsEmpty());
    EXPECT_EQ(game->State()["money"], 0);
    EXPECT_EQ(game->State()["signedIn"], false);
    EXPECT_EQ((*game)->Backend().account.PlayfabID(), "");
    const auto preferences = nlohmann::json::parse(Files::Read(game->DataPath() / "preferences.json").value());
    EXPECT_FALSE(preferences.contains("vlm_custom_id"));
    EXPECT_EQ(Count(heldMoney), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM accounts"), accounts - 1);
}

}  // namespace
