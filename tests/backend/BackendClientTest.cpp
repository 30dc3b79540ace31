/*
 * Calls the backend client and checks what goes over the wire, what the caller gets back and which
 * toast the player sees. Most tests script a local HTTPS listener: they fill a queue of replies,
 * make a call, let it finish and then look at the recorded requests. Retries and timeouts are
 * reached by passing time or setting the clock by hand. Some tests start a device against the
 * fixture's test server instead, the last two among them.
 */
#include "DevicesTest.h"
#include "backend/feedback/ErrorToast.h"
#include "engine/objects/Time.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A client against a server that answers whatever the test says, over real HTTPS.
class BackendClientTest : public DevicesTest {
protected:
    // Gives the client a session without a login, as a client that is signed out sends nothing.
    BackendClientTest() { client.OnPlayFabSessionRefreshed("ticket"); }

    // Listeners made here share one queue of replies and one record of requests, so a redirect
    // from one to another shows up in the record in order. Port 0 lets the system choose a free
    // port, which UrlOf reads back.
    HttpsListener Listen() {
        const auto answer = [this](const Request& request) {
            const std::lock_guard lock(mutex);
            requests.push_back(request);
            Reply reply = replies.front();
            if (replies.size() > 1) replies.pop_front();
            return reply;
        };
        return {"127.0.0.1",
                0,
                Certificate::LoadOrCreate(server.DataPath(), {}),
                {[](const Request&) { return 1 << 20; }, answer}};
    }

    static std::string UrlOf(const HttpsListener& listener) {
        return fmt::format("https://127.0.0.1:{}", listener.Port());
    }

    /// The key of the toast shown since the last call, if any.
    std::string TakeToast() {
        auto* toasts = World::Current().FindFirst<ErrorToast>();
        if (!toasts) return "";
        std::string key;
        toasts->Object().ForEachInChildren<Label>([&](Label& label) { key += label.Key(); });
        // Destroying the toast and ending the frame clears it away, so the next call can only find
        // a newer one.
        toasts->Object().Destroy();
        engine.EndFrame();
        return key;
    }

    // The order of these members matters: the listener answers from the mutex, the queue and the
    // record, so they are made before it and outlive it. The device needs the listener's port, and
    // the client is a part of the device.
    std::mutex mutex;
    std::deque<Reply> replies{{200, "[]"}};  ///< The last one repeats.
    std::vector<Request> requests;
    HttpsListener listener = Listen();
    Device& device =
        devices.emplace_back(ServerAddress{UrlOf(listener), server.CertificateFile()}, "", OutsideServices());
    BackendClient& client = device.client;
};

}  // namespace

TEST_F(BackendClientTest, ARefusalShowsTheToastOfItsEndpoint) {
    const struct {
        std::function<void()> call;
        int status;
        std::string toast;
    } cases[]{
        {[&] { client.JoinRoom("r"); }, 409, "error.room_full"},
        {[&] { client.RejoinRoom("r"); }, 409, ""},
        {[&] { client.GetRoomMapAsync("r"); }, 404, "error.room_unavailable"},
        {[&] { client.LoadMainMapFromIdAsync("m"); }, 404, "error.map_unavailable"},
        {[&] { client.UpdateDisplayName("n"); }, 429, "error.name_change_limit_reached"},
        {[&] { client.SendFriendRequest("n"); }, 404, "error.player_not_found"},
        {[&] { client.AcceptFriendRequest(1); }, 409, "error.friend_request_unavailable"},
        {[&] { client.UpdateMapVisibility("m", MapVisibility::Private); }, 409, "error.private_map_limit_reached"},
        {[&] { client.UpdateMap("m", {}); }, 409, "error.public_map_limit_reached"},
        {[&] { client.UploadFavorite({}); }, 409, "error.favorite_limit_reached"},
        {[&] { client.GetRecentMaps(); }, 503, "error.server_error"},
        {[&] { client.GetRecentMaps(); }, 422, "error.server_error"},
        {[&] { client.GetRecentMaps(); }, 200, "error.unknown"},
        {[&] { client.GetMyMaps(); }, 500, ""},
        {[&] { client.CheckText("t"); }, 500, ""},
    };
    for (const auto& test : cases) {
        // The body is unreadable in each case, so a refusal's toast has to come from the endpoint
        // and the status: 409 means a full room to JoinRoom and shows nothing for RejoinRoom. With
        // status 200 the unreadable body is itself the failure, error.unknown.
        replies = {{test.status, "not JSON"}};
        test.call();
        Settle();
        EXPECT_EQ(TakeToast(), test.toast) << test.status;
    }
}

TEST_F(BackendClientTest, SignedOutNothingIsSentAndAnAbsentServerIsUnreachable) {
    client.OnLoginFailed();
    EXPECT_FALSE(Await(client.GetRecentMaps()));
    EXPECT_THAT(requests, IsEmpty());
    EXPECT_EQ(TakeToast(), "");
    Device& other = Start(Install());
    // This second device talks to the test server and not to the scripted listener, so stopping
    // that server is what makes it unreachable.
    server.Stop();
    EXPECT_FALSE(Await(other.client.GetRecentMaps()));
    EXPECT_EQ(TakeToast(), "error.network_unreachable");
}

TEST_F(BackendClientTest, IdsAndCursorsTravelIntact) {
    Await(client.DeleteMap("../players/x?y"));
    Await(client.GetPopularMaps(1e20, "a&b"));
    Await(client.GetFriends(UtcTime(1'500'000us), "id", 80));
    // The id has to be escaped: its slashes and question mark would otherwise split it into more
    // segments and a query.
    EXPECT_THAT(requests[0].path, ElementsAre("v1", "maps", "../players/x?y"));
    EXPECT_EQ(requests[1].query, (decltype(Request::query){{"cursorScore", "1E+20"}, {"cursorId", "a&b"}}));
    // 1,500,000 microseconds are 1.5 s after the epoch, written with seven decimals. The limit of
    // 80 asked for goes out as 50.
    EXPECT_EQ(requests[2].query["cursorDate"], "1970-01-01T00:00:01.5000000Z");
    EXPECT_EQ(requests[2].query["limit"], "50");
}

TEST_F(BackendClientTest, ANullAnswerReplacesNeitherTheLevelNorThePlayersData) {
    // JSON null parses without an error, so it must be told apart from real data before it
    // replaces what the stores hold.
    replies = {{200, "null"}};
    device.stores.level.LoadLevelData({.MapId = "current"});
    device.stores.money.AddRegrab();
    EXPECT_FALSE(Await(client.LoadMainMapFromIdAsync("m")));
    Await(client.SyncData(device.stores.sync.GetData(), false));
    EXPECT_EQ(device.stores.level.LevelData().MapId, "current");
    EXPECT_EQ(device.Regrabs(), 1);
}

TEST_F(BackendClientTest, AnUploadWaitsOutTwoRateLimits) {
    replies = {Refusal::RetryAfter(3).reply, {429}};
    const auto upload = client.UploadMap({});
    // Each pair holds the seconds to pass and the requests sent by then. At 2.8 s the Retry-After
    // of 3 still holds; at 3.4 s the second try is out. Its 429 names no time: 9.4 s later there
    // is no third try, 10.2 s later there is. The third 429 leaves the upload without a result.
    for (const auto [seconds, attempts] : {std::pair(2.8, 1), {0.6, 2}, {9.4, 2}, {0.8, 3}}) {
        Settle();
        Pass(seconds);
        EXPECT_EQ(requests.size(), attempts);
    }
    EXPECT_FALSE(upload.Result());
}

TEST_F(BackendClientTest, ARefreshIsTriedOnceAndNotAwaitedForEver) {
    replies = {{401}};
    // The new ticket is there at once, so the same body goes out again with it. The second 401
    // ends the call with a toast instead of another refresh.
    client.SetSessionRefresher([&] { client.OnPlayFabSessionRefreshed("newer"); });
    EXPECT_FALSE(Await(client.UpdateDisplayName("Ada")));
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].ticket, "newer");
    EXPECT_EQ(requests[1].body, requests[0].body);
    EXPECT_EQ(TakeToast(), "error.unauthorized");

    // This refresher never reports a new ticket; the waiting call must still end, here within 61
    // s.
    client.SetSessionRefresher([] {});
    const auto stuck = client.GetMyMaps();
    Settle();
    Pass(61);
    EXPECT_TRUE(stuck.IsDone());
}

TEST_F(BackendClientTest, PicturesAreFetchedWithinBoundsAndTheTicketStaysHome) {
    using enum ImageFetchStatus;
    const HttpsListener elsewhere = Listen();
    const auto redirect = [](std::string to) { return Reply{.status = 302, .headers = {{"Location", std::move(to)}}}; };
    // The redirect leads to another port, which is another origin: the picture is fetched there,
    // but the ticket went to the first address only.
    replies = {redirect(UrlOf(elsewhere) + "/a"), Reply::Image("pixels")};
    EXPECT_EQ(Await(client.GetMapImageResult("m")).Bytes, "pixels");
    EXPECT_EQ(requests[0].ticket, "ticket");
    EXPECT_EQ(requests[1].ticket, "");

    const auto direct = [&](Reply reply) {
        replies = {std::move(reply)};
        return Await(client.FetchImageDirectAsync(UrlOf(listener) + "/cover"));
    };
    // The certificate is a local file in use, so the Error comes from refusing file addresses,
    // whether given directly or by a redirect.
    const std::string file = "file://" + server.CertificateFile().string();
    EXPECT_EQ(Await(client.FetchImageDirectAsync(file)).Status, Error);
    EXPECT_EQ(direct(redirect(file)).Status, Error);
    EXPECT_EQ(direct(Reply::Image(std::string(9 << 20, 'x'))).Status, Error);
    EXPECT_EQ(direct(Refusal::RetryAfter(7).reply).RetryAfter, 7);
    Time::SetUtcMillis(10'000);
    // The clock stands 10 s after the epoch, so a date of 00:00:07 lies 3 s back and gives -3.
    EXPECT_EQ(direct({.status = 429, .headers = {{"Retry-After", "Thu, 01 Jan 1970 00:00:07 GMT"}}}).RetryAfter, -3);
    EXPECT_EQ(direct({403}).Status, Forbidden);
    EXPECT_EQ(requests.back().ticket, "");
    // The 403 is still the reply in the queue: fetched as a map's image it counts as Error, where
    // the direct fetch said Forbidden.
    EXPECT_EQ(Await(client.GetMapImageResult("m")).Status, Error);
}

TEST_F(BackendClientTest, CandidatesGoInBatchesAndRoomsComeInThePlayersLanguageFirst) {
    std::vector<std::string> ids{" ", "ID0"};
    for (int i = 0; i < 400; ++i) ids.push_back("id" + std::to_string(i));
    replies = {{200, "[{}]"}};
    // Each answer holds one candidate, so two candidates mean that the 402 ids, one of them blank,
    // went out in two requests.
    EXPECT_EQ(Await(client.GetFriendCandidates(ids)).value().size(), 2);

    const auto rooms =
        RoomListOrdering::PlayerLanguageFirst({{"a", 0, "fr"}, {"b", 0, "de"}, {"c", 0, "en"}, {"d", 0, "de"}}, "DE");
    // The language matches whatever its case, and rooms keep their order within each group: b and
    // d, then a and c.
    EXPECT_EQ(rooms[0].Id + rooms[1].Id + rooms[2].Id + rooms[3].Id, "bdac");
}

TEST_F(BackendClientTest, TheServersTimeIsFetchedOnceAndThenFollowsTheDevice) {
    TimeManager& time = device.backend.time;
    constexpr int64_t NewYear2026 = 1'767'225'600'000;
    replies = {{500}, {200, std::to_string(NewYear2026)}};
    EXPECT_FALSE(Await(time.GetServerUnixTimeAsync()));
    Pass(30);
    // Only 30 s after the failure nothing is sent: a request would have received the good time
    // that is next in the queue. After 61 s the next call asks again, and the call made beside it
    // shares its request.
    EXPECT_FALSE(Await(time.GetServerUnixTimeAsync()));
    Pass(31);
    const auto first = time.GetServerUnixTimeAsync();
    EXPECT_EQ(Await(time.GetServerUnixTimeAsync()), NewYear2026);
    Time::SetUtcMillis(Time::UtcMillis() + 5900);
    EXPECT_EQ(Await(time.GetServerUnixTimeAsync()), NewYear2026 + 5900);
    EXPECT_EQ(requests.size(), 2);
}

TEST_F(BackendClientTest, AServerTimeThatIsNoPlausibleDateIsNotBelieved) {
    TimeManager& time = device.backend.time;
    constexpr int64_t Min = std::numeric_limits<int64_t>::min();
    constexpr int64_t Max = std::numeric_limits<int64_t>::max();
    for (const int64_t told : {Min, Max, int64_t{0}, int64_t{1'000'000}, TimeManager::LatestPlausibleTime + 1}) {
        replies = {{200, std::to_string(told)}};
        EXPECT_FALSE(Await(time.GetServerUnixTimeAsync())) << told;
        // Passes the pause after a failure, so that each value is really asked for: five values,
        // five requests.
        Pass(61);
    }
    EXPECT_EQ(requests.size(), 5);

    // A plausible time that the device's clock then carries beyond every date, or past what an int64 holds.
    const int64_t device = Time::UtcMillis();
    replies = {{200, std::to_string(device + 3'600'000)}};
    EXPECT_EQ(Await(time.GetServerUnixTimeAsync()), device + 3'600'000);
    // The server is an hour ahead, 3,600,000 ms. Added to Max - 1000 that overflows an int64, and
    // added to the latest plausible time it goes beyond the limit; Min / 2 lies far before any
    // date.
    for (const int64_t clock : {Max - 1000, Min / 2, TimeManager::LatestPlausibleTime}) {
        Time::SetUtcMillis(clock);
        EXPECT_FALSE(Await(time.GetServerUnixTimeAsync())) << clock;
    }
    Time::SetUtcMillis(device);
    EXPECT_EQ(Await(time.GetServerUnixTimeAsync()), device + 3'600'000);
}

TEST_F(DevicesTest, TheDailyRewardIsCreditedOnceAndCountsDown) {
    Device& device = Start(Install());
    for (const bool claims : {false, true, true}) device.client.FetchDailyReward(claims);
    Settle();
    EXPECT_EQ(device.stores.money.MoneyData().moneyAmount, 50);
    const int before = device.client.TryGetUpdatedCache()->SecondsRemaining;
    Time::SetUtcMillis(Time::UtcMillis() + 1500);
    // 1.5 s take two whole seconds off the countdown, as a part of a second counts as gone.
    EXPECT_EQ(device.client.TryGetUpdatedCache()->SecondsRemaining, before - 2);
}

TEST_F(DevicesTest, ASecondDateOfBirthGivesTheAccessThatStands) {
    BackendClient& client = Start(Install()).client;
    EXPECT_FALSE(Await(client.GetChatAccessAsync()).value().chatTier);
    EXPECT_EQ(Await(client.SubmitChatDobAsync(5, 1990)).value().chatTier, 2);
    // The first date stands, so the later one changes nothing; the age signal below does lower the
    // tier.
    EXPECT_EQ(Await(client.SubmitChatDobAsync(5, 2020)).value().chatTier, 2);
    EXPECT_EQ(Await(client.SubmitNativeAgeSignalAsync({.LowerBound = 13, .UpperBound = 15})).value().chatTier, 1);
}
