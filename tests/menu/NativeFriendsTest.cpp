/*
 * Searches for friends on a scripted games platform and maps their ids to accounts through a
 * scripted lookup. A search passes from the discovery service to the provider, which loads pages
 * of friends, and then to the mapper, which looks the ids up in batches. The tests change the
 * platform or the lookup, start a search with Discover and let Finish run the posted work before
 * they read the result. Searches share one service, so a newer one affects those still under way.
 */
#include <gmock/gmock.h>

#include "core/tasks/MainThread.h"
#include "menu/ScriptedGamesFriends.h"
#include "menu/friends/native/GooglePlayGamesNativeFriendsProvider.h"
#include "menu/friends/native/NativeFriendsDiscoveryService.h"
#include "menu/friends/native/PlayFabNativeFriendsIdMapper.h"
#include "menu/friends/native/UnavailableNativeFriendsProvider.h"

namespace {

using namespace Kestrin::NativeFriends;
using testing::ElementsAre;
using Status = NativeFriendsResultStatus;
using Mapper = PlayFabNativeFriendsIdMapper;

// Without running the posted work the task would still be open when its result is read. An
// exception in the task comes out here, which the cancellation test relies on.
template <class T>
T Finish(Task<T> task) {
    MainThread::RunPosted();
    return task.Result();
}

class NativeFriendsTest : public testing::Test {
protected:
    /// Unless the test says otherwise, the account of "x" is "account-x".
    Task<Mapper::Pairs> LookUp(std::vector<std::string> ids) {
        // Sizes are noted before the lookup can fail, so failed batches count as well.
        batchSizes.push_back(ids.size());
        if (lookupFails) co_return std::nullopt;
        std::vector<std::pair<std::string, std::string>> pairs;
        // An id listed in accounts takes that account, even an empty one, which stands for having
        // none.
        for (const std::string& id : ids)
            pairs.emplace_back(id, accounts.contains(id) ? accounts[id] : "account-" + id);
        co_return pairs;
    }

    Task<ResolvedNativeFriendsResult> Discover(CancellationToken token = {}) {
        return service->DiscoverAsync("OWN", token);
    }

    void Befriend(int count) {
        // The ids start at 0 on every call, so a second call without a reset would add the same
        // friends again.
        for (int i = 0; i < count; ++i) platform.friends.push_back({std::to_string(i), "alias"});
    }

    ScriptedGamesFriends platform;
    std::map<std::string, std::string> accounts;
    std::vector<size_t> batchSizes;
    bool hasSession = true;
    bool lookupFails = false;

    // The provider works on the platform member itself, so tests reset that object in place by
    // assignment and the services see the change.
    std::shared_ptr<INativeFriendsProvider> provider = std::make_shared<GooglePlayGamesNativeFriendsProvider>(platform);
    std::shared_ptr<Mapper> mapper = std::make_shared<Mapper>(Mapper::AccountLookup{
        [this] { return hasSession; }, [this](auto, std::vector<std::string> ids) { return LookUp(std::move(ids)); }});
    std::shared_ptr<NativeFriendsDiscoveryService> service =
        std::make_shared<NativeFriendsDiscoveryService>(provider, mapper);
};

TEST_F(NativeFriendsTest, LoadsAtMostFourPagesAndLooksIdsUpInBatches) {
    EXPECT_TRUE(Finish(Discover()).IsSuccess());
    Befriend(60);
    EXPECT_EQ(Finish(Discover()).Friends.size(), 60u);
    // The search without friends before this left no batch behind: an empty list is not looked up.
    EXPECT_THAT(batchSizes, ElementsAre(25, 25, 10));

    platform = {};
    Befriend(450);
    // Four pages for 400 friends make 100 a page, and the last 50 of the 450 are left out.
    EXPECT_EQ(Finish(Discover()).Friends.size(), 400u);
    EXPECT_EQ(platform.pagesLoaded, 4);
}

TEST_F(NativeFriendsTest, LeavesOutThePlayerTwinsAndThoseWithoutAnAccount) {
    platform.friends = {{"me"},        {"a", "Ann"}, {"a", "Again"}, {" "},
                        {"second me"}, {"twin"},     {"stranger"},   {"b", "Bo"}};
    // Accounts are compared without regard to case: own equals the player's OWN, and ACCOUNT-A
    // equals the account-a that Ann already has. Of such twins the first one stays.
    accounts = {{"second me", "own"}, {"twin", "ACCOUNT-A"}, {"stranger", ""}};
    std::vector<std::string> found;
    for (const auto& person : Finish(Discover()).Friends)
        found.push_back(person.PlayFabId + " " + person.NativeProfile.Alias);
    EXPECT_THAT(found, ElementsAre("account-a Ann", "account-b Bo"));

    EXPECT_EQ(Finish(provider->ShowProfileAsync("me", "", "", {})), NativeFriendsPresentationStatus::PlayerNotFound);
    EXPECT_EQ(Finish(provider->ShowProfileAsync("b", "Bob", "", {})), NativeFriendsPresentationStatus::Presented);
    // The refused request for the player's own profile must not have reached the platform.
    EXPECT_THAT(platform.compared, ElementsAre("b as Bob"));
}

TEST_F(NativeFriendsTest, FailuresBecomeStatusesAndALostRightClearsTheCache) {
    using Load = IGamesFriends::LoadStatus;
    // Each case gives a change, the expected status and whether the cached friends survive.
    // Missing consent alone still ends in Success, but refused consent or a lost sign-in empties
    // the cache, while passing trouble keeps it. The lookupFails case has to stay last, because
    // the loop resets only the platform and hasSession.
    const std::tuple<std::function<void()>, Status, bool> cases[] = {
        {[&] { platform.hasConsent = false; }, Status::Success, true},
        {[&] { platform.hasConsent = platform.grantsConsent = false; }, Status::AccessDenied, false},
        {[&] { platform.failure = Load::NotAuthorized; }, Status::NotAuthenticated, false},
        {[&] { platform.failure = Load::NetworkError; }, Status::NetworkError, true},
        {[&] { platform.failure = Load::Unknown; }, Status::Error, true},
        {[&] { hasSession = false; }, Status::Error, true},
        {[&] { lookupFails = true; }, Status::Error, true},
    };
    for (const auto& [arrange, status, keepsCache] : cases) {
        platform = {};
        hasSession = true;
        Befriend(1);
        // This first search fills the cache; otherwise its being empty later would prove nothing.
        Finish(Discover());
        arrange();
        EXPECT_EQ(Finish(Discover()).Status, status);
        EXPECT_EQ(provider->CachedFriends().empty(), !keepsCache);
    }
    service =
        std::make_shared<NativeFriendsDiscoveryService>(std::make_shared<UnavailableNativeFriendsProvider>(), mapper);
    EXPECT_EQ(Finish(Discover()).Status, Status::Unavailable);
}

TEST_F(NativeFriendsTest, AnOvertakenSearchIsSupersededAndACancelledOneThrows) {
    Befriend(1);
    const auto first = Discover();
    EXPECT_TRUE(Finish(Discover()).IsSuccess());
    // Finishing the second search also ran the work posted for the first, so its result is ready
    // here.
    EXPECT_EQ(first.Result().Status, Status::Superseded);

    const auto cleared = Discover();
    // Clearing the cache counts as overtaking, even though no other search has started.
    provider->ClearCachedFriends();
    EXPECT_EQ(Finish(cleared).Status, Status::Superseded);

    CancellationSource cancellation;
    const auto cancelled = Discover(cancellation.Token());
    cancellation.Cancel();
    EXPECT_THROW(Finish(cancelled), OperationCancelled);
}

}  // namespace
