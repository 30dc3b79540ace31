/*
 * Runs whole rooms against a test server. Accounts ask for rooms and tokens over HTTP, bots
 * connect to a room's port with those tokens, and the tests compare what the bots were sent with
 * what the HTTP routes answer. Many tests begin with EnterBoth, which puts two bots into the
 * fixture's room. Messages arrive some time after they are sent, so checks wait through
 * RoomBot::WaitUntil for a bot's players, answers or farewell. The last tests count how many rooms
 * one creator, host or home line can open.
 */
#include <gmock/gmock.h>

#include <deque>
#include <random>

#include "core/Files.h"
#include "core/Guid.h"
#include "online/protocol/CannedChatCatalog.h"
#include "support/LoopbackAddresses.h"
#include "support/LossyRelay.h"
#include "support/RoomBot.h"
#include "support/TestServer.h"

using namespace VelmoraShared::Network;

namespace {

constexpr int AdultYear = 1990;

class RoomsTest : public testing::Test {
protected:
    // Asks for a new token at each call, since a token lets only one connection in.
    void Enter(RoomBot& bot, RemotePlayer& player) { bot.Enter(room.port, room.TokenFor(player)); }

    // Returns once ann has been told of two players, herself included. A failed ASSERT_TRUE ends
    // only this helper, not the test that called it.
    void EnterBoth() {
        Enter(ann, annsAccount);
        Enter(bob, bobsAccount);
        ASSERT_TRUE(RoomBot::WaitUntil([&] { return ann.players.size() == 2; }));
    }

    static void GiveBirthYear(RemotePlayer& player, int year) {
        player.Do("POST /v1/chat/access/dob", {{"BirthMonth", 1}, {"BirthYear", year}});
    }

    // Takes the answer out of the bot's map, so that a second answer under the same identifier can
    // be awaited afresh, as the translation test does.
    static std::string AnswerTo(RoomBot& bot, const std::string& lineId) {
        RoomBot::WaitUntil([&] { return bot.answers.contains(lineId); });
        return bot.answers.extract(lineId).mapped();
    }

    // Builds the text that a bot records for a refused line, in the same form as "echo" or
    // "blocked", so that tests compare plain strings.
    static std::string Failed(ChatFailureReason reason) { return fmt::format("failed {}", static_cast<int>(reason)); }

    // Copies the notice and leaves it with the bot, so it can be asked for more than once. If none
    // came in time, value() throws and the test fails.
    static DisconnectNotice FarewellOf(RoomBot& bot) {
        RoomBot::WaitUntil([&] { return bot.farewell.has_value(); });
        return bot.farewell.value();
    }

    // Members are built in this order and destroyed in reverse, so the server is there before the
    // accounts, the room and the bots, and outlasts them.
    TestServer server;
    RemotePlayer annsAccount = server.Player();
    RemotePlayer bobsAccount = server.Player();
    OpenRoom room{annsAccount};
    RoomBot ann;
    RoomBot bob;
};

TEST_F(RoomsTest, IntroducesPlayersByTheirAccountsAndShowsThemToFriends) {
    annsAccount.Befriend(bobsAccount);
    EnterBoth();
    EXPECT_EQ(bob.players.at(ann.Id()).username, annsAccount.name);
    EXPECT_EQ(ann.players.at(bob.Id()).accountId, bobsAccount.id);
    // The map that comes over the connection has no bars; the player-map route gives the one bar
    // that the room was opened with.
    EXPECT_TRUE(bob.map.value().BarTransforms.empty());
    EXPECT_EQ(bobsAccount.Do(room.Route("GET", "/player-map"))["BarTransforms"].size(), 1);

    const nlohmann::json listed = bobsAccount.Do("GET /v1/rooms?language=en&limit=20").at(0);
    EXPECT_EQ(listed["CreatorName"], annsAccount.name);
    EXPECT_EQ(listed["PlayerCount"], 2);
    EXPECT_EQ(listed["Ip"], "127.0.0.1");
    // The list goes on after the room named by the cursor, and with a single room nothing follows
    // it.
    EXPECT_TRUE(bobsAccount.Do("GET /v1/rooms?cursor=" + room.id).empty());
    EXPECT_EQ(annsAccount.Do("GET /v1/friends").at(0)["CurrentRoom"]["RoomId"], room.id);

    bob.link.Disconnect();
    EXPECT_TRUE(RoomBot::WaitUntil([&] { return ann.players.size() == 1; }));
    // Asked only after ann has heard that bob is gone; before that the server may still count him
    // as present.
    EXPECT_TRUE(annsAccount.Do("GET /v1/friends").at(0)["CurrentRoom"].is_null());
}

TEST_F(RoomsTest, APrivateRoomIsForItsCreatorsFriends) {
    const OpenRoom closed(annsAccount, true);
    // The second argument above makes the room private. Bob can neither join nor fetch the map
    // until the friendship exists, and a room that is already open takes the new friendship into
    // account.
    EXPECT_EQ(bobsAccount.Send(closed.Route("POST", "/join")).status, Status::Forbidden);
    EXPECT_EQ(bobsAccount.Send(closed.Route("GET", "/player-map")).status, Status::Forbidden);
    annsAccount.Befriend(bobsAccount);
    bob.Enter(closed.port, closed.TokenFor(bobsAccount));
}

TEST_F(RoomsTest, TheSixteenthPlayerIsRefusedEvenWithAToken) {
    // Issued while there are still free seats, so that the later refusal comes from the full room
    // and not from the lack of a token. An unused token holds no seat.
    const std::string early = room.TokenFor(bobsAccount);
    // The crowd leaves one seat free and ann takes it, which makes bob one too many.
    std::array<RoomBot, SharedConstants::MaxPlayers - 1> crowd;
    for (RoomBot& bot : crowd) {
        RemotePlayer account = server.Player();
        Enter(bot, account);
    }
    Enter(ann, annsAccount);
    EXPECT_FALSE(bob.Connect(room.port, early));
    EXPECT_EQ(bobsAccount.Send(room.Route("POST", "/join")).status, Status::Conflict);

    // A player whose connection has dropped gets their own seat back.
    RoomBot annAgain;
    Enter(annAgain, annsAccount);
    // The count stays at MaxPlayers because the new connection replaces the old one, which is told
    // that it is disconnected.
    EXPECT_EQ(annAgain.players.size(), SharedConstants::MaxPlayers);
    EXPECT_EQ(FarewellOf(ann).reason, DisconnectReason::Disconnected);
}

TEST_F(RoomsTest, TurnsAwayASpentTokenAndAnotherVersion) {
    const std::string token = room.TokenFor(annsAccount);
    ASSERT_TRUE(ann.Connect(room.port, token));
    // Ann's connection has spent the token, and bob is turned away although the room has seats
    // left.
    EXPECT_FALSE(bob.Connect(room.port, token));

    // The version is stated only after connecting, so a wrong one does not fail Connect but ends
    // in a kick with a text that names the cause.
    ann.Send(PlayerConnectionData{.ProtocolVersion = SharedConstants::ProtocolVersion - 1});
    EXPECT_EQ(FarewellOf(ann).reason, DisconnectReason::Kicked);
    EXPECT_THAT(FarewellOf(ann).text.value(), testing::HasSubstr("version"));
}

TEST_F(RoomsTest, RelaysAPoseOnlyUnderItsSendersIdAndOnlyInItsRoom) {
    EnterBoth();
    RemotePlayer strangersAccount = server.Player();
    const OpenRoom elsewhere(strangersAccount);
    RoomBot stranger;
    stranger.Enter(elsewhere.port, elsewhere.TokenFor(strangersAccount));

    MovementUpdate pose(16, 0x3FFF);
    std::vector<std::pair<uint16_t, float>> seen;
    bob.poseReceived.Subscribe([&](uint16_t id, Message& body) {
        // Built with the same two arguments as the pose that is sent, so that both ends read and
        // write the same layout.
        MovementUpdate read(16, 0x3FFF);
        EXPECT_TRUE(read.TryReadBody(body));
        seen.emplace_back(id, read.Positions[0].x);
    });
    // Two poses that bob must not see go first: one from another room, and one that ann sends
    // under bob's identifier. They leave before x is set to 7, so if one got through, seen would
    // hold an extra element or another value.
    stranger.SendPose(pose, stranger.Id());
    ann.SendPose(pose, bob.Id());
    pose.Positions[0].x = 7;
    ann.SendPose(pose, ann.Id());
    RoomBot::WaitUntil([&] { return !seen.empty(); });
    EXPECT_THAT(seen, testing::ElementsAre(std::pair(ann.Id(), 7.0f)));
}

TEST_F(RoomsTest, OnlyAnAdministratorKicksOrClosesARoom) {
    server.MakeAdmin(annsAccount.id);
    EnterBoth();
    bob.Send(ToServer::KickPlayer{ann.Id()});
    // This line is sent after the kick, and waiting for its answer gives the kick time to do harm
    // before ann's connection is checked below.
    AnswerTo(bob, bob.Say("Has that come?"));
    EXPECT_EQ(bobsAccount.Send(room.Route("DELETE")).status, Status::Forbidden);

    ann.Send(ToServer::KickPlayer{bob.Id()});
    EXPECT_EQ(FarewellOf(bob).reason, DisconnectReason::Kicked);
    EXPECT_TRUE(ann.link.IsConnected());

    annsAccount.Do(room.Route("DELETE"));
    // Closing the room also puts out the administrator who asked for it.
    EXPECT_EQ(FarewellOf(ann).reason, DisconnectReason::Kicked);
    EXPECT_EQ(bobsAccount.Send(room.Route("POST", "/join")).status, Status::NotFound);
}

TEST_F(RoomsTest, DeletingAnAccountClosesTheRoomsThatItOpened) {
    EnterBoth();
    const OpenRoom other(annsAccount);
    // The list shows only the room with players in it. The second room is empty, so only its join
    // route can tell whether it was closed.
    ASSERT_EQ(bobsAccount.Do("GET /v1/rooms?language=en&limit=50").size(), 1);
    annsAccount.Do("POST /v1/players/deletion-request");

    EXPECT_TRUE(bobsAccount.Do("GET /v1/rooms?language=en&limit=50").empty());
    // as_const gives both pointers the type const OpenRoom*; a braced list needs one common type
    // to be looped over.
    for (const OpenRoom* closed : {&std::as_const(room), &other})
        EXPECT_EQ(bobsAccount.Send(closed->Route("POST", "/join")).status, Status::NotFound);
    EXPECT_EQ(FarewellOf(ann).reason, DisconnectReason::Kicked);
    // Bob's account is untouched, but he loses his place together with the room.
    EXPECT_EQ(FarewellOf(bob).reason, DisconnectReason::Kicked);
}

TEST_F(RoomsTest, MergingAnAccountIntoAnotherClosesTheRoomsThatTheSourceOpened) {
    EnterBoth();
    RemotePlayer target = server.Player();
    const OpenRoom targets(target);
    // The account that stays makes the call and names the one to be merged by its session ticket.
    target.Do("POST /v1/players/merge", {{"SourceSessionTicket", annsAccount.ticket}});

    // The target's room has nobody in it and is not listed, so an empty list means that ann's room
    // is gone.
    EXPECT_TRUE(bobsAccount.Do("GET /v1/rooms?language=en&limit=50").empty());
    EXPECT_EQ(bobsAccount.Send(room.Route("POST", "/join")).status, Status::NotFound);
    EXPECT_EQ(FarewellOf(bob).reason, DisconnectReason::Kicked);
    EXPECT_EQ(bobsAccount.Send(targets.Route("POST", "/join")).status, Status::Ok) << "the target's own room stays";
}

TEST_F(RoomsTest, ChecksChatWhateverTheClientLetsThrough) {
    using enum ChatFailureReason;
    EnterBoth();
    // Without a birth year an account may send only lines from the catalogue, and free text fails
    // as if it were a canned line that does not exist.
    EXPECT_EQ(AnswerTo(ann, ann.Say("My age is not known yet")), Failed(InvalidCanned));
    GiveBirthYear(annsAccount, AdultYear);
    EXPECT_EQ(AnswerTo(ann, ann.Say("Write to ann@example.com")), "blocked");
    EXPECT_EQ(AnswerTo(ann, ann.Say("Oh shit")), "blocked");
    GiveBirthYear(bobsAccount, AdultYear);
    // Between the letters stands a zero-width space, which must be passed over when words are
    // compared.
    EXPECT_EQ(AnswerTo(bob, bob.Say("Oh sh\u200Bit")), "blocked") << "a character that shows nothing splits no word";
    // It fits on its way there, and not with the sender's name on its way back.
    std::string longest;
    // The character takes three bytes in UTF-8, so the line is 395 * 3 = 1,185 bytes long before
    // any name is added.
    for (int i = 0; i < 395; ++i) longest += "体";
    EXPECT_EQ(AnswerTo(ann, ann.Say(longest)), Failed(DeliveryFailed));
    EXPECT_EQ(AnswerTo(ann, ann.Say("Nice regrab")), "echo");

    bob.Send(ToServer::CannedChatMessage{"forged", "Not in the catalogue"});
    EXPECT_EQ(AnswerTo(bob, "forged"), Failed(InvalidCanned));
    // Of all the lines so far only "Nice regrab" was passed on. The blocked and failed ones must
    // not have reached bob.
    ASSERT_EQ(bob.chat.size(), 1);
    EXPECT_EQ(bob.chat[0].Username, annsAccount.name);

    // As it reads: a capital inside a word hides no word, a tab parts words, and a line that shows nothing is blank.
    RoomBot cat;
    RemotePlayer catsAccount = server.Player();
    GiveBirthYear(catsAccount, AdultYear);
    Enter(cat, catsAccount);
    for (const char* said : {"you sHit", "you\tbastard"}) EXPECT_EQ(AnswerTo(cat, cat.Say(said)), "blocked") << said;
    // The first is two combining accents with no letter beneath them, the second two characters
    // without width. Neither leaves anything to read.
    for (const char* blank : {"\u0301\u0301", "\u200B\u2060"})
        EXPECT_EQ(AnswerTo(cat, cat.Say(blank)), Failed(DeliveryFailed)) << blank;
    EXPECT_EQ(AnswerTo(cat, cat.Say("Nice swing\nsee you")), "echo");

    std::string last;
    // Sent without waiting for answers, fifty lines outrun the limit before the last one is
    // handled. Only the last answer is checked, since how many pass before it does not matter
    // here.
    for (int i = 0; i < 50; ++i) last = ann.Say("Again");
    EXPECT_EQ(AnswerTo(ann, last), Failed(RateLimited));
}

TEST_F(RoomsTest, AChildNeitherSendsNorGetsFreeText) {
    GiveBirthYear(annsAccount, AdultYear);
    // Counted back from the current year, because a fixed year would in time be that of an adult.
    // In 2030 this gives 2022.
    GiveBirthYear(bobsAccount,
                  static_cast<int>(
                      std::chrono::year_month_day(floor<std::chrono::days>(std::chrono::system_clock::now())).year()) -
                      8);
    EnterBoth();
    EXPECT_EQ(AnswerTo(bob, bob.Say("Hello")), Failed(ChatFailureReason::InvalidCanned));

    const std::string phrase(CannedChatCatalog::Entries().front().KeyOrEmoji);
    // The free text goes out before the canned line. Once bob has the canned one, a chat that
    // holds nothing else shows that "Hello" was kept from him.
    ann.Say("Hello");
    ann.Send(ToServer::CannedChatMessage{"canned", phrase});
    // A bot records "echo" for lines of others as well as for its own, so bob can wait for what
    // ann sent.
    EXPECT_EQ(AnswerTo(bob, "canned"), "echo");
    EXPECT_THAT(bob.chat, testing::ElementsAre(testing::Field(&ChatMessage::Message, phrase)));
}

TEST_F(RoomsTest, TranslatesWhatWasSaidWhenATranslatorIsSet) {
    GiveBirthYear(annsAccount, AdultYear);
    // Each call opens a new room with a bot of its own, so it works the same before and after the
    // restart.
    const auto translate = [&] {
        RoomBot bot;
        const OpenRoom fresh(annsAccount);
        bot.Enter(fresh.port, fresh.TokenFor(annsAccount));
        const std::string line = bot.Say("Good swing");
        // The line must have come back before its translation is asked for, so that the room is
        // sure to know it.
        AnswerTo(bot, line);
        // An identifier under which nobody spoke gets no translation. For a known one the room
        // translates the line that was said and not the text in the request, hence "Good swing"
        // below and not "Something else".
        bot.Send(ToServer::ChatTranslateMessage{"unsaid", "es", "Anything"});
        EXPECT_EQ(AnswerTo(bot, "unsaid"), "untranslated");
        bot.Send(ToServer::ChatTranslateMessage{line, "es", "Something else"});
        return AnswerTo(bot, line);
    };
    EXPECT_EQ(translate(), "untranslated");

    server.Stop();
    // Written while the server is stopped, so that the next start finds it. Here sed acts as the
    // translator and puts the two language codes before the text.
    Files::Write(server.DataPath() / "settings.json", R"({"translator": ["sed", "s/^/{from}-{to}: /"]})");
    server.Start();
    EXPECT_EQ(translate(), "en-es: Good swing");
    // Rooms do not outlast a restart: the fixture's room is no longer known.
    EXPECT_EQ(annsAccount.Send(room.Route("POST", "/join")).status, Status::NotFound);
}

TEST_F(RoomsTest, LinesThatGrowAsTheyReadHoldUpNoOtherRoomsChat) {
    constexpr int CrowdPerRoom = 15;
    constexpr int Seconds = 12;
    GiveBirthYear(annsAccount, AdultYear);
    GiveBirthYear(bobsAccount, AdultYear);
    EnterBoth();
    // 390 squared "a.m." fit as sent, and read as 1,560 characters.
    std::string grown;
    for (int i = 0; i < 390; ++i) grown += "\u33C2";
    // A deque leaves the bots it holds in place when another is added, while a vector would have
    // to move them as it grows.
    std::deque<RoomBot> crowd;
    for (int rooms = 0; rooms < 2; ++rooms) {
        RemotePlayer creator = server.Player();
        const OpenRoom other(creator);
        for (int i = 0; i < CrowdPerRoom; ++i) {
            RemotePlayer account = server.Player();
            GiveBirthYear(account, AdultYear);
            crowd.emplace_back().Enter(other.port, other.TokenFor(account));
        }
    }

    for (int second = 0; second < Seconds; ++second) {
        const double start = RoomBot::Now();
        // Two rooms of 15 bots send 30 of the costly lines in each round. Ann's line, in a third
        // room, must still reach bob within a second.
        for (RoomBot& bot : crowd) bot.Say(grown);
        const std::string plain = ann.Say("Nice swing");
        EXPECT_TRUE(RoomBot::WaitUntil(
            [&] { return std::ranges::find(bob.chat, plain, &ChatMessage::MessageId) != bob.chat.end(); }, 1.0))
            << "second " << second;
        // A condition that never holds turns the wait into a sleep for the rest of the second: 0.7
        // after a round that took 0.3. The max keeps the time from going below zero when a round
        // ran over.
        RoomBot::WaitUntil([] { return false; }, std::max(0.0, 1 - (RoomBot::Now() - start)));
    }
}

TEST_F(RoomsTest, EveryChatLineArrivesOnceOverABadNetwork) {
    // A fifth of the datagrams is lost, a fifth is doubled, and delays of up to 80 milliseconds
    // can change their order.
    const LossyRelay relay(room.port, {.dropped = 0.2, .doubled = 0.2, .longestDelaySeconds = 0.08});
    std::array<RoomBot, 6> bots;
    for (RoomBot& bot : bots) {
        RemotePlayer account = server.Player();
        GiveBirthYear(account, AdultYear);
        bot.Enter(relay.Port(), room.TokenFor(account));
    }
    // A multiset keeps repeated identifiers, so a line delivered twice makes heard differ from
    // said. A set would hide it.
    std::multiset<std::string> said;
    for (RoomBot& bot : bots) {
        for (const char* text : {"One", "Two", "Three", "Four"}) said.insert(bot.Say(text));
    }
    // Bots hear their own lines too, so each waits for all 6 * 4 = 24.
    for (RoomBot& bot : bots) RoomBot::WaitUntil([&] { return bot.chat.size() >= said.size(); });
    // Half a second more, in which a late duplicate could still turn up.
    RoomBot::WaitUntil([] { return false; }, 0.5);

    for (const RoomBot& bot : bots) {
        std::multiset<std::string> heard;
        for (const ChatMessage& line : bot.chat) heard.insert(line.MessageId);
        EXPECT_EQ(heard, said);
    }
}

TEST_F(RoomsTest, NoiseHarmsNobodyAndAStrangerGetsNoMoreThanItSent) {
    GiveBirthYear(annsAccount, AdultYear);
    EnterBoth();
    const Endpoint address = Endpoint::Resolve("127.0.0.1", room.port).value();
    const UdpSocket stranger = UdpSocket::Toward(address);
    // A fixed seed makes the noise the same in every run.
    std::mt19937 random(11);
    size_t sent = 0, received = 0;
    for (int i = 0; i < 3000; ++i) {
        // Two datagrams out of three have 0 to 2 bytes, and every third has up to 1,199, so both
        // tiny and long input is tried.
        Bytes noise(i % 3 ? random() % 3 : random() % 1200);
        std::ranges::generate(noise, std::ref(random));
        stranger.Send(noise, address);
        sent += noise.size();
        // The same from inside, under every message's identifier.
        Message content;
        content.AddVarULong(i % 8).AddMessage(Message(noise));
        bob.link.Send(DatagramKind::Unreliable, content);
        // A short pause in every twentieth round lets the room catch up and answer.
        if (i % 20 == 0) RoomBot::WaitUntil([] { return false; }, 0.002);
        while (const auto answer = stranger.Receive()) {
            // Two limits hold for someone who has not joined: no single answer is longer than two
            // bytes, and all answers together are no larger than what was sent.
            EXPECT_LE(answer->datagram.AsDatagram().size(), 2);
            received += answer->datagram.AsDatagram().size();
        }
    }
    EXPECT_LE(received, sent);
    // Bob's own link carried half of the noise, so the echo shows that his connection survived as
    // well as the room.
    EXPECT_EQ(AnswerTo(bob, ann.Say("Still here")), "echo");
}

TEST_F(RoomsTest, ARoomAskedForWithoutItsMapIsRefused) {
    nlohmann::json body = nlohmann::json::parse(ToJson(VelmoraShared::DTOs::StartRoomRequest{"en", "Playground"}));
    // A null field and an absent one reach the parser as different cases, and both must be
    // refused.
    body["Data"] = nullptr;
    EXPECT_EQ(annsAccount.Send("POST /v1/rooms", body).status, Status::BadRequest);
    body.erase("Data");
    EXPECT_EQ(annsAccount.Send("POST /v1/rooms", body).status, Status::BadRequest);
}

/// Opens rooms as the given number of new accounts from the address, each up to its own limit, and counts them.
int OpenRoomsFrom(const TestServer& server, const std::string& address, int accounts) {
    const nlohmann::json body = nlohmann::json::parse(ToJson(VelmoraShared::DTOs::StartRoomRequest{
        "en", "Playground", {}, {}, false, LevelData{.BarTransforms = {{.PosY = 4}}}}));
    // Each comparison adds 1 or 0, so a refused request is no failure here and only lowers the
    // result.
    int opened = 0;
    for (int account = 0; account < accounts; ++account) {
        RemotePlayer player = server.Player({}, address);
        for (int room = 0; room < RoomRegistry::MostRoomsOfOneCreator; ++room)
            opened += player.Send("POST /v1/rooms", body).status == Status::Ok;
    }
    return opened;
}

TEST(RoomShareTest, TheRoomsOfOneHostLeaveRoomForOtherHosts) {
    // With loopbackIsOwn off, loopback addresses are limited like those of other hosts.
    TestServer server({.loopbackIsOwn = false});
    EXPECT_EQ(OpenRoomsFrom(server, "127.0.0.2", 3), RoomRegistry::MostRoomsOfOneHost);
    EXPECT_EQ(OpenRoomsFrom(server, "127.0.0.3", 3), RoomRegistry::MostRoomsOfOneHost);
    // Two hosts have used up their shares by now, and a third still gets the full allowance of its
    // creator.
    EXPECT_EQ(OpenRoomsFrom(server, "127.0.0.4", 1), RoomRegistry::MostRoomsOfOneCreator);

    TestServer own;
    // With the default options the limit per host does not apply to loopback, and only the one per
    // creator remains.
    EXPECT_EQ(OpenRoomsFrom(own, "127.0.0.2", 3), 3 * RoomRegistry::MostRoomsOfOneCreator);
}

TEST(RoomShareTest, TheRoomsOfOneHomeLineLeaveRoomForOtherLines) {
    // 20 /64s of one /56, which would open all 200 rooms if each counted as a host of its own.
    const std::vector<std::string> line = HostsOfOneLine("2001:db8:57:1", 20);
    // A /56 ends after the upper byte of the fourth group. That byte is 0x00 in the prefix above
    // and 0x02 here, which makes this another line.
    const std::string otherLine = "2001:db8:57:200::1";
    // Declared before the server, so the addresses stay in place until the server is gone. Where
    // they cannot be added, the test is skipped.
    const LoopbackAddresses addresses(line, otherLine);
    if (!addresses.IsAdded()) GTEST_SKIP() << LoopbackAddresses::NotAdded;
    TestServer server({.loopbackIsOwn = false}, {}, "::1");

    int opened = 0;
    for (const std::string& host : line) opened += OpenRoomsFrom(server, host, 2);
    // The limit holds for the sum over all 20 hosts, whichever of them asked.
    EXPECT_EQ(opened, RoomRegistry::MostRoomsOfOneLine);
    EXPECT_EQ(OpenRoomsFrom(server, otherLine, 1), RoomRegistry::MostRoomsOfOneCreator);
}

}  // namespace
