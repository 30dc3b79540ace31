/*
 * Tests how a device settles on its account: anonymously by a stored custom id, or socially by a
 * code from the games platform, with the fallbacks, links and merges between them.
 * ScriptedPlatform gives or withholds codes, and the tests move the virtual clock to either side
 * of the deadlines. Preferences written between installing and starting a device stand for what an
 * earlier run left. Later tests end a session by an expired ticket, a ban or a deleted account,
 * and check what the device keeps or forgets.
 */
#include "DevicesTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Answers each request for a code when the test says so, or at once.
struct ScriptedPlatform : IGamesPlatform {
    bool IsAvailable() const override { return true; }

    Task<SignInStatus> SignIn() override {
        // With failures at 1, the first call fails and the next succeeds. The counter then runs
        // below zero, which changes nothing.
        co_return failures-- > 0 ? SignInStatus::InternalError : SignInStatus::Success;
    }

    Task<std::string> RequestServerSideAccess() override {
        // A copy, not a reference into the vector, which may move its elements when it grows.
        // Copies share one state: a test that answers requests[0] completes the task returned
        // here.
        const CompletionSource<std::string> answer = requests.emplace_back();
        // At 1, the first request is answered at once and the second stays open until the test
        // answers it; at 0, so does the first.
        if (promptAnswers-- > 0) answer.TrySetResult(code);
        return answer.GetTask();
    }

    void ReportScore(const std::string& board, int64_t score) override { scores[board] = score; }

    // The test server accepts this as the platform's player "ada"; a code such as "forged" it
    // refuses.
    std::string code = "player:ada";
    int failures = 0;
    int promptAnswers = 100;
    std::vector<CompletionSource<std::string>> requests;
    std::map<std::string, int64_t> scores;
};

class SignInTest : public DevicesTest {
protected:
    // Drops the unanswered requests before the base class's destructor shuts the engine down.
    ~SignInTest() override { platform->requests.clear(); }

    Device& InstallWithPlatform(const std::string& customId = {}, const std::string& mode = {}) {
        // The devices of a test share this one platform, and with it the list of requests and the
        // scores.
        Device& device = Install(customId, {.gamesPlatform = platform});
        device.preferences.SetString("vlm_auth_mode", mode);
        return device;
    }

    std::string SocialAccount() {
        // Creates the account of the platform's player or finds the existing one. Called after a
        // device's sign-in, it therefore tells which account the device should be on.
        return server.Visitor().Do("POST /account/LoginWithGooglePlayGamesServices",
                                   {{"ServerAuthCode", "player:ada"}, {"CreateAccount", true}})["PlayFabId"];
    }

    static std::string Mode(Device& device) { return device.preferences.GetString("vlm_auth_mode"); }
    static std::string Id(Device& device) { return device.backend.account.PlayfabID(); }

    std::shared_ptr<ScriptedPlatform> platform = std::make_shared<ScriptedPlatform>();
};

}  // namespace

TEST_F(SignInTest, ADesktopSignsInAnonymouslyAtOnce) {
    Device& device = Start(Install());
    EXPECT_TRUE(device.menu.isOnline);
    EXPECT_EQ(Mode(device), "anon");
    // Signing in with the id that the device stored must lead to the same account.
    const RemotePlayer same = server.Player(device.preferences.GetString("vlm_custom_id"));
    EXPECT_EQ(Id(device), same.id);
    EXPECT_EQ(device.stores.session.PlayerName(), same.name);
}

TEST_F(SignInTest, AFirstSocialSignInClaimsTheCustomIdAndReportsScores) {
    Device& device = InstallWithPlatform("mine");
    device.stores.money.AddRegrab();
    Start(device);
    EXPECT_EQ(Id(device), SocialAccount());
    // The custom id now opens the social account too, so a later anonymous sign-in with it finds
    // the same progress.
    EXPECT_EQ(server.Player("mine").id, Id(device));
    EXPECT_EQ(Mode(device), "social");
    EXPECT_EQ(device.preferences.GetInt("vlm_anon_id_claimed"), 1);
    EXPECT_EQ(platform->scores["regrabs"], 1);
    EXPECT_TRUE(device.menu.showsLeaderboards);
    const auto found =
        Await(device.backend.account.Service().GetPlayFabIDsFromGooglePlayGamesPlayerIDs({"ada", "ben"}));
    // "ben" has no account and is left out of the answer, not paired with an empty id.
    EXPECT_THAT(found.value(), testing::ElementsAre(testing::Pair("ada", Id(device))));
}

TEST_F(SignInTest, ALateCredentialIsLinkedIntoTheAnonymousSession) {
    platform->promptAnswers = 0;
    Device& device = Start(InstallWithPlatform());
    // The wait for a code ends at about 12 seconds: at 11.8 the device is still undecided, at 12.2
    // it is on an anonymous account.
    Pass(11.8);
    EXPECT_FALSE(device.client.IsLoggedIn());
    Pass(0.4);
    EXPECT_EQ(Mode(device), "anon");
    platform->requests[0].TrySetResult(platform->code);
    Settle();
    EXPECT_EQ(Mode(device), "social");
    EXPECT_EQ(Id(device), SocialAccount());
    // Linking the late code changes the mode but does not announce a second login.
    EXPECT_EQ(device.handOvers, 1);
}

TEST_F(SignInTest, ATransientFailureFallsBackAndAsksAgain) {
    platform->failures = 1;
    Device& device = Start(InstallWithPlatform());
    EXPECT_EQ(Mode(device), "anon");
    // The anonymous session is not final: the platform is asked again within these 5.2 seconds,
    // and this time it succeeds.
    Pass(5.2);
    EXPECT_EQ(Mode(device), "social");
}

TEST_F(SignInTest, ACodeThatCannotBeVerifiedFallsBack) {
    platform->code = "forged";
    EXPECT_EQ(Mode(Start(InstallWithPlatform())), "anon");
}

TEST_F(SignInTest, ASocialDeviceNeverStartsAnEmptyAccount) {
    platform->promptAnswers = 0;
    Device& device = Start(InstallWithPlatform("unclaimed", "social"));
    // A device in social mode waits for about 30 seconds, where one without a mode falls back
    // after 12.
    Pass(29.8);
    EXPECT_FALSE(device.menu.showsOfflineIcon);
    Pass(0.4);
    EXPECT_TRUE(device.menu.showsOfflineIcon);
    // No session at all means that the custom id was not tried either; that would have opened a
    // new, empty account.
    EXPECT_EQ(CountSessions(), 0);
    // A code that comes after the offline icon still completes the sign-in.
    platform->requests[0].TrySetResult(platform->code);
    Settle();
    EXPECT_EQ(Id(device), SocialAccount());
}

TEST_F(SignInTest, ALinkConflictMergesTheAnonymousAccountIntoTheSocialOne) {
    const std::string social = SocialAccount();
    // The map exists only on the anonymous account, so finding it under the social id shows that
    // the merge moved it.
    server.Player("mine").AddMap("Early work");
    Device& device = Start(InstallWithPlatform("mine", "anon"));
    EXPECT_EQ(Id(device), social);
    EXPECT_EQ(Await(device.client.GetMyMaps()).value().size(), 1);
    // The first code goes into the attempt to link, which meets the existing account; signing in
    // to that account takes a second one.
    EXPECT_EQ(platform->requests.size(), 2);
}

TEST_F(SignInTest, ASecondCredentialThatNeverComesLeavesTheAnonymousAccount) {
    // The social account has to exist beforehand, or the link would succeed and no second code
    // would be needed.
    SocialAccount();
    const std::string anonymous = server.Player("mine").id;
    platform->promptAnswers = 1;
    Device& device = Start(InstallWithPlatform("mine", "anon"));
    EXPECT_FALSE(device.client.IsLoggedIn());
    // Between the conflict and the second code the device is logged in nowhere. After about 12
    // seconds it gives up and returns to the anonymous account.
    Pass(12.2);
    EXPECT_EQ(Id(device), anonymous);
}

TEST_F(SignInTest, AnEarlierVersionsAccountIsReclaimed) {
    // Two accounts exist: an older one under the device identifier, and one with a map under the
    // custom id. The device must end on the older one, and the map must stay within reach of the
    // custom id.
    const std::string legacy = server.Player("device 7").id;
    server.Player("mine").AddMap("Later work");
    Device& device = Install("mine", {.deviceIdentifier = "device 7"});
    device.preferences.SetString("vlm_auth_mode", "anon");
    Start(device);
    EXPECT_EQ(Id(device), legacy);
    EXPECT_EQ(server.Player("mine").Do("GET /v1/maps/mine").size(), 1);
    EXPECT_EQ(device.preferences.GetInt("vlm_device_id_reclaimed"), 1);
}

TEST_F(SignInTest, AnAbsentServerIsTriedThreeMoreTimesAndThenAtTheNextMenu) {
    server.Stop();
    Device& patient = Start(Install());
    // The two devices start 2 seconds apart and the server returns at second 15. The last retry of
    // the first comes before that and the last of the second after it, so a round of retries ends
    // between 13 and 15 seconds after its start.
    Pass(2);
    Device& lucky = Start(Install());
    EXPECT_TRUE(lucky.menu.showsOfflineIcon);
    Pass(13);
    server.Start();
    Pass(20);
    EXPECT_FALSE(lucky.menu.showsOfflineIcon);
    EXPECT_FALSE(patient.client.IsLoggedIn());
    // Starting the same device again stands for the next menu and opens a new round of attempts.
    EXPECT_TRUE(Start(patient).client.IsLoggedIn());
}

TEST_F(SignInTest, AnUntrustedCertificateIsRefused) {
    const TestServer other;
    for (const std::string& trusted : {std::string(), other.CertificateFile().string()}) {
        // Built without Install, which would give the device the right certificate. Neither an
        // empty path nor another server's certificate vouches for this server.
        EXPECT_FALSE(Start(devices.emplace_back(ServerAddress{server.Url(), trusted}, "", OutsideServices()))
                         .client.IsLoggedIn());
    }
    EXPECT_EQ(CountSessions(), 0);
}

TEST_F(SignInTest, AnExpiredTicketIsRefreshedOnceForConcurrentRequests) {
    Device& device = Start(Install());
    // Only the server's clock moves, so the device does not know that its ticket has expired until
    // a request is refused.
    server.AdvanceClock(25h);
    // The three requests start before the first is awaited, so they all leave with the expired
    // ticket.
    const auto maps = device.client.GetMyMaps();
    const auto time = device.client.GetServerTime();
    const auto renamed = device.client.UpdateDisplayName("Fresh");
    EXPECT_TRUE(Await(maps) && Await(time) && Await(renamed));
    EXPECT_EQ(device.stores.session.PlayerName(), "Fresh");
    // One session and one hand-over: the requests share a single refresh, and the refresh does not
    // count as a new login.
    EXPECT_EQ(CountSessions(), 1);
    EXPECT_EQ(device.handOvers, 1);
}

TEST_F(SignInTest, ABanEndsTheSessionAndShowsItsReason) {
    Device& device = Start(Install());
    server.Ban(Id(device), "Cheating");
    // The device learns of the ban from its next request, whose failure also brings up the panel.
    EXPECT_FALSE(Await(device.client.GetMyMaps()));
    EXPECT_EQ(device.menu.banReason, "Cheating");
    EXPECT_FALSE(device.client.IsLoggedIn());
}

/// Another device of a deleted account, and one whose deletion's answer was lost, forget it as the deleting one does.
class DeletedAccountTest : public DevicesTest {
protected:
    /// A device that has played on the account of the custom id.
    Device& Played(const std::string& customId) {
        // The sign-in comes before the regrab, so a second device on the same id starts from the
        // first one's count: 1 from the cloud and 1 of its own make the 2 that a test expects.
        Device& device = Start(Install(customId));
        device.stores.money.AddRegrab();
        Await(device.client.SyncData(device.stores.sync.GetData(), false));
        return device;
    }

    int CountAccounts() {
        int count = 0;
        server.Store().Read([&](Db& db) { count = db.Count("SELECT count(*) FROM accounts"); });
        return count;
    }

    /// The regrabs of every cloud copy.
    std::vector<int> CloudRegrabs() {
        std::vector<int> regrabs;
        server.Store().Read([&](Db& db) {
            for (Rows rows = db.Query("SELECT json FROM player_data"); rows.Next();)
                regrabs.push_back(nlohmann::json::parse(rows.Text(0))["MoneyData"]["RegrabsCount"]);
        });
        return regrabs;
    }

    static void ExpectStartedOver(Device& device) {
        // Session, id, progress and mode have to go together, because the next start reads what is
        // left of them.
        EXPECT_FALSE(device.client.IsLoggedIn());
        EXPECT_EQ(device.backend.account.PlayfabID(), "");
        EXPECT_EQ(device.Regrabs(), 0);
        EXPECT_EQ(device.preferences.GetString("vlm_auth_mode"), "");
        EXPECT_TRUE(device.menu.showsOfflineIcon);
    }
};

TEST_F(DeletedAccountTest, TheOtherDeviceForgetsTheAccountAtItsNextRequestAndMakesNoNewOne) {
    Device& deleting = Played("shared");
    Device& other = Played("shared");
    ASSERT_EQ(other.Regrabs(), 2);
    ASSERT_TRUE(Await(deleting.backend.deletion.Request()));
    // Counted after the deletion, so an unchanged number later means that no device opened a new
    // account.
    const int accounts = CountAccounts();

    EXPECT_FALSE(Await(other.client.GetMyMaps()));
    Settle();
    ExpectStartedOver(other);
    EXPECT_EQ(CountAccounts(), accounts);
    EXPECT_THAT(CloudRegrabs(), IsEmpty());
    // It stays offline for the rest of the run, as the deleting device does.
    Start(other);
    // Longer than a full round of retries after a failed start, which is over within 15 seconds.
    Pass(20);
    EXPECT_FALSE(other.client.IsLoggedIn());
    EXPECT_EQ(CountAccounts(), accounts);
}

TEST_F(DeletedAccountTest, ADeviceThatStartsLaterForgetsTheAccountAndOnlyADeletedIdentityStartsOver) {
    ASSERT_TRUE(Await(Played("gone").backend.deletion.Request()));
    const int accounts = CountAccounts();
    // The server has no account for either id, and the devices are set up alike. Only the deleted
    // id may cost the device its progress; an id that the server has no record of gets a new
    // account.
    for (const std::string customId : {"gone", "never seen"}) {
        SCOPED_TRACE(customId);
        Device& device = Install(customId);
        device.preferences.SetString("vlm_auth_mode", "anon");
        // A fixed value, not read from the deleted account: the outcome has to follow from the
        // custom id.
        device.preferences.SetString("vlm_playfab_id", "0123456789ABCDEF");
        device.stores.money.AddRegrab();
        Start(device);
        if (customId == "gone") {
            ExpectStartedOver(device);
            EXPECT_EQ(device.handOvers, 0);
            EXPECT_EQ(CountAccounts(), accounts);
        } else {
            EXPECT_TRUE(device.client.IsLoggedIn());
            EXPECT_EQ(device.handOvers, 1);
            // The one regrab earned before the start reaches the new account during the sign-in.
            EXPECT_THAT(CloudRegrabs(), ElementsAre(1));
        }
    }
}

TEST_F(DeletedAccountTest, ADeletionWhoseAnswerWasLostSucceedsWhenSentAgain) {
    Device& device = Played("lost");
    RemotePlayer sameSession = server.Visitor();
    // With the device's own ticket, this client speaks in the device's session and deletes the
    // account without the device noticing.
    sameSession.ticket = device.client.SessionTicket();
    sameSession.Do("POST /v1/players/deletion-request");  // The answer that never reached the device.

    // The account is gone already, yet the repeated request has to report success, or the device
    // would keep its data.
    EXPECT_TRUE(Await(device.backend.deletion.Request()));
    Settle();
    ExpectStartedOver(device);
    EXPECT_THAT(CloudRegrabs(), IsEmpty());
}
