/*
 * Plays whole visits to online rooms: joining, swinging, chatting, translating, kicking,
 * reconnecting and losing the server. The fixture signs one game in at a test server, and the
 * other player is either a bot or a second game process. Nothing runs by itself here, so tests
 * wait through the fixture's Until, which steps the other games and polls the bots between frames.
 * Most tests begin by meeting the bot and opening the chat, which asks for a birth date first.
 */
#include <gmock/gmock.h>

#include <random>

#include "core/Files.h"
#include "core/image/ImageCodec.h"
#include "engine/render/Renderer.h"
#include "engine/text/Localization.h"
#include "platform/Preferences.h"
#include "support/GameProcess.h"
#include "support/LocalGame.h"
#include "support/LossyRelay.h"
#include "support/RoomBot.h"
#include "support/TestServer.h"

using namespace VelmoraShared::Network;

namespace {

constexpr const char* AdultYear = "2000";

/// A game in this process, signed in at a server that has a translator.
class RoomPlayTest : public testing::Test {
protected:
    RoomPlayTest() {
        server.Stop();
        // Written while the server is down, so that it is there when the server starts again. The
        // translator only puts the languages in front: "Good morning" from en to es becomes
        // "en-es: Good morning".
        Files::Write(server.DataPath() / "settings.json", R"({"translator": ["sed", "s/^/{from}-{to}: /"]})");
        server.Start();
        game.emplace(server.OptionsForGame());
        playing.push_back(&*game);
        EXPECT_TRUE(Until([&] { return game->State()["signedIn"] == true; }));
    }

    /// Keeps every game and bot running meanwhile, so that none times out.
    bool Until(const std::function<bool()>& condition) {
        return game->WaitUntil(
            [&] {
                // The first entry is the game that WaitUntil is already running, so it is left out
                // here.
                for (Driven* other : playing | std::views::drop(1)) other->Do("step 0.02");
                RoomBot::PollAll();
                return condition();
            },
            60);
    }

    bool UntilShown(Driven& who, const std::string& label) {
        return Until([&] { return who.Shows(label); });
    }

    /// It waits until nothing covers the control.
    void Tap(Driven& who, const std::string& label) {
        // A failed assertion leaves this helper but not the test that called it, so later steps
        // still run.
        ASSERT_TRUE(Until([&] { return who.Ask("tap " + label)["ok"] == true; })) << label;
        who.Do("step 0.7");
    }

    void JoinFromTheList(Driven& who, const std::string& mapName, int players) {
        Tap(who, "Online");
        Tap(who, mapName);
        // The count includes the player who joins, so 2 means one other is there.
        ASSERT_TRUE(Until([&] { return who.State()["players"] == players && !who.State()["bodies"].empty(); }))
            << "The room's map is fetched, and a gymnast put on it";
    }

    /// Scrolls the list of years down to the one wanted.
    void OpenChat(Driven& who, const std::string& birthYear) {
        for (const char* label : {"Chat", "BirthMonth", "03", "BirthYear"}) Tap(who, label);
        // A tap on a year that is not in view is refused, so the list is turned by one notch and
        // tried again. The pointer has to be over the list for the wheel to reach it. The bound
        // ends the loop for a year that the list does not have.
        for (int turns = 0; who.Ask("tap " + birthYear)["ok"] != true; ++turns) {
            ASSERT_LT(turns, 100);
            who.Do("mouse 0.6 0.35");
            who.Do("wheel -1");
            who.Do("step 0.3");
        }
        who.Do("step 0.5");
        Tap(who, "SubmitBirthDate");
        ASSERT_TRUE(UntilShown(who, "QuickChat"));
    }

    void Type(Driven& who, const std::string& text) {
        Tap(who, "ChatInput");
        // The text goes in as an argument, so braces in it are not read as part of the format.
        who.Do("type {}", text);
        who.Do("step 0.1");
        Tap(who, "Send");
    }

    /// The game joins a room in which an adult bot waits.
    void MeetTheBot() {
        // The bot gives its age before it enters, so that its own lines may be free text.
        botsAccount.Do("POST /v1/chat/access/dob", {{"BirthMonth", 1}, {"BirthYear", 1990}});
        room.emplace(botsAccount);
        bot.Enter(room->port, room->TokenFor(botsAccount));
        JoinFromTheList(*game, "Playground", 2);
    }

    bool ReturnsToTheMenuWith(std::string_view toastKey) {
        // The toast is awaited first, since it may be gone by the time the menu is looked at.
        return UntilShown(*game, Localization::Text(toastKey)) &&
               Until([&] { return game->State()["scene"] == "menu"; }) && game->State()["players"] == 0;
    }

    Player& OtherPlayer() {
        const auto& players = (*game)->Network().hub.Players();
        // The result is not checked, so a remote player has to be in the room. With more than one,
        // whichever comes first is taken.
        return *std::ranges::find_if(players, [](const auto& entry) {
                    return !entry.second->identity.IsLocalOwner;
                })->second;
    }

    TestServer server;
    std::optional<LocalGame> game;
    // The fixture's own game comes first; Until relies on that. The pointers are not owned, so
    // Until must not be called once a game added by a test is gone.
    std::vector<Driven*> playing;
    std::optional<OpenRoom> room;
    RoomBot bot;
    // Members are set up before the constructor's body, so this account is made before the server
    // is stopped and has to outlast the restart.
    RemotePlayer botsAccount = server.Player();
};

TEST_F(RoomPlayTest, ARoomOfAMapWhoseCoverIsNoCoverOpensWithoutOne) {
    // A cover downloaded before the server checked covers may unpack to thousands of pixels a side.
    PlayerStores& stores = (*game)->Stores();
    LevelData level{.BarTransforms = {{.PosY = 4}}};
    stores.maps.SaveMap(level, "Tower");
    // Saved straight into the store, which puts the oversized cover in place as an earlier
    // download would have.
    stores.maps.SaveCover(level.MapId, ImageCodec::EncodeWebP(Bitmap(4096, 4096), 0));
    for (const char* label : {"Online", "CreateRoom", "MyMaps", "Play"}) Tap(*game, label);
    ASSERT_TRUE(Until([&] { return game->State()["players"] == 1; }));
    const nlohmann::json rooms = botsAccount.Do("GET /v1/rooms");
    ASSERT_EQ(rooms.size(), 1);
    EXPECT_EQ(rooms[0]["MapName"], "Tower");
}

TEST_F(RoomPlayTest, TwoPlayersMeetSeeEachOtherSwingAndChat) {
    const TemporaryFolder hostsData;
    GameProcess host(hostsData.Path(), server.FlagsForGame());
    // A process and a data folder of its own make the host a different player from the game in
    // this process.
    playing.push_back(&host);
    server.MakeAdmin((*game)->Stores().maps.CurrentPlayFabId());
    // The game signed in before it was made an administrator, so it starts again to learn of it.
    game->Relaunch();
    ASSERT_TRUE(Until([&] { return host.State()["signedIn"] == true && (*game)->Stores().session.IsAdmin(); }));

    for (const char* label : {"Online", "CreateRoom", "High Bar"}) Tap(host, label);
    ASSERT_TRUE(Until([&] { return host.State()["players"] == 1; }));
    JoinFromTheList(*game, "High Bar", 2);

    const SceneObject& hips = OtherPlayer().CharacterTransforms()[Bone::Root];
    const Renderer& body = *OtherPlayer().CosmeticInstances().at(CharacterCategory::BODY)->Get<Renderer>();
    // The position to compare with is taken only once the gymnast is drawn, so that its first
    // placement does not count as a swing.
    ASSERT_TRUE(Until([&] { return body.IsActiveAndEnabled(); }));
    const Vector3 seenHanging = hips.Position();
    // The touch stays down until it is lifted below, and the swing has to be seen in the other
    // process meanwhile.
    host.Do("touch 1 0.75 0.9");
    EXPECT_TRUE(Until([&] { return glm::distance(hips.Position(), seenHanging) > 0.2f; }));
    host.Do("lift 1");
    EXPECT_TRUE(UntilShown(*game, OtherPlayer().identity.Username));

    OpenChat(host, AdultYear);
    Type(host, "Watch my giant");
    // This game's chat is still closed, so the line shows up as an unread mark first.
    ASSERT_TRUE(UntilShown(*game, "Unread"));
    OpenChat(*game, AdultYear);
    EXPECT_TRUE(game->Shows("Watch my giant"));
    EXPECT_FALSE(game->Shows("Translate")) << "Both speak the same language";
    Type(*game, "Very good");
    EXPECT_TRUE(UntilShown(host, "Very good"));

    for (const char* label : {"Close", "Players"}) Tap(host, label);
    // The host's own row: no name floats over one's own gymnast.
    const std::string hostsName = OtherPlayer().identity.Username;
    ASSERT_TRUE(UntilShown(host, hostsName));
    EXPECT_FALSE(host.Ask(fmt::format("tap {}", hostsName))["ok"]) << "Only an administrator's rows answer a tap";

    for (const char* label : {"Close", "Players"}) Tap(*game, label);
    Tap(*game, OtherPlayer().identity.Username);
    Tap(*game, "Kick");
    EXPECT_TRUE(UntilShown(host, Localization::Text("error.kicked_by_server")));
    EXPECT_TRUE(Until([&] { return host.State()["scene"] == "menu" && game->State()["players"] == 1; }));
}

TEST_F(RoomPlayTest, ALineCanBeTranslatedReportedAndMuted) {
    MeetTheBot();
    OpenChat(*game, AdultYear);
    (*game)->Stores().settings.SetLanguage(1);
    bot.Say("Good morning");
    Tap(*game, "Translate");
    EXPECT_TRUE(UntilShown(*game, "en-es: Good morning"));
    // The second tap puts the original line back.
    Tap(*game, "Translate");
    EXPECT_TRUE(game->Shows("Good morning"));

    Tap(*game, "Report");
    EXPECT_TRUE(Until([&] {
        int reports = 0;
        // The report reaches the database some time after the tap, so the count is read again on
        // each turn.
        server.Store().Read([&](Db& db) { reports = db.Count("SELECT count(*) FROM reports"); });
        return reports == 1;
    }));
    Tap(*game, "Mute");
    EXPECT_FALSE(game->Shows("Good morning"));
}

TEST_F(RoomPlayTest, AnotherPlayersNameAndLinesShowWithoutWhatTurnsThemAround) {
    // A name stored before the server refused such names, and lines that the server relays as they were said.
    const std::string name = "\u202Elive\u202C \u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645\u200B";
    // Written straight into the database, past the checks on names, and before the bot enters, so
    // that the room hears this name.
    server.Store().Write(
        [&](Db& db) { db.Execute("UPDATE accounts SET name = ? WHERE id = ?", {name, botsAccount.id}); });
    MeetTheBot();
    OpenChat(*game, AdultYear);
    bot.Say("\u2066Good\u200B morning\u2069 \U0001F469\u200D\U0001F4BB\u200F");
    // The isolates, the zero-width space and the right-to-left mark are gone, but the U+200D
    // inside the emoji stays, as does the U+200C in the name below.
    EXPECT_TRUE(UntilShown(*game, "Good morning \U0001F469\u200D\U0001F4BB"));
    EXPECT_TRUE(game->Shows("live \u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645"));
    EXPECT_EQ(OtherPlayer().identity.Username, "live \u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645");
    const nlohmann::json shown = game->Do("widgets");
    for (const auto& widget : shown["widgets"]) {
        const std::string text = widget["text"];
        for (const char* mark : {"\u202E", "\u2066", "\u2069", "\u200B", "\u200F"})
            EXPECT_EQ(text.find(mark), text.npos) << text;
    }
}

TEST_F(RoomPlayTest, TheQuickChatPickerTakesThePlaceOfAnEmptyChat) {
    MeetTheBot();
    OpenChat(*game, AdultYear);
    ASSERT_TRUE(game->Shows("chat.empty"));
    Tap(*game, "QuickChat");
    EXPECT_FALSE(game->Shows("chat.empty")) << "It would stand behind the picker";
    // The same control puts the picker away again.
    Tap(*game, "QuickChat");
    EXPECT_TRUE(game->Shows("chat.empty"));
}

TEST_F(RoomPlayTest, ALineThatNoDatagramHoldsIsRefusedAndKept) {
    MeetTheBot();
    OpenChat(*game, AdultYear);
    std::string line;
    // The line has as many characters as a message may have, but each takes three bytes in UTF-8.
    // It passes a limit counted in characters and is still too big to send.
    for (int i = 0; i < ChatMessage::MaxLength; ++i) line += "体";
    Type(*game, line);
    EXPECT_TRUE(game->Shows(Localization::Text("error.chat_rejected")));
    EXPECT_FALSE(game->Shows("ChatText"));
    // The refused text is still in the input, so the player does not have to write it again.
    EXPECT_TRUE(game->Shows(line));
}

TEST_F(RoomPlayTest, AChildSeesAndSendsOnlyTheCatalogue) {
    MeetTheBot();
    bot.Say("Said before the age was known");
    bot.Send(ToServer::CannedChatMessage{"greeting", "chat_quick_hello"});
    // The bot hears its own lines back from the server, so both have been relayed before the game
    // opens its chat.
    ASSERT_TRUE(Until([&] { return bot.chat.size() == 2; }));
    const auto thisYear =
        std::chrono::year_month_day(floor<std::chrono::days>(std::chrono::system_clock::now())).year();
    // Counted from today's year, so that the player stays a child whenever the test runs: in 2030
    // it would pick 2022.
    OpenChat(*game, std::to_string(static_cast<int>(thisYear) - 8));

    EXPECT_FALSE(game->Shows("ChatInput"));
    Tap(*game, "🔥");
    EXPECT_TRUE(Until([&] { return bot.chat.back().Message == "🔥"; }));
    EXPECT_TRUE(game->Shows(Localization::Text("chat_quick_hello")));
    // The catalogue line from before shows while the free one does not, so the chat sorts lines by
    // kind and not by when they came.
    EXPECT_FALSE(game->Shows("Said before the age was known"));

    Tap(*game, "QuickChat");
    ASSERT_TRUE(game->Shows("🚀"));
    game->Do("key Escape down");
    game->Do("step 0.3");
    EXPECT_FALSE(game->Shows("🚀"));
    EXPECT_TRUE(game->Shows("ChatList")) << "Escape puts the picker away before it closes the chat";
}

TEST_F(RoomPlayTest, AFriendFollowsIntoAPrivateRoomFromTheFriendsScreen) {
    // Signing in with the custom id from this process's preferences gives the same account as the
    // game's, which can then be befriended from outside.
    RemotePlayer me = server.Player(Preferences::Current().GetString("vlm_custom_id"));
    botsAccount.Befriend(me);
    room.emplace(botsAccount, true);
    bot.Enter(room->port, room->TokenFor(botsAccount));
    Tap(*game, "Friends");
    Tap(*game, "Join");
    EXPECT_TRUE(Until([&] { return game->State()["players"] == 2 && !game->State()["bodies"].empty(); }));
    EXPECT_TRUE(Until([&] { return bot.players.size() == 2; }));
}

TEST_F(RoomPlayTest, ACutLinkReconnects) {
    room.emplace(botsAccount);
    bot.Enter(room->port, room->TokenFor(botsAccount));
    // One datagram in five is dropped and one in five doubled, and delays of up to 0.05 s can
    // change their order.
    LossyRelay relay(room->port, {.dropped = 0.2, .doubled = 0.2, .longestDelaySeconds = 0.05});
    NetworkManager& network = (*game)->Network();
    // The connection is set up by hand, because joining from the list would go to the room's own
    // port and past the relay.
    std::tie(network.ip, network.port, network.roomId) = std::tuple("127.0.0.1", relay.Port(), room->id);
    network.playerToken = Await((*game)->Backend().client.JoinRoom(room->id)).value();
    network.Connect(NetworkManager::DefaultConnectAttempts);
    ASSERT_TRUE(Until([&] { return game->State()["players"] == 2; }));
    // Kept to tell the new connection from the old one after the cut.
    const uint16_t firstId = network.Client.Id().value();

    relay.isCut = true;
    // The comma polls the bots first and then gives the condition, so the bot's own link stays
    // alive while the game's is cut.
    ASSERT_TRUE(game->StepUntil([&] { return RoomBot::PollAll(), network.Reconnector.IsReconnecting(); }, 20));
    EXPECT_EQ(game->State()["scene"], "game");
    relay.isCut = false;
    // The bot must see the old id gone and two players left: the game is back under a new id, and
    // its old gymnast does not linger.
    EXPECT_TRUE(Until(
        [&] { return game->State()["players"] == 2 && !bot.players.contains(firstId) && bot.players.size() == 2; }));
}

TEST_F(RoomPlayTest, AStoppedServerReturnsThePlayerToTheMenu) {
    MeetTheBot();
    server.Stop();
    EXPECT_TRUE(ReturnsToTheMenuWith("error.network_unreachable"));
    // A map played alone after the lost room must show nothing of the chat.
    game->Do("map High Bar");
    EXPECT_FALSE(game->Shows("Chat"));
}

TEST_F(RoomPlayTest, NoiseFromTheServerHarmsNobody) {
    MeetTheBot();
    OpenChat(*game, AdultYear);
    // A fixed seed gives the same noise on every run, so a failure can be repeated.
    std::mt19937 random(5);
    for (int i = 0; i < 2000; ++i) {
        const auto id = static_cast<ServerToClientId>(i % 12);
        // These two would rightly be obeyed, ending the visit or changing the map, and the test
        // could not go on as before.
        if (id == ServerToClientId::KickPlayer || id == ServerToClientId::UpdateMap) continue;
        Bytes noise(random() % 300);
        // The shift by 0 to 31 bits makes small numbers common: a shift by 28 leaves 0 to 15.
        // Evenly spread bytes would seldom look like the small counts and ids of real messages.
        std::ranges::generate(noise, [&] { return random() >> random() % 32; });
        Message content;
        content.AddVarULong(static_cast<uint16_t>(id));
        // A proper start with the bot's own id takes the noise past the first checks and into the
        // reading of the pose.
        if (id == ServerToClientId::UpdateMovement)
            content.AddUShort(bot.Id()).AddByte(BoneCount).AddUInt(PlayerMovementSync::PositionMask);
        (*game)->Network().Client.messageReceived.Raise(content.AddMessage(Message(noise)));
        // The condition fails on its first call and holds on its second, so the game gets to run
        // on what it was fed every 50 messages.
        if (i % 50 == 0) Until([polls = 0]() mutable { return ++polls > 1; });
    }
    EXPECT_LE(game->State()["players"], SharedConstants::MaxPlayers);
    Type(*game, "Still here");
    // The line has to come back through the real server, which shows that the connection still
    // works both ways.
    EXPECT_TRUE(Until([&] { return !bot.chat.empty(); }));
}

}  // namespace
