/*
 * Drives the whole online menu from end to end: a game inside the test process is tapped like a
 * player's, against a test server whose clock, tables and answers the tests can change. A second
 * player speaks to that server directly, so a check can compare what the game shows with what
 * others receive and what the database holds. Tests with two devices start further game processes
 * on their own data folders. Game and server work at their own pace, so results are mostly waited
 * for, and a relaunch or a restarted server marks the moments when state must survive or be gone.
 */
#include <gmock/gmock.h>

#include "core/Files.h"
#include "core/image/ImageCodec.h"
#include "menu/MenuPlayer.h"
#include "menu/ScriptedGamesFriends.h"
#include "menu/UIMenu.h"
#include "support/GameProcess.h"
#include "support/LogCapture.h"
#include "support/PngBuilder.h"
#include "support/TestServer.h"

namespace {

using namespace MenuPlayer;
using testing::ElementsAre;
using testing::IsEmpty;

/// The real game and the real server, with taps as the only input.
class OnlineMenuTest : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the log is still there to read. It makes
    // an unexpected error in the log fail a test whose own checks pass. Errors logged while the
    // game itself is torn down come too late to count.
    ~OnlineMenuTest() override { EXPECT_THAT(log.errors, IsEmpty()); }

    // Called from the initializer of game, while the fixture is still being built, so it may use
    // only members declared above game. The options share ownership of the platform object, which
    // is why a test can still change its friends after the game has been constructed.
    GameOptions Options() const {
        GameOptions options = server.OptionsForGame();
        options.outside.gamesPlatform = platform;
        return options;
    }

    // The labels form a path through the menus and are tapped strictly in order. Texts and widget
    // names both serve as labels, so a changed caption can break a path.
    void Taps(std::initializer_list<const char*> labels) {
        for (const char* label : labels) TapSoon(game, label);
    }

    /// The names in the recent list, as another player gets it.
    std::vector<std::string> SharedNames() {
        // Asks through the other player, so the result is the server's list and not what the game
        // believes. Order and duplicates are kept, which lets ElementsAre prove that nothing else
        // is shared.
        std::vector<std::string> names;
        for (const auto& map : other.Do("GET /v1/maps/recents")) names.push_back(map["MapName"]);
        return names;
    }

    // Asks the running game each time, so the id follows a new sign-in. It is empty once the
    // account has been deleted, so a test that needs the old id must copy it before.
    std::string OwnId() { return game->Backend().account.PlayfabID(); }

    // The order of the members matters: the log is built first to catch what the others write, and
    // server and platform must exist before game, whose initializer reads both. Destruction runs
    // the other way round, so the game goes before its server.
    LogCapture log;
    TestServer server;
    std::shared_ptr<ScriptedGamesFriends> platform = std::make_shared<ScriptedGamesFriends>();
    LocalGame game{Options()};
    RemotePlayer other = server.Player();
};

/// The rows that the server keeps for the account, in every table that names one.
int RowsOfAccount(TestServer& server, const std::string& accountId) {
    int rows = 0;
    server.Store().Read([&](Db& db) {
        // The numbered parameter ?1 lets one bound id fill every subquery. In tables with two
        // players, IN counts a row when the account is on either side. The sum is 0 only if each
        // table is free of the account, so a new table that names accounts needs its own term
        // here, or the deletion tests overlook it.
        rows = db.Count(
            "SELECT (SELECT count(*) FROM accounts WHERE id = ?1) + (SELECT count(*) FROM identities WHERE account = "
            "?1)"
            " + (SELECT count(*) FROM sessions WHERE account = ?1) + (SELECT count(*) FROM player_data WHERE account = "
            "?1)"
            " + (SELECT count(*) FROM maps WHERE owner = ?1) + (SELECT count(*) FROM map_players WHERE account = ?1)"
            " + (SELECT count(*) FROM favorites WHERE owner = ?1)"
            " + (SELECT count(*) FROM friends WHERE ?1 IN (account, friend))"
            " + (SELECT count(*) FROM friend_requests WHERE ?1 IN (requester, addressee))"
            " + (SELECT count(*) FROM ages WHERE account = ?1)"
            " + (SELECT count(*) FROM reports WHERE ?1 IN (reporter, reported))",
            {accountId});
    });
    return rows;
}

int CountAccounts(TestServer& server) {
    int count = 0;
    // Counts all accounts, whoever owns them, so tests compare two counts instead of expecting a
    // fixed number.
    server.Store().Read([&](Db& db) { count = db.Count("SELECT count(*) FROM accounts"); });
    return count;
}

/// The texts of the toasts that show within the time, each once.
std::set<std::string> ToastsWithin(Driven& game, double seconds) {
    std::set<std::string> texts;
    game.WaitUntil(
        [&] {
            const nlohmann::json widgets = game.Ask("widgets")["widgets"];
            for (const auto& widget : widgets) {
                // The type check has to come first: get<std::string>() throws for a name that is
                // not a string, and && skips it then.
                const bool isToast =
                    widget["name"].is_string() && widget["name"].get<std::string>().starts_with("Toast_");
                if (isToast) texts.insert(widget["text"].get<std::string>());
            }
            // Never satisfied on purpose, so the wait lasts the full time and also collects toasts
            // that appear late. An empty result therefore means that no poll in the whole span saw
            // one.
            return false;
        },
        seconds);
    return texts;
}

constexpr const char* AccountDeletedToast = "This account has been deleted. The game starts over as a new player.";

/// The cloud copies of all accounts, as the server keeps them.
std::vector<nlohmann::json> CloudCopies(TestServer& server) {
    std::vector<nlohmann::json> copies;
    server.Store().Read([&](Db& db) {
        for (Rows rows = db.Query("SELECT json FROM player_data"); rows.Next();)
            copies.push_back(nlohmann::json::parse(rows.Text(0)));
    });
    return copies;
}

// Looks at all accounts, not at a certain one. It tells something only if the amount is unusual,
// such as the 50 of the daily reward, as new players have 0.
bool CloudHolds(TestServer& server, int money) {
    return std::ranges::any_of(CloudCopies(server),
                               [&](const auto& copy) { return copy["MoneyData"]["MoneyAmount"] == money; });
}

// Reads the file anew on each call, so a caller sees what is on disk at that moment and not what
// the game holds in memory.
nlohmann::json Preferences(const std::filesystem::path& dataFolder) {
    return nlohmann::json::parse(Files::Read(dataFolder / "preferences.json").value());
}

/// The sign-in's keys.
nlohmann::json IdentityOf(const std::filesystem::path& dataFolder) {
    // Starts as an object because a default json is null. Without any key the result is then {},
    // which the deletion tests compare with.
    nlohmann::json identity = nlohmann::json::object();
    // The named copy must outlive the loop. items() only refers to its object, and before C++23 a
    // temporary inside the loop's range would be gone before the first pass.
    const nlohmann::json preferences = Preferences(dataFolder);
    for (const auto& [key, value] : preferences.items()) {
        if (key.starts_with("vlm_")) identity[key] = value;
    }
    return identity;
}

TEST_F(OnlineMenuTest, SharedMapsAreBrowsedPagedSearchedAndPlayed) {
    // Number 7 becomes the needle, so there is no "Shared 7". The server's clock moves on after
    // each map, which gives the list a clear order: "Shared 24" is the newest and "Shared 0" the
    // oldest.
    for (int i = 0; i < 25; ++i) {
        server.Player().AddMap(i == 7 ? "Needle" : fmt::format("Shared {}", i));
        server.AdvanceClock(std::chrono::seconds(61));
    }
    AwaitSignIn(game);
    Taps({"Solo", "Recent"});
    EXPECT_TRUE(ComesToShow(game, "Shared 24"));
    // The name can be on screen before its picture has arrived, so the cover gets a wait of its
    // own.
    EXPECT_TRUE(game.WaitUntil([] {
        return World::Current().SceneRoot().Find("RecentPage")->GetInChildren<CoverImage>()->Shown() != nullptr;
    }));
    // The scrolling sits inside the condition, so each poll moves the list further and gives it
    // the chance to fetch more. The oldest map can only turn up after that has worked.
    EXPECT_TRUE(game.WaitUntil([&] {
        Scroll(game, 3);
        return game.Shows("Shared 0");
    }));
    // Both buttons must be absent, as these maps belong to others and the player is no
    // administrator.
    EXPECT_FALSE(game.Shows("Unshare") || game.Shows("AdminRemove"));

    game.Tap("Popular");
    EXPECT_TRUE(ComesToShow(game, "Map"));

    Taps({"Search", "SearchField"});
    // A part of the name in lower case has to be enough to find "Needle".
    game.Do("type needl");
    EXPECT_TRUE(ComesToShow(game, "Needle"));
    EXPECT_THAT(TextsOf(game, "MapName"), ElementsAre("Needle"));
    game.Tap("Needle");
    EXPECT_TRUE(game.WaitUntil([&] { return game.State()["scene"] == "game"; }));
    // Reaching the game scene is not enough; the level must also have received the map's content.
    EXPECT_FALSE(game->Stores().level.IsMapEmpty());
}

/// An XMP packet of 16,000 characters, as image editors write them: a history of saves, and padding for edits.
std::string XmpPacket() {
    std::string packet =
        R"(<?xpacket begin="" id="W5M0MpCehiHzreSzNTczkc9d"?><x:xmpmeta xmlns:x="adobe:ns:meta/">)"
        R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"><rdf:Description )"
        R"(xmlns:xmpMM="http://ns.adobe.com/xap/1.0/mm/" xmlns:stEvt="http://ns.adobe.com/xap/1.0/sType/ResourceEvent#">)"
        R"(<xmpMM:History><rdf:Seq>)";
    // Built before the history because its length is part of the total that the loop and the
    // padding work towards.
    const std::string end = R"(</rdf:Seq></xmpMM:History></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end="w"?>)";
    constexpr size_t PacketCharacters = 16000;
    constexpr size_t Padding = 2000;
    // Stops as soon as at most 2000 characters are left. One entry is far shorter than that, so
    // the last one cannot overshoot the total, and the subtraction for the padding below never
    // wraps under zero.
    for (uint32_t save = 1; packet.size() + end.size() + Padding < PacketCharacters; ++save) {
        // The unsigned product wraps at 32 bits, which is well defined, and gives each save
        // another id. The remainders keep the dates valid: save 27 falls on day 28, save 28 on day
        // 01, and save 60 gets minute 00.
        packet += fmt::format(R"(<rdf:li stEvt:action="saved" stEvt:instanceID="xmp.iid:{:08x}" )"
                              R"(stEvt:when="2026-12-{:02}T10:{:02}:00Z"/>)",
                              save * 2654435761u, 1 + save % 28, save % 60);
    }
    packet.append(PacketCharacters - packet.size() - end.size(), ' ');
    return packet + end;
}

/// Covers as image libraries write them, with compressed metadata that inflates to more than the whole file.
TEST_F(OnlineMenuTest, RoomCoversWithCompressedMetadataShowAsPictures) {
    const std::string plain = ImageCodec::EncodePng(Bitmap(640, 360, {40, 120, 220, 255}));
    const std::string xmp = XmpPacket();
    std::string comment;
    for (int line = 1; comment.size() < 20000; ++line)
        comment += fmt::format("Frame {} of the gymnasium render\n", line);
    using namespace std::string_literals;
    // The suffix s is essential: these literals contain zero bytes, and a string made from a plain
    // literal would end at the first one, cutting off the rest of the chunk's header.
    const std::map<std::string, std::string> covers{
        {"iTXt",
         PngBuilder::WithChunkAfterHeader(plain, "iTXt", "XML:com.adobe.xmp\0\1\0\0\0"s + PngBuilder::Compressed(xmp))},
        {"zTXt", PngBuilder::WithChunkAfterHeader(plain, "zTXt", "Comment\0\0"s + PngBuilder::Compressed(comment))},
    };
    // Guards the premise of the test. If the metadata did not inflate to more than the file's
    // size, the covers would show without proving anything about that case.
    ASSERT_LT(covers.at("iTXt").size(), xmp.size());
    ASSERT_LT(covers.at("zTXt").size(), comment.size());
    // The chunk's type doubles as the room's id, which connects a row of this list with its image
    // request below. The handlers hold copies, so they do not depend on the loop variables.
    server.RewriteAnswers("GET /v1/rooms", [covers](Reply& reply) {
        nlohmann::json page = nlohmann::json::array();
        for (const auto& [id, cover] : covers) page.push_back({{"Id", id}, {"Port", 1}, {"MapName", "Room " + id}});
        reply.body = page.dump();
    });
    for (const auto& [id, cover] : covers) {
        server.RewriteAnswers(fmt::format("GET /v1/rooms/{}/image", id),
                              [image = cover](Reply& reply) { reply = Reply::Image(image); });
    }
    AwaitSignIn(game);
    TapSoon(game, "Online");
    // The map is sorted by key, so "iTXt" is listed before "zTXt" and this is the last row.
    EXPECT_TRUE(ComesToShow(game, "Room zTXt"));
    EXPECT_TRUE(game.WaitUntil([] {
        int shown = 0;
        World::Current().SceneRoot().Find("RoomsPage")->ForEachInChildren<CoverImage>([&](const CoverImage& cover) {
            shown += cover.Shown() != nullptr;
        });
        // Both pictures must be up in the same poll; covers without a picture add nothing to the
        // sum.
        return shown == 2;
    }));
}

TEST_F(OnlineMenuTest, AListOpenedBeforeTheSignInFillsWhenItArrives) {
    other.AddMap("Waiting");
    // Stopped before the relaunch, so that the game starts without a sign-in and the list is
    // opened with nothing to ask. After the restart there is no further tap: the list has to fill
    // by itself.
    server.Stop();
    game.Relaunch();
    Taps({"Solo", "Recent"});
    EXPECT_TRUE(ComesToShow(game, "menu.offline_hint"));
    server.Start();
    EXPECT_TRUE(ComesToShow(game, "Waiting"));
}

TEST_F(OnlineMenuTest, ASearchThatFindsNothingSaysSoAndAnEmptyOneAsksForAName) {
    other.AddMap("Needle");
    AwaitSignIn(game);
    Taps({"Solo", "Search"});
    const std::string asking = "Type the name of a map or of its creator.";
    // Comparing the whole vector also proves that the hint shows exactly once.
    EXPECT_TRUE(game.WaitUntil([&] { return TextsOf(game, "maps.empty.search_hint") == std::vector{asking}; }));
    Taps({"SearchField"});
    game.Do("type haystack");
    EXPECT_TRUE(game.WaitUntil([&] {
        return TextsOf(game, "maps.empty.search_hint") ==
               std::vector<std::string>{"No map or creator has that name. Try another one."};
    }));
    // One press here and seven in the loop remove the eight letters of "haystack". The empty field
    // must bring the first hint back instead of searching for nothing.
    Press(game, "Backspace");
    for (int i = 0; i < 7; ++i) Press(game, "Backspace");
    EXPECT_TRUE(game.WaitUntil([&] { return TextsOf(game, "maps.empty.search_hint") == std::vector{asking}; }));
}

TEST_F(OnlineMenuTest, TheShopOpenedOfflineSaysSoAndFillsOnceSignedIn) {
    server.Stop();
    game.Relaunch();
    Taps({"Shop"});
    EXPECT_TRUE(ComesToShow(game, "menu.offline_hint"));
    server.Start();
    EXPECT_TRUE(ComesToShow(game, "Party hat"));
}

TEST_F(OnlineMenuTest, AnOwnMapIsSharedRenamedUnsharedAndDeleted) {
    const auto entry = SaveOwnMap(game->Stores(), "Tower");
    game->Stores().maps.SaveCover(entry->MapId, *game->Stores().storage.LoadResourceWebP("MapsCovers", "Rings"));
    AwaitSignIn(game);
    // A positive revision shows that the server has taken the map. The entry is the same object
    // that the game updates, so it can be watched directly.
    ASSERT_TRUE(game.WaitUntil([&] { return entry->RemoteRevision > 0; }));

    // The visibility button carries its present value as its label, so tapping "Private" and then
    // "Friends" moves the map on to "Public".
    Taps({"Solo", "MyMaps", "Private", "Friends"});
    EXPECT_TRUE(ComesToShow(game, "Public"));
    EXPECT_THAT(SharedNames(), ElementsAre("Tower"));
    EXPECT_FALSE(entry->IsDirty);

    Enter(game, "MapName", "Spire");
    game.Do("step 300");  // Syncs keep that far apart.
    EXPECT_TRUE(game.WaitUntil([&] { return SharedNames() == std::vector<std::string>{"Spire"}; }));

    Taps({"Recent", "Unshare", "Delete"});
    EXPECT_TRUE(ComesToShow(game, "No shared maps yet"));
    EXPECT_THAT(SharedNames(), IsEmpty());

    Taps({"MyMaps"});
    // Unsharing takes the map from the public list only; its owner keeps it as a private one.
    EXPECT_TRUE(game.Shows("Private"));
    Taps({"Remove", "Delete"});
    game.Do("step 300");
    // An entry deleted by the player stays among all entries until a sync has passed the deletion
    // on, hence the step in time and the wait.
    EXPECT_TRUE(game.WaitUntil([&] { return game->Stores().maps.GetAllEntries().empty(); }))
        << "the server has been told";
}

TEST_F(OnlineMenuTest, ARemovedMapStaysWithItsCreatorWhoCannotShareItAgain) {
    const auto entry = SaveOwnMap(game->Stores(), "Tower");
    game->Stores().maps.SaveCover(entry->MapId, *game->Stores().storage.LoadResourceWebP("MapsCovers", "Rings"));
    AwaitSignIn(game);
    ASSERT_TRUE(game.WaitUntil([&] { return entry->RemoteRevision > 0; }));
    Taps({"Solo", "MyMaps", "Private", "Friends"});
    ASSERT_TRUE(ComesToShow(game, "Public"));
    ASSERT_THAT(SharedNames(), ElementsAre("Tower"));

    server.MakeAdmin(other.id);
    other.Do("DELETE /v1/maps/" + entry->MapId);
    game.Relaunch();
    AwaitSignIn(game);
    // The entry came from the stores before the relaunch, so only its id is carried over and the
    // restarted game is asked for its own entry.
    const std::string id = entry->MapId;
    ASSERT_TRUE(game.WaitUntil([&] {
        const auto kept = game->Stores().maps.GetEntry(id);
        return kept && kept->Visibility == MapVisibility::Private;
    })) << "the sync has taken the server's word";
    Taps({"Solo", "MyMaps"});
    ASSERT_TRUE(ComesToShow(game, "Private"));
    EXPECT_THAT(TextsOf(game, "MapName"), ElementsAre("Tower"));
    // This tap tries to raise the visibility again. The server refuses, and the button must fall
    // back to "Private" rather than keep the value it was tapped towards.
    Taps({"Private"});
    EXPECT_TRUE(ComesToShow(game, "You are not allowed to do that."));
    EXPECT_TRUE(game.Shows("Private"));
    EXPECT_THAT(SharedNames(), IsEmpty());
}

TEST_F(OnlineMenuTest, AnAdministratorRemovesAnotherPlayersMap) {
    other.AddMap("Rude");
    AwaitSignIn(game);
    EXPECT_FALSE(game.Shows("Administrator"));
    // The rights are granted while the game runs, and it is started again before the badge is
    // expected.
    server.MakeAdmin(OwnId());
    game.Relaunch();
    EXPECT_TRUE(ComesToShow(game, "Administrator"));

    Taps({"Solo", "Recent", "AdminRemove", "Delete"});
    EXPECT_FALSE(game.Shows("Rude"));
    // The row disappears from the game at once, while the server's list may follow later, so only
    // the second is waited for.
    EXPECT_TRUE(game.WaitUntil([&] { return SharedNames().empty(); }));
}

TEST_F(OnlineMenuTest, ABannedPlayerIsToldWhy) {
    AwaitSignIn(game);
    server.Ban(OwnId(), "Cheating");
    game.Relaunch();
    EXPECT_TRUE(ComesToShow(game, "Cheating"));
}

TEST_F(OnlineMenuTest, ARefusedDisplayNameGoesBackAndTheAccountCanBeDeleted) {
    AwaitSignIn(game);
    other.Do("PATCH /v1/players/displayname", {{"DisplayName", "Nadia"}});
    game.Tap("Settings");
    Enter(game, "DisplayName", "Simone");
    // A first name must have been accepted, or there would be nothing for the refused ones to go
    // back to.
    ASSERT_TRUE(game.WaitUntil([&] { return game->Stores().session.PlayerName() == "Simone"; }));

    // One name fails because the other player holds it, the other because of its content. Each has
    // its own message, and after both the field must show "Simone" again.
    const std::pair<const char*, const char*> refusals[] = {{"Nadia", "That name is already taken."},
                                                            {"call 0171 2345678", "Please don't share phone numbers."}};
    for (const auto& [name, toast] : refusals) {
        game.Do("step 5");
        Enter(game, "DisplayName", name);
        EXPECT_TRUE(ComesToShow(game, toast));
        EXPECT_THAT(TextsOf(game, "DisplayName"), ElementsAre("Simone"));
    }
    Taps({"DeleteAccount", "Delete"});
    EXPECT_TRUE(ComesToShow(game, "Deletion requested"));
}

TEST_F(OnlineMenuTest, ADeletedAccountLeavesNothingOnTheServerAndTheDeviceStartsOverAsANewPlayer) {
    PlayerStores& stores = game->Stores();
    const auto map = SaveOwnMap(stores, "Tower");
    const std::string cover = *stores.storage.LoadResourceWebP("MapsCovers", "Rings");
    stores.maps.SaveCover(map->MapId, cover);
    const auto favorite = stores.favorites.SaveFavorite(stores.level.LevelData(), "Kept", cover, "");
    // Differs from the value expected after the deletion, so the reset can be seen. The music
    // volume on the next line is the opposite case: it belongs to the device and must survive.
    stores.characterSelection.SetData(CharacterSelection{.gender = Gender::FEMALE});
    stores.settings.SetMusicVolume(0.25f);
    AwaitSignIn(game);
    // Both uploads must be complete, otherwise the server would have no map or favorite to delete
    // and the count of 0 would prove little.
    ASSERT_TRUE(game.WaitUntil([&] { return map->RemoteRevision > 0 && favorite->RemoteRevision > 0; }));
    const std::string oldId = OwnId();
    const std::string oldCustomId = Preferences(game.DataPath())["vlm_custom_id"];
    // Leaves a friend request that names the account from another player's side, which the
    // deletion has to clear as well.
    other.Do("POST /v1/friends/requests/by-id", {{"TargetPlayFabId", oldId}});
    TapSoon(game, "DailyReward");
    // The 50 serves as a marker: found in a cloud copy after the deletion, it would mean that a
    // new account had taken over the old progress.
    ASSERT_TRUE(game.WaitUntil([&] { return game.State()["money"] == 50; }));

    Taps({"Settings", "DeleteAccount", "Delete"});
    EXPECT_TRUE(ComesToShow(game, "Deletion requested"));
    Taps({"Close"});
    EXPECT_THAT(TextsOf(game, "DailyRewardText"), ElementsAre("Daily reward"));
    Taps({"Shop"});  // Requests that the server refuses now.
    game.Do("wait 10");

    // The server: nothing of the account, and no account that took its money on.
    EXPECT_EQ(RowsOfAccount(server, oldId), 0);
    for (const nlohmann::json& copy : CloudCopies(server)) EXPECT_NE(copy["MoneyData"]["MoneyAmount"], 50);
    EXPECT_EQ(other.Do("GET /v1/friends/requests?type=outgoing&limit=50").size(), 0u);
    // The device: a new player with the device's settings.
    EXPECT_EQ(game.State()["signedIn"], false);
    EXPECT_EQ(game.State()["money"], 0);
    EXPECT_EQ(stores.characterSelection.CharacterSelection().gender, Gender::MALE);
    EXPECT_THAT(stores.maps.GetAllEntries(), IsEmpty());
    EXPECT_THAT(stores.favorites.GetAllEntries(), IsEmpty());
    for (const char* folder : {"Maps", "MapsCovers", "FavoriteMaps", "FavoriteMapsCovers"})
        EXPECT_FALSE(std::filesystem::exists(game.DataPath() / "LocalData" / folder)) << folder;
    EXPECT_EQ(stores.sync.SyncData().revision, 0);
    EXPECT_EQ(stores.session.PlayerName(), "");
    EXPECT_EQ(OwnId(), "");
    EXPECT_EQ(IdentityOf(game.DataPath()), nlohmann::json::object());
    EXPECT_FLOAT_EQ(stores.settings.SettingsData().musicVolume, 0.25f);

    game.Relaunch();
    AwaitSignIn(game);
    EXPECT_NE(OwnId(), oldId);
    EXPECT_NE(Preferences(game.DataPath())["vlm_custom_id"], oldCustomId);
    EXPECT_EQ(game.State()["money"], 0);
    EXPECT_THAT(game->Stores().maps.GetAllEntries(), IsEmpty());
    EXPECT_EQ(RowsOfAccount(server, oldId), 0);
    // A loop over no copies would pass without checking anything, so at least one must exist
    // first.
    ASSERT_TRUE(game.WaitUntil([&] { return !CloudCopies(server).empty(); }));
    for (const nlohmann::json& copy : CloudCopies(server)) EXPECT_EQ(copy["MoneyData"]["MoneyAmount"], 0);
    EXPECT_THAT(other.Do("GET /v1/friends/requests?type=outgoing&limit=50"), IsEmpty());
}

TEST_F(OnlineMenuTest, AFailedDeletionRequestRemovesNothing) {
    const auto map = SaveOwnMap(game->Stores(), "Tower");
    AwaitSignIn(game);
    TapSoon(game, "DailyReward");
    ASSERT_TRUE(game.WaitUntil([&] { return game.State()["money"] == 50; }));
    const std::string oldId = OwnId();
    const nlohmann::json identity = IdentityOf(game.DataPath());
    // The number itself does not matter; it is compared after the failed request to show that the
    // server has dropped nothing.
    const int rowsBefore = RowsOfAccount(server, oldId);

    server.Stop();
    Taps({"Settings", "DeleteAccount", "Delete"});
    EXPECT_TRUE(ComesToShow(game, "The server can't be reached. Check your connection."));
    server.Start();

    // The button has its normal caption again, so the player can repeat the request.
    EXPECT_THAT(TextsOf(game, "DeleteAccount"), ElementsAre("Delete account"));
    EXPECT_EQ(game.State()["money"], 50);
    EXPECT_EQ(OwnId(), oldId);
    EXPECT_EQ(IdentityOf(game.DataPath()), identity);
    // Still the very same entry, so the map was neither removed nor replaced by a copy.
    EXPECT_THAT(game->Stores().maps.GetVisibleEntries(), ElementsAre(map));
    EXPECT_EQ(RowsOfAccount(server, oldId), rowsBefore);
    game.Relaunch();
    AwaitSignIn(game);
    // The stored keys must still lead to the old account after a restart, not only in the running
    // game.
    EXPECT_EQ(OwnId(), oldId);
}

TEST_F(OnlineMenuTest, AnotherDeviceOfADeletedAccountStartsOverAtItsNextRequest) {
    AwaitSignIn(game);
    TapSoon(game, "DailyReward");
    ASSERT_TRUE(game.WaitUntil([&] { return game.State()["money"] == 50; }));
    const std::string oldId = OwnId();
    game->Backend().client.PushUnsyncedPlayerDataAsync();  // As when the game is paused.
    // The second device can get the money only from the cloud, so the copy must be there before
    // that device starts.
    ASSERT_TRUE(game.WaitUntil([&] { return CloudHolds(server, 50); }));
    // The second device holds the same identity, as a copy of the data folder does.
    const TemporaryFolder folder;
    // Only the sign-in's keys are copied, without any progress. That the second device then shows
    // 50 proves that it has signed in to the same account.
    Files::Write(folder / "preferences.json", IdentityOf(game.DataPath()).dump());
    // The optional allows the process to be ended with reset() and started again on the same
    // folder with emplace().
    std::optional<GameProcess> second(std::in_place, folder.Path(), server.FlagsForGame());
    AwaitSignIn(*second);
    ASSERT_TRUE(second->WaitUntil([&] { return second->State()["money"] == 50; }));
    ASSERT_EQ(IdentityOf(folder.Path())["vlm_custom_id"], Preferences(game.DataPath())["vlm_custom_id"]);

    Taps({"Settings", "DeleteAccount", "Delete"});
    ASSERT_TRUE(ComesToShow(game, "Deletion requested"));
    // Counted after the deletion, so the same number later shows that the second device has not
    // quietly created an account in place of the lost one.
    const int accounts = CountAccounts(server);
    TapSoon(*second, "Solo");
    TapSoon(*second, "Recent");  // A request that shows its failure.
    EXPECT_THAT(ToastsWithin(*second, 8), ElementsAre(AccountDeletedToast));
    EXPECT_EQ(second->State()["money"], 0);
    EXPECT_EQ(second->State()["signedIn"], false);
    EXPECT_EQ(IdentityOf(folder.Path()), nlohmann::json::object());
    // Told once: what it shows later says nothing more.
    TapSoon(*second, "MyMaps");
    TapSoon(*second, "Recent");
    EXPECT_THAT(ToastsWithin(*second, 3), IsEmpty());

    EXPECT_EQ(RowsOfAccount(server, oldId), 0);
    EXPECT_EQ(CountAccounts(server), accounts);
    EXPECT_FALSE(CloudHolds(server, 50));
    // Its next start is a new player's.
    second.reset();
    second.emplace(folder.Path(), server.FlagsForGame());
    AwaitSignIn(*second);
    // Exactly one more: the new player of this start, and none left over from the time between.
    EXPECT_EQ(CountAccounts(server), accounts + 1);
    EXPECT_EQ(second->State()["money"], 0);
    EXPECT_NE(IdentityOf(folder.Path())["vlm_playfab_id"], oldId);
    EXPECT_FALSE(CloudHolds(server, 50));
}

TEST_F(OnlineMenuTest, ADeletionThatADeviceLearnsAtItsQuitIsToldAtItsNextStartOnce) {
    AwaitSignIn(game);
    const TemporaryFolder folder;
    Files::Write(folder / "preferences.json", IdentityOf(game.DataPath()).dump());
    std::optional<GameProcess> second(std::in_place, folder.Path(), server.FlagsForGame());
    AwaitSignIn(*second);
    Taps({"Settings", "DeleteAccount", "Delete"});
    ASSERT_TRUE(ComesToShow(game, "Deletion requested"));
    // It asks nothing more until its quit, whose sync meets the deleted account.
    second.reset();
    // The keys went during the quit, when no toast could be read any more. Only the folder links
    // this process with the next, so the pending message has to come from there.
    ASSERT_EQ(IdentityOf(folder.Path()), nlohmann::json::object());

    second.emplace(folder.Path(), server.FlagsForGame());
    EXPECT_THAT(ToastsWithin(*second, 6), ElementsAre(AccountDeletedToast));
    second.reset();
    second.emplace(folder.Path(), server.FlagsForGame());
    AwaitSignIn(*second);
    // The third start signs in as a new player and must be silent, as the second has already
    // delivered the message.
    EXPECT_THAT(ToastsWithin(*second, 3), IsEmpty());
}

TEST_F(OnlineMenuTest, TwoPlayersBecomeFriendsAndPart) {
    const TemporaryFolder folder;
    GameProcess second(folder.Path(), server.FlagsForGame());
    // The common base type lets the game in this process and the separate one go through the same
    // steps.
    for (const auto& [player, name] : {std::pair<Driven*, const char*>{&game, "Simone"}, {&second, "Kohei"}}) {
        AwaitSignIn(*player);
        player->Tap("Settings");
        Enter(*player, "DisplayName", name);
    }
    ASSERT_TRUE(game.WaitUntil([&] { return game->Stores().session.PlayerName() == "Simone"; }));
    // The session of another process cannot be read from here, so the server is asked instead: a
    // request to "Kohei" succeeds only once that name is known. It stays open and is the first of
    // the two that the badge counts later.
    ASSERT_TRUE(second.WaitUntil(
        [&] { return other.Send("POST /v1/friends/requests", {{"TargetDisplayName", "Kohei"}}).status < 300; }));

    Taps({"Close", "Friends", "FindFriendsTab"});
    // Written in lower case, although the player is called "Kohei": the search by name must not
    // depend on case.
    Enter(game, "FriendName", "kohei");
    EXPECT_TRUE(ComesToShow(game, "Waiting for an answer"));

    for (const char* label : {"Close", "Friends"}) TapSoon(second, label);
    EXPECT_TRUE(second.WaitUntil([&] { return TextsOf(second, "BadgeCount") == std::vector<std::string>{"2"}; }));
    for (const char* label : {"RequestsTab", "Accept"}) TapSoon(second, label);
    EXPECT_TRUE(ComesToShow(second, "RemoveFriend"));
    EXPECT_THAT(TextsOf(second, "PlayerName"), ElementsAre("Simone"));
    // What is left is the request that the other player sent during the setup. With it rejected,
    // the list must be empty.
    for (const char* label : {"RequestsTab", "Reject"}) TapSoon(second, label);
    EXPECT_TRUE(ComesToShow(second, "No open requests"));

    game.Do("step 5");
    Taps({"FriendsTab", "Refresh", "RemoveFriend"});
    EXPECT_TRUE(game.Shows("Remove Kohei from your friends?"));
    Taps({"Delete"});
    EXPECT_TRUE(ComesToShow(game, "No friends yet"));
    second.Do("step 5");
    // The friendship was ended on the other side, so this device has to load the list again to
    // learn of it.
    for (const char* label : {"FriendsTab", "Refresh"}) TapSoon(second, label);
    EXPECT_TRUE(ComesToShow(second, "No friends yet"));
}

TEST_F(OnlineMenuTest, PlatformFriendsAreSuggestedAddedAndAccepted) {
    other.Do("POST /account/LinkGooglePlayGamesServicesAccount", {{"ServerAuthCode", "player:ann"}});
    // Two friends on the platform, but only "ann" is linked to an account on the server. "No
    // account" must therefore not be suggested.
    platform->friends = {{"nobody", "No account"}, {"ann", "Ann at home"}};
    platform->hasConsent = false;
    AwaitSignIn(game);
    Taps({"Friends", "FindFriendsTab"});
    EXPECT_TRUE(ComesToShow(game, "Ann at home"));
    EXPECT_FALSE(game.Shows("No account"));
    Taps({"PlatformProfile", "Add"});
    EXPECT_THAT(platform->compared, ElementsAre("ann as " + other.name));
    EXPECT_TRUE(ComesToShow(game, "Request sent"));

    // Withdraws the request just sent, so that the same two players can be joined from the other
    // direction next.
    Taps({"RequestsTab", "CancelRequest"});
    EXPECT_TRUE(ComesToShow(game, "No open requests"));
    other.Do("POST /v1/friends/requests/by-id", {{"TargetPlayFabId", OwnId()}});
    game.Tap("Back");
    EXPECT_TRUE(ComesToShow(game, "BadgeCount"));
    // The incoming request is accepted from the suggestions, not from the tab of requests, so both
    // places must offer it.
    Taps({"Friends", "FindFriendsTab", "Accept"});
    EXPECT_TRUE(ComesToShow(game, "RemoveFriend"));
}

}  // namespace
