/*
 * Sends requests as different kinds of caller and compares the answered status codes with what
 * each caller is entitled to, then checks how requests are limited by the address they come from.
 * Cast prepares accounts, maps and friend requests once, and its name table lets the cases refer
 * to ids that exist only at run time. The cases share that one Cast and change it as they go, so
 * their order matters. The tests that build a Router themselves give it a clock of their own,
 * which makes its allowances exact counts.
 */
#include "ServerTest.h"
#include "core/Files.h"
#include "core/Guid.h"
#include "support/LoopbackAddresses.h"

using enum MapVisibility;

namespace {

/// An owner with three maps, a favourite and a friend request to answer, and the other kinds of caller.
struct Cast {
    // The members are built in the order of their declaration, and the body then ties them
    // together over the same routes that the tests use. The two friend requests must be sent
    // before the name table is filled, since the table looks up their ids.
    explicit Cast(TestServer& server)
        : owner(server.Player()),
          buddy(server.Player()),
          stranger(server.Player()),
          admin(server.Player()),
          visitor(server.Visitor()) {
        owner.Befriend(buddy);
        server.MakeAdmin(admin.id);
        // The stranger claims the role in a header with each request. Its expected statuses are
        // those of a plain player, such as 403 for the shop refresh, so the header must count for
        // nothing.
        stranger.extraHeaders = {"IsAdmin: true"};
        // The asker is local to the constructor. Only its id lives on, in the name table as ASKER.
        RemotePlayer asker = server.Player();
        asker.Do("POST /v1/friends/requests/by-id", {{"TargetPlayFabId", owner.id}});
        owner.Do("POST /v1/friends/requests/by-id", {{"TargetPlayFabId", server.Player().id}});
        owner.Do("POST /v1/favorites", RemotePlayer::MapUpload("kept", "Kept", Private));
        // Taking element 0 of each request list relies on the owner having one incoming and one
        // outgoing request at this point. The ids are dumped to text because Fill works on
        // strings.
        names = {{"PUBLIC", owner.AddMap("Open", Public)},
                 {"FRIENDS", owner.AddMap("Ours", Friends)},
                 {"PRIVATE", owner.AddMap("Mine", Private)},
                 {"INCOMING", owner.Do("GET /v1/friends/requests?type=incoming")[0]["RequestId"].dump()},
                 {"OUTGOING", owner.Do("GET /v1/friends/requests?type=outgoing")[0]["RequestId"].dump()},
                 {"BUDDY", buddy.id},
                 {"ASKER", asker.id}};
    }

    // Turns a case's text into a real request: "GET /v1/maps/PUBLIC/image" gets the id of the
    // owner's public map in place of PUBLIC. The match is case-sensitive, so the lower-case
    // "friends" of a route is left alone.
    std::string Fill(std::string text) const {
        for (const auto& [name, value] : names) {
            // The search starts from the beginning after each replacement, so every occurrence is
            // replaced. A value must not contain its own placeholder, or the loop would not end.
            for (size_t at; (at = text.find(name)) != text.npos;) text.replace(at, name.size(), value);
        }
        return text;
    }

    RemotePlayer owner, buddy, stranger, admin, visitor;
    std::map<std::string, std::string> names;
};

}  // namespace

TEST_F(ServerTest, EachKindOfCallerMayDoWhatIsTheirs) {
    // One request that all five callers send in turn, with the row of statuses they should get.
    struct Case {
        std::string route;
        std::array<int, 5> statuses;  ///< For a visitor, a stranger, a friend, the owner and an administrator, in turn.
        json body;
    };
    constexpr std::array AnyPlayer{401, 200, 200, 200, 200};
    // Everyone but the owner gets 404 rather than 403, so the answer does not tell them that the
    // item exists. That includes the administrator.
    constexpr std::array OwnerReads{401, 404, 404, 200, 404};
    constexpr std::array OwnerActs{401, 404, 404, 204, 404};
    // Rows run from the top and callers from left to right, and each sees what the earlier ones
    // changed. The owner deletes PUBLIC before the administrator tries, hence 204 and then 404. By
    // the time the owner asks ASKER for friendship, it has accepted that player's request, hence
    // 409. The stranger takes the name "First", so the three after it get 409. Moving a row or a
    // caller changes the expected numbers.
    const std::vector<Case> cases{
        {"GET /v1/maps/PUBLIC", AnyPlayer},
        {"GET /v1/maps/FRIENDS", {401, 404, 200, 200, 404}},
        {"GET /v1/maps/PRIVATE", OwnerReads},
        {"GET /v1/maps/PUBLIC/image", AnyPlayer},
        {"GET /v1/maps/FRIENDS/image", {401, 404, 200, 200, 404}},
        {"GET /v1/maps/PRIVATE/image", OwnerReads},
        {"GET /covers/maps/PUBLIC", {200, 200, 200, 200, 200}},
        {"GET /covers/maps/FRIENDS", {403, 403, 403, 403, 403}},
        {"GET /covers/maps/PRIVATE", {403, 403, 403, 403, 403}},
        {"POST /v1/maps", {401, 403, 403, 200, 403}, RemotePlayer::MapUpload("PUBLIC", "Taken", Public)},
        {"PATCH /v1/maps/PUBLIC", {401, 403, 403, 200, 403}, {{"Name", "Renamed"}}},
        {"PATCH /v1/maps/FRIENDS/visibility", {401, 404, 403, 200, 404}, {{"Visibility", 2}}},
        {"DELETE /v1/maps/PUBLIC", {401, 403, 403, 204, 404}},
        {"DELETE /v1/maps/PRIVATE", {401, 404, 404, 204, 404}},
        {"GET /v1/favorites/kept", OwnerReads},
        {"GET /v1/favorites/kept/image", OwnerReads},
        {"DELETE /v1/favorites/kept", OwnerActs},
        {"POST /v1/favorites", {401, 204, 204, 204, 204}, RemotePlayer::MapUpload("same", "Same", Private)},
        {"POST /v1/friends/requests/OUTGOING/accept", {401, 404, 404, 404, 404}},
        {"POST /v1/friends/requests/OUTGOING/reject", {401, 404, 404, 404, 404}},
        {"DELETE /v1/friends/requests/INCOMING", {401, 404, 404, 404, 404}},
        {"POST /v1/friends/requests/INCOMING/accept", OwnerActs},
        {"DELETE /v1/friends/requests/OUTGOING", OwnerActs},
        {"DELETE /v1/friends/BUDDY", OwnerActs},
        {"POST /v1/friends/requests/by-id", {401, 204, 204, 409, 204}, {{"TargetPlayFabId", "ASKER"}}},
        {"POST /v1/friends/requests", {401, 404, 404, 404, 404}, {{"TargetDisplayName", "Nobody"}}},
        {"POST /v1/friends/candidates", AnyPlayer, {{"PlayFabIds", {"BUDDY"}}}},
        {"POST /v1/shop/refresh", {401, 403, 403, 403, 204}},
        {"POST /v1/sync", AnyPlayer, Progress(0, 0)},
        {"POST /v1/dailyreward", AnyPlayer, {{"Claim", true}}},
        {"POST /v1/moderation/check", AnyPlayer, {{"Text", "Hello"}}},
        {"POST /v1/chat/access/dob", AnyPlayer, {{"BirthMonth", 1}, {"BirthYear", 1990}}},
        {"POST /v1/chat/access/native-signal", AnyPlayer, {{"Provider", 3}, {"Status", 1}, {"LowerBound", 18}}},
        {"POST /v1/chat/report", {401, 204, 204, 204, 204}, {{"ReportedPlayFabId", "ASKER"}, {"RoomId", "room"}}},
        {"PATCH /v1/players/displayname", {401, 200, 409, 409, 409}, {{"DisplayName", "First"}}},
        {"POST /v1/players/merge", {401, 403, 403, 403, 403}, {{"SourceSessionTicket", "ASKER"}}},
        {"POST /account/LinkCustomID", {401, 200, 400, 400, 400}, {{"CustomId", "first"}}},
        {"POST /account/LinkGooglePlayGamesServicesAccount", {401, 400, 400, 400, 400}, {{"ServerAuthCode", "forged"}}},
        {"POST /account/GetPlayFabIDsFromGooglePlayGamesPlayerIDs", AnyPlayer, {{"PlatformIds", {"x"}}}},
        {"POST /account/GetPlayFabIDsFromGameCenterIDs", AnyPlayer, {{"PlatformIds", {"x"}}}},
    };
    Cast cast(server);
    // This order must match the columns of Case::statuses.
    const std::array callers{&cast.visitor, &cast.stranger, &cast.buddy, &cast.owner, &cast.admin};
    // The body is filled in as text and parsed again, so that a placeholder works at any depth of
    // the JSON. Comparing the whole row shows all five statuses when one differs.
    const auto check = [&](const Case& test) {
        std::array<int, 5> statuses;
        for (size_t i = 0; i < callers.size(); ++i)
            statuses[i] = callers[i]->Send(cast.Fill(test.route), json::parse(cast.Fill(test.body.dump()))).status;
        EXPECT_EQ(statuses, test.statuses) << test.route;
    };
    // The lists must be read before the cases run, because those delete PUBLIC and end the
    // friendship.
    for (const std::string& list :
         std::vector<std::string>{"maps/recents", "maps/populars", "maps/search/" + cast.owner.id}) {
        std::vector<size_t> sizes;
        // The visitor is skipped, since it gets 401 here instead of a list.
        for (RemotePlayer* caller : std::span(callers).subspan(1))
            sizes.push_back(caller->Do("GET /v1/" + list).size());
        // The stranger and the administrator see the public map, and the friend also the one for
        // friends. The owner sees those two as well, but not its private map.
        EXPECT_THAT(sizes, testing::ElementsAre(1, 2, 2, 1)) << list;
    }
    // These reads work for every player, even one with nothing to list.
    for (const std::string read :
         {"maps/mine", "maps/recents", "maps/populars", "maps/search/a", "favorites", "friends",
          "friends/requests?type=incoming", "chat/access", "dailyreward", "shop", "time"}) {
        check({"GET /v1/" + read, AnyPlayer});
    }
    std::ranges::for_each(cases, check);

    // No case deletes FRIENDS, so it is still there. Unlike the owner's deletion of PUBLIC, after
    // which the next caller got 404, this one leaves the map readable by its owner.
    EXPECT_EQ(cast.admin.Send(cast.Fill("DELETE /v1/maps/FRIENDS")).status, 204);
    // Removed, the map is its owner's alone, and stays private.
    check({"GET /v1/maps/FRIENDS", OwnerReads});
    // The owner may still change the map as long as it stays private. Sharing it again is what the
    // next check expects to be refused, with 403 for the owner and 404 for players who cannot see
    // it.
    EXPECT_EQ(cast.owner.Send("POST /v1/maps", RemotePlayer::MapUpload(cast.Fill("FRIENDS"), "Back", Private)).status,
              200);
    check({"PATCH /v1/maps/FRIENDS/visibility", {401, 404, 404, 403, 404}, {{"Visibility", 2}}});
    // Each player deletes its own account here, so this has to come after everything else that
    // needs the callers. Their tickets then get the visitor's 401.
    check({"POST /v1/players/deletion-request", {401, 204, 204, 204, 204}});
    check({"GET /v1/time", {401, 401, 401, 401, 401}});
}

TEST_F(ServerTest, TheRoleComesFromTheAccountAlone) {
    json data = Progress(1, 1);
    // The claim travels in the synced data this time. The answer must still say false, and turn
    // true only once the account itself has the role, with no new sign-in in between.
    data["IsAdmin"] = true;
    EXPECT_EQ(ada.Do("POST /v1/sync", data)["IsAdmin"], false);
    server.MakeAdmin(ada.id);
    EXPECT_EQ(ada.Do("POST /v1/sync", Progress(1, 1))["IsAdmin"], true);
}

TEST_F(ServerTest, SecretsAreStoredAsHashesAndTicketsExpire) {
    // Searches the raw bytes of every file in the data folder while the ticket is still valid, so
    // that a plain copy in whichever file would be found.
    for (const auto& file : std::filesystem::directory_iterator(server.DataPath())) {
        const std::string bytes = *Files::Read(file);
        EXPECT_EQ(bytes.find(ada.ticket), bytes.npos) << file;
        EXPECT_EQ(bytes.find("ada's secret"), bytes.npos) << file;
    }
    // 25 hours end the ticket but not the secret, which still leads to the same account.
    server.AdvanceClock(25h);
    EXPECT_EQ(ada.Send("GET /v1/time").status, 401);
    EXPECT_EQ(server.Player("ada's secret").id, ada.id);
}

TEST_F(ServerTest, BadInputIsRefusedAndChangesNothing) {
    const std::string id = ada.AddMap("Kept");
    // Starts from a valid upload each time and replaces the one value at the JSON pointer, so a
    // 400 can be traced to that value. The upload aims at the existing map: had one been accepted,
    // the name would read "Changed" and the revision 2.
    const auto upload = [&](const char* pointer, const json& value) {
        json body = RemotePlayer::MapUpload(id, "Changed", Public);
        body[json::json_pointer(pointer)] = value;
        return ada.Send("POST /v1/maps", body).status;
    };
    const std::vector<std::pair<const char*, json>> faults{{"/Id", "../escape"}, {"/Name", std::string(51, 'x')},
                                                           {"/Name", 5},         {"/Name", "mail me@example.com"},
                                                           {"/Visibility", 7},   {"/Image", ""},
                                                           {"/Data", nullptr},   {"/Data/BarTransforms/0/PosX", 1e9}};
    for (const auto& [pointer, value] : faults) EXPECT_EQ(upload(pointer, value), 400) << pointer << value;
    // 3 << 20 is 3,145,728 characters. A body of that size is refused for its size, with 413, and
    // not as a bad field.
    EXPECT_EQ(upload("/Image", std::string(3 << 20, 'A')), 413);
    EXPECT_EQ(ada.Send("POST /v1/sync?forceOverwrite=true", json::object()).status, 400);
    for (const std::string query : {"recents?cursorDate=x", "populars?cursorScore=nan", "search/%20"}) {
        EXPECT_EQ(ada.Send("GET /v1/maps/" + query).status, 400) << query;
    }
    // Unescaped, this reads ' OR 1--% and has to be taken as plain text to look for, which matches
    // nothing.
    EXPECT_THAT(ada.Do("GET /v1/maps/search/%27%20OR%201--%25"), testing::IsEmpty());
    const json mine = ada.Do("GET /v1/maps/mine");
    EXPECT_THAT(Column(mine, "Name"), testing::ElementsAre("Kept"));
    EXPECT_EQ(mine[0]["Revision"], 1);
}

TEST(RouterTest, AFloodIsSlowedDownUnlessItComesFromLoopback) {
    const TemporaryFolder folder;
    Database database(folder.Path());
    // Time moves only when the test moves it, so no allowance refills during a flood.
    UtcTime now(1000h);
    Router router(database, [&] { return now; });
    router.Add("GET /ping", [](Call&) { return Reply{Status::Ok}; }, {Access::Anyone});
    const auto flood = [&](const std::string& peer, int requests) {
        // Only the last reply is kept: it is the one that tells whether the flood went over the
        // limit.
        Reply last;
        while (requests--) last = router.Answer({.method = "GET", .path = {"ping"}, .peer = peer});
        return last;
    };
    EXPECT_EQ(flood("127.0.0.1", 1000).status, 200);
    const Reply refused = flood("192.0.2.1", 1000);
    EXPECT_EQ(refused.status, 429);
    EXPECT_THAT(refused.headers, testing::Contains(testing::Pair("Retry-After", "1")));
    EXPECT_EQ(flood("192.0.2.2", 1).status, 200);
    // One second is what Retry-After promised, and it must be enough for one more request.
    now += 1s;
    EXPECT_EQ(flood("192.0.2.1", 1).status, 200);
}

TEST(PeerRuleTest, AHostIsItsIpv4AddressOrItsIpv6Slash64AndItsLineThatAddressOrItsSlash56) {
    // An IPv4 address is its own host and line, also when written as IPv6. For IPv6 the /64 keeps
    // four groups, and the /56 also clears the low byte of the fourth: 1ff becomes 100, while 3
    // becomes 0. The keys are compared as text, so the groups are written out even when all are
    // zero.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"192.0.2.7", "192.0.2.7", "192.0.2.7"},
        {"::ffff:192.0.2.7", "192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2:aaaa::1", "2001:db8:1:2::/64", "2001:db8:1:0::/56"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64", "2001:db8:1:0::/56"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64", "2001:db8:1:0::/56"},
        {"2001:db8:1:1ff::1", "2001:db8:1:1ff::/64", "2001:db8:1:100::/56"},
        {"2001:db8:1:200::1", "2001:db8:1:200::/64", "2001:db8:1:200::/56"},
        {"::1", "0:0:0:0::/64", "0:0:0:0::/56"},
    };
    for (const auto& [peer, host, line] : cases) {
        EXPECT_EQ(PeerRule::HostOf(peer), host) << peer;
        EXPECT_EQ(PeerRule::LineOf(peer), line) << peer;
    }
}

TEST(PeerRuleTest, TheFloodAndNewAccountLimitsCountEachHostAndEachHomeLineWhole) {
    const TemporaryFolder folder;
    Database database(folder.Path());
    UtcTime now(1000h);
    Router router(database, [&] { return now; });
    router.Add("GET /ping", [](Call&) { return Reply{Status::Ok}; }, {Access::Anyone});
    AddSignInEndpoints(router, {});
    const auto ping = [&](const std::string& peer) {
        return router.Answer({.method = "GET", .path = {"ping"}, .peer = peer}).status;
    };
    const auto newAccount = [&](const std::string& peer) {
        // A new id for each call, so that each one creates an account instead of signing in to the
        // last.
        const json login = {{"CustomId", NewGuid()}, {"CreateAccount", true}};
        return router
            .Answer({.method = "POST", .path = {"account", "LoginWithCustomID"}, .peer = peer, .body = login.dump()})
            .status;
    };
    // The /64s of one /56, each asking less often than a host may.
    const auto hostsOfLine = [](std::string_view line) { return HostsOfOneLine(line, 64); };
    // A limit, how to use it up, and two addresses to try afterwards: one that shares the used-up
    // allowance and one that does not.
    struct Case {
        const char* limit;
        std::function<int(const std::string&)> ask;
        int timesAllowed;
        std::vector<std::string> flooders;  ///< Asking in turn.
        std::string sameHost, otherHost;
    };
    // The clock stands still, so each case has addresses of its own. In the line cases no host
    // comes near its own limit: 1200 requests over 256 hosts are at most 5 each, against 600. Only
    // the line's count can refuse the next one.
    const std::vector<Case> cases{
        {"flood", ping, 600, {"2001:db8:1:2::1"}, "2001:db8:1:2:ffff::9", "2001:db8:1:3::1"},
        {"flood", ping, 600, {"192.0.2.1"}, "::ffff:192.0.2.1", "192.0.2.2"},
        {"new accounts", newAccount, 30, {"2001:db8:5:6::1"}, "2001:db8:5:6:1::1", "2001:db8:5:7::1"},
        // Two hosts' share for a line, of which 256 /64s are no more than two.
        {"a line's flood", ping, 1200, hostsOfLine("2001:db8:9:1"), "2001:db8:9:1ff::1", "2001:db8:9:200::1"},
        {"a line's new accounts", newAccount, 60, hostsOfLine("2001:db8:a:1"), "2001:db8:a:1ff::1",
         "2001:db8:a:200::1"},
    };
    for (const Case& test : cases) {
        // An assertion, because a refusal within the allowance would make the two checks after the
        // loop meaningless.
        for (int i = 0; i < test.timesAllowed; ++i) {
            const std::string& flooder = test.flooders[i % test.flooders.size()];
            ASSERT_EQ(test.ask(flooder), 200) << test.limit << " " << i;
        }
        EXPECT_EQ(test.ask(test.sameHost), 429) << test.limit << " from " << test.sameHost;
        EXPECT_EQ(test.ask(test.otherHost), 200) << test.limit << " from " << test.otherHost;
    }
}

TEST(PeerRuleTest, ANewAccountFloodFromOneHostLeavesTheOthersAlone) {
    TestServer server({.loopbackIsOwn = false});
    for (int account = 0; account < 30; ++account) server.Player({}, "127.0.0.2");
    RemotePlayer flooder = server.Visitor();
    flooder.sourceAddress = "127.0.0.2";
    EXPECT_EQ(
        flooder.Send("POST /account/LoginWithCustomID", {{"CustomId", "one too many"}, {"CreateAccount", true}}).status,
        429);
    EXPECT_NO_THROW(server.Player({}, "127.0.0.3"));
    EXPECT_NO_THROW(server.Player()) << "127.0.0.1 is a host of its own";

    // With the default options the 31st account from one loopback address is not refused. Player
    // would throw if it were.
    TestServer own;
    for (int account = 0; account < 31; ++account) own.Player({}, "127.0.0.2");
}
