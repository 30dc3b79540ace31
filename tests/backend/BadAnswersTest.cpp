/*
 * Plays the game against the test server while chosen answers are rewritten on their way out, and
 * checks that wrong numbers, times, pictures and maps harm neither play, saves, memory nor what
 * the screen shows. A test registers a rewrite for a route, signs in, and then compares the
 * stores, the saved file, the server's database or the visible texts with what the rules allow.
 * Tests that look into the stores run a LocalGame; those that measure memory start a GameProcess,
 * so that the peak is the game's own, without the server and the test.
 */
#include <gmock/gmock.h>

#include "backend/sync/TimeManager.h"
#include "core/Files.h"
#include "core/Guid.h"
#include "core/image/ImageCodec.h"
#include "menu/MenuPlayer.h"
#include "server/accounts/SyncRule.h"
#include "support/GameProcess.h"
#include "support/LocalGame.h"
#include "support/PngBuilder.h"
#include "support/ResidentMemory.h"
#include "support/TestServer.h"

// The real game against the real server, one of whose answers the test spoils.

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::MatchesRegex;

// Signing in comes before the answers that follow it, so the requests still under way are finished
// too; only then has the cloud's data reached the stores. A failed assertion here leaves this
// helper, not the test that called it.
void AwaitFirstSync(LocalGame& game) {
    ASSERT_TRUE(game.WaitUntil([&]() -> bool { return game.State()["signedIn"]; }));
    game->Backend().FinishRequests(30s);
}

/// Pumps on High Bar, lets go with a twist and lands, and tells whether every body stayed near the bar, which stands
/// at 3.8.
bool SwingsWhole(LocalGame& game) {
    constexpr float Reach = 8;  ///< From the origin, more than the bar's height and the body's length together.
    game.Do("map High Bar");
    game.Do("step 0.5");
    // Four pumps of a second each build up the swing, so that a wrong strength or twist has time
    // to throw the bodies apart.
    for (int pump = 0; pump < 4; ++pump) {
        game.Do("touch 1 0.75 0.2");
        game.Do("step 0.5");
        game.Do("touch 1 0.75 0.8");
        game.Do("step 0.5");
    }
    game.Do("lift 1");
    game.Do("key Space down");
    game.Do("step 1");
    game.Do("key Space up");
    game.Do("step 2");
    const nlohmann::json bodies = game.State()["bodies"];
    // An empty list would pass all_of, so it is refused first. A NaN fails either way: written to
    // JSON as null it is no number, and kept as a float it compares false with Reach.
    return !bodies.empty() && std::ranges::all_of(bodies, [](const nlohmann::json& body) {
        return std::ranges::all_of(body["position"], [](const nlohmann::json& coordinate) {
            return coordinate.is_number() && std::abs(coordinate.get<float>()) < Reach;
        });
    });
}

// Reads the account's copy straight from the server's database, past the routes whose answers are
// rewritten. The result is empty when nothing is stored for the account.
std::optional<CloudCopy> StoredCopy(TestServer& server, const std::string& accountId) {
    std::optional<CloudCopy> copy;
    server.Store().Read([&](Db& db) { copy = CloudCopy::Load(db, accountId); });
    return copy;
}

/// What a broken server puts in an int.
constexpr int Overlarge = std::numeric_limits<int>::max();

/// Every visible text holds numbers within the game's rules, and none as large as that.
void ExpectNoOverlargeNumber(Driven& game) {
    const nlohmann::json answer = game.Do("widgets");
    for (const auto& widget : answer["widgets"]) {
        const std::string text = widget["text"];
        // Looks for the digits 2147483647 anywhere in the text, so that a sign, a unit or a label
        // around them does not hide them.
        EXPECT_EQ(text.find(std::to_string(Overlarge)), std::string::npos) << text;
    }
}

/// Passes each command on and keeps the longest that one took: the longest that the player's game stood still.
class Stopwatched : public Driven {
public:
    // Keeps a reference, so the wrapped game must outlive this object.
    explicit Stopwatched(Driven& game) : game(game) {}

    nlohmann::json Ask(const std::string& command) override {
        const auto start = std::chrono::steady_clock::now();
        nlohmann::json answer = game.Ask(command);
        // Keeps the maximum and not the sum: many short commands are no standstill, one long one
        // is. If the game throws, the time of that command is not kept.
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
        return answer;
    }

    std::chrono::steady_clock::duration longest{};

private:
    Driven& game;
};

/// The most memory that a game took while it showed the Recent list and scrolled to its end, with the covers of
/// `maps` as the server has them or, when given, as `cover`.
double PeakWithRecentCovers(TestServer& server, const std::vector<std::string>& maps,
                            const std::optional<std::string>& cover) {
    // Atomic, because the server's answers count it up while the test polls it.
    std::atomic<size_t> served = 0;
    for (const std::string& id : maps) {
        server.RewriteAnswers("GET /covers/maps/" + id, [&](Reply& reply) {
            if (cover) reply = Reply::Image(*cover);
            ++served;
        });
    }
    // A new folder for each call, so that covers kept by an earlier game cannot stand in for those
    // to be measured.
    const TemporaryFolder data;
    GameProcess game(data.Path(), server.FlagsForGame());
    MenuPlayer::AwaitSignIn(game);
    MenuPlayer::TapSoon(game, "Solo");
    MenuPlayer::TapSoon(game, "Recent");
    // Scrolling is part of the polling: it goes on until as many covers have been served as there
    // are maps, which brings the end of the list into view.
    EXPECT_TRUE(game.WaitUntil([&] {
        MenuPlayer::Scroll(game, 2);
        return served == maps.size();
    }));
    // A cover that has been served may still have to be unpacked, and that is the memory to be
    // measured.
    game.Do("wait 2");
    const double peak = PeakResidentMiB(game.Id());
    // Takes the rewrites off again. They refer to the counter and the cover of this call, so none
    // may be left behind when it returns, and the next measurement starts from the server's own
    // answers.
    for (const std::string& id : maps) server.RewriteAnswers("GET /covers/maps/" + id);
    return peak;
}

/// The most memory that a game took while it showed the Online list with three rooms whose covers are `cover`.
double PeakWithRoomCovers(TestServer& server, const std::string& cover) {
    const std::vector<std::string> rooms{"first", "second", "third"};
    // The rooms exist only in this answer, so no game has to host them; their images are answered
    // by the rewrites below.
    server.RewriteAnswers("GET /v1/rooms", [&](Reply& reply) {
        nlohmann::json page = nlohmann::json::array();
        for (const std::string& id : rooms) page.push_back({{"Id", id}, {"Port", 1}, {"MapName", "Room " + id}});
        reply.body = page.dump();
    });
    std::atomic<size_t> served = 0;
    for (const std::string& id : rooms) {
        server.RewriteAnswers(fmt::format("GET /v1/rooms/{}/image", id), [&](Reply& reply) {
            reply = Reply::Image(cover);
            ++served;
        });
    }
    const TemporaryFolder data;
    GameProcess game(data.Path(), server.FlagsForGame());
    MenuPlayer::AwaitSignIn(game);
    MenuPlayer::TapSoon(game, "Online");
    // Third in the list, so its name on the screen shows that the whole made-up page has been
    // taken in.
    EXPECT_TRUE(MenuPlayer::ComesToShow(game, "Room third"));
    EXPECT_TRUE(game.WaitUntil([&] { return served == rooms.size(); }));
    game.Do("wait 2");
    const double peak = PeakResidentMiB(game.Id());
    // These rewrites refer to locals too, so they have to go before the function returns.
    for (const std::string& id : rooms) server.RewriteAnswers(fmt::format("GET /v1/rooms/{}/image", id));
    server.RewriteAnswers("GET /v1/rooms");
    return peak;
}

}  // namespace

TEST(BadAnswersTest, CloudSettingsThatNoSliderCanMakeLeaveTheGymnastWholeOnlineAndOffline) {
    // The Settings screen's sliders run from -10 to 10; a NaN is the default, 0.
    const struct {
        // JSON has no NaN of its own, so it is sent as the string NaN. Between them the two cases
        // give each setting both a NaN, kept as 0, and a number far out of range, kept as 10 or
        // -10.
        nlohmann::json strength, twist;
        float keptStrength, keptTwist;
    } cases[]{{"NaN", 1e30, 0, 10}, {-1e30, "NaN", -10, 0}};
    for (const auto& [strength, twist, keptStrength, keptTwist] : cases) {
        const TemporaryFolder data;
        TestServer server;
        server.RewriteAnswers("POST /v1/sync", [&](Reply& reply) {
            nlohmann::json body = nlohmann::json::parse(reply.body);
            body["SettingsData"]["PlayerStrength"] = strength;
            body["SettingsData"]["TwistSpeed"] = twist;
            reply.body = body.dump();
        });
        GameOptions options = server.OptionsForGame();
        // The folder is named here so that the second, offline game opens the files that the first
        // one wrote. The first must have ended by then, as a folder takes one game at a time.
        options.dataFolder = data.Path();
        {
            LocalGame game(options);
            AwaitFirstSync(game);
            const SettingsData& settings = game->Stores().settings.SettingsData();
            EXPECT_EQ(std::pair(settings.playerStrength, settings.twistSpeed), std::pair(keptStrength, keptTwist));
            EXPECT_TRUE(SwingsWhole(game)) << strength;
        }
        {
            // Offline there is no answer to correct, so this swing depends on what was saved.
            LocalGame game({.dataFolder = data.Path(), .offline = true});
            EXPECT_TRUE(SwingsWhole(game)) << strength;
        }
        // The file itself must hold the corrected numbers: a swing that stays whole could also
        // come from correcting them at each start.
        const auto file = nlohmann::json::parse(Files::Read(data / "LocalData/settingsData.vlm").value());
        EXPECT_EQ(std::pair(file["playerStrength"], file["twistSpeed"]),
                  std::pair(nlohmann::json(keptStrength), nlohmann::json(keptTwist)));
    }
}

TEST(BadAnswersTest, AServerClockFarFromAnyDateLeavesTheSavesTimesRealHereAndInTheCloud) {
    for (const int64_t told : {std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()}) {
        TestServer server;
        server.RewriteAnswers("GET /v1/time", [told](Reply& reply) { reply.body = std::to_string(told); });
        LocalGame game(server.OptionsForGame());
        AwaitFirstSync(game);
        game->Stores().money.AddRegrab();
        game.Do("wait 1.5");
        game->Backend().FinishRequests(30s);
        // Sends the data once more and waits for it, so that the cloud's copy below is up to date
        // with the stores.
        Await(game->Backend().client.SyncData(game->Stores().sync.GetData(), true));

        // Without the server's time a count keeps the time that the save had: here none yet.
        const int64_t here = game->Stores().sync.SyncData().lastSaveUtcTime;
        EXPECT_EQ(here, 0) << told;
        const auto cloud = StoredCopy(server, game->Backend().account.PlayfabID());
        ASSERT_TRUE(cloud && cloud->data.SyncData) << told;
        EXPECT_EQ(cloud->data.SyncData->LastSaveUtcTime, here) << told;
        // The regrab in the cloud proves that the upload arrived; without it, a time of 0 could
        // merely mean that nothing was sent.
        EXPECT_EQ(cloud->data.MoneyData.value().RegrabsCount, 1) << told;
    }
}

TEST(BadAnswersTest, NumbersPastTheGamesRulesAreHeldToTheRewardTheRoomAndTheShop) {
    using nlohmann::json;
    using namespace MenuPlayer;
    const UtcTime now = std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    const struct {
        std::string route;
        std::function<void(json&)> spoil;
    } answers[]{
        {"GET /v1/dailyreward",
         [](json& reward) {
             // As seconds this would be about 68 years; the menu below may show 24 hours at most,
             // and the usual reward of 50.
             reward["SecondsRemaining"] = Overlarge;
             reward["NextRewardAmount"] = Overlarge;
             reward["ShopNotificationCount"] = Overlarge;
         }},
        {"GET /v1/rooms",
         [](json& rooms) {
             rooms = json::array({{{"Id", "room"}, {"Port", 1}, {"MapName", "Crowded"}, {"PlayerCount", Overlarge}}});
         }},
        {"GET /v1/shop",
         [&](json& page) {
             // One end too far off to count down to, one long past and one in two hours, so that a
             // single offer keeps a countdown.
             page["Items"][0]["ExpirationUtc"] = "9999-12-31T23:59:59Z";
             page["Items"][1]["ExpirationUtc"] = "1970-01-01T00:00:00Z";
             page["Items"][2]["ExpirationUtc"] = FormatIso8601(now + 2h);
         }},
    };
    TestServer server;
    for (const auto& [route, spoil] : answers) {
        // The rewrite keeps a reference to its entry in the table, which is declared before the
        // server and so outlives it.
        server.RewriteAnswers(route, [&spoil](Reply& reply) {
            json body = json::parse(reply.body);
            spoil(body);
            reply.body = body.dump();
        });
    }
    LocalGame game(server.OptionsForGame());
    AwaitSignIn(game);

    EXPECT_TRUE(ComesToShow(game, "99")) << "the badge counts no more offers than a shop holds";
    ASSERT_TRUE(game.WaitUntil([&] { return !TextsOf(game, "DailyRewardText").empty(); }));
    // Seconds may pass before the text is read, so 23:59:50 to 23:59:59 are accepted beside the
    // full day.
    EXPECT_THAT(TextsOf(game, "DailyRewardText"),
                ElementsAre(MatchesRegex("Daily reward\n\\+50 §\nin (24:00:00|23:59:5.)")));
    ExpectNoOverlargeNumber(game);

    TapSoon(game, "Shop");
    ASSERT_TRUE(ComesToShow(game, "Party hat"));
    EXPECT_THAT(TextsOf(game, "OfferTitle"), ElementsAre("Party hat", "Wings of the week"))
        << "the offer that ended in 1970 is gone";
    // Two hours from the start of the test read as 02:00:00 at most and soon as 01:59 and some
    // seconds, hence the 1 or 2.
    EXPECT_THAT(TextsOf(game, "OfferCountdown"), ElementsAre(MatchesRegex("0[12]:[0-5][0-9]:[0-5][0-9]")))
        << "an end in 9999 shows no countdown";
    ExpectNoOverlargeNumber(game);
    TapSoon(game, "Back");

    TapSoon(game, "Online");
    ASSERT_TRUE(ComesToShow(game, "Crowded"));
    EXPECT_TRUE(game.Shows("15")) << "a room holds 15 players";
    ExpectNoOverlargeNumber(game);
}

TEST(BadAnswersTest, CoversThatUnpackToHugePicturesTakeNoMoreMemoryThanSmallOnes) {
    TestServer server;
    RemotePlayer sharer = server.Player();
    std::vector<std::string> maps;
    for (int map = 0; map < 30; ++map) maps.push_back(sharer.AddMap(fmt::format("Map {}", map)));
    // Of one colour, a few KiB.
    const std::string bomb = ImageCodec::EncodeWebP(Bitmap(4096, 4096, {40, 90, 160, 255}), 0);

    const double small = PeakWithRecentCovers(server, maps, std::nullopt);
    const double bombs = PeakWithRecentCovers(server, maps, bomb);
    // The margin has room for one unpacked picture of 64 MiB, but not for two at once.
    EXPECT_LT(bombs, small + 100) << "MiB";
}

TEST(BadAnswersTest, RoomCoversWhosePixelsInflateToAGibibyteTakeNoMoreMemoryThanSmallOnes) {
    TestServer server;
    // The stated size is modest, 921,600 bytes at four bytes a pixel, so a check of width and
    // height alone would let this picture through. The excess shows only while the pixel data is
    // inflated, which has to stop there.
    const ImageCodec::Size cover{640, 360};
    const std::string bomb = PngBuilder::InflatingTo(cover, size_t{1} << 30);
    // Deflate packs at most about 1032 to 1, so a gibibyte needs some 1.04 million bytes.
    ASSERT_LT(bomb.size(), 1.1e6) << "a megabyte, as a server may send";

    const double small = PeakWithRoomCovers(server, ImageCodec::EncodePng(Bitmap(cover.width, cover.height)));
    const double bombs = PeakWithRoomCovers(server, bomb);
    EXPECT_LT(bombs, small + 100) << "MiB";
}

TEST(BadAnswersTest, AMapBeyondTheEditorsLimitsIsRefusedAsAnUnreadableOneFromEveryList) {
    using namespace MenuPlayer;
    // One part more than the editor allows, and the 100,000 that a hostile server sends.
    const std::string justBeyond = ToJson(LevelData{.BarTransforms = std::vector<LevelTransform>(501, {.PosY = 4})});
    const std::string farBeyond = ToJson(LevelData{.BarTransforms = std::vector<LevelTransform>(100'000, {.PosY = 4})});
    TestServer server;
    LocalGame local(server.OptionsForGame());
    AwaitFirstSync(local);
    RemotePlayer otherDevice = server.Visitor();
    // With the same ticket the visitor acts as the player's own account on another device, so the
    // maps it adds belong to the player while this game does not hold their contents. The ticket
    // exists only after the sign-in above.
    otherDevice.ticket = local->Backend().client.SessionTicket();
    const std::string favorite = NewGuid();
    otherDevice.Do("POST /v1/favorites", RemotePlayer::MapUpload(favorite, "Huge liked", MapVisibility::Private));
    const std::string mine = otherDevice.AddMap("Huge mine", MapVisibility::Private);
    // The player's own maps are played through their cover, as their name is edited in place.
    const struct {
        const char *list, *play;
        std::string route;
        const std::string& answer;
        const char* failure;
    } cases[]{
        {"Recent", "Huge shared", "GET /v1/maps/" + server.Player().AddMap("Huge shared"), farBeyond,
         "Something went wrong. Please try again."},
        {"MyMaps", "Play", "GET /v1/maps/" + mine, justBeyond, "That map could not be loaded."},
        {"Favorites", "Huge liked", "GET /v1/favorites/" + favorite, farBeyond, "That map could not be loaded."},
    };
    // Comes before the sync, so that the game cannot fetch a proper copy of one of these maps
    // first and play that.
    for (const auto& c : cases) server.RewriteAnswers(c.route, [&](Reply& reply) { reply.body = c.answer; });
    Await(local->Backend().mapSync.SyncAllAsync());

    // Wrapped only now, so that signing in and syncing do not count towards the longest
    // standstill.
    Stopwatched game(local);
    TapSoon(game, "Solo");
    for (const auto& [list, play, route, answer, failure] : cases) {
        TapSoon(game, list);
        TapSoon(game, play);
        EXPECT_TRUE(ComesToShow(game, failure)) << list;
        // Gives a late change of scene time to happen, so that the menu below means the map was
        // really refused.
        game.Do("wait 1");
        EXPECT_EQ(game.State()["scene"], "menu") << list;
    }
    EXPECT_TRUE(local->Stores().maps.GetEntry(mine)->IsStub) << "nothing of it is kept";
    EXPECT_TRUE(local->Stores().favorites.GetEntry(favorite)->IsStub);
    // Reading 100,000 parts in full may take long; the refusal must come without freezing the
    // game. The waits of the test itself count as commands too, so the limit leaves room for them.
    EXPECT_LT(game.longest, 10s);
}
