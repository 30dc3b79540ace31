/*
 * Tests the ad controller against a fake ad service whose loads and shows are answered by hand.
 * The fixture creates the controller through Start, which lets engine time pass until the service
 * has been started. From then on a test raises the events of the fake ads and looks at load
 * counts, callbacks and the money store. Retry waits run on engine time, so they are stepped
 * through with Advance.
 */
#include "cosmetics/ads/GoogleAdMobController.h"
#include "cosmetics/stores/ChildDirectedAds.h"
#include "support/StoresTest.h"

namespace {

using testing::ElementsAre;

/// An ad whose loads and shows the test answers.
class ScriptedAd final : public FullscreenAd, public BannerAd {
public:
    bool IsReady() const override { return ready; }
    // A load is counted and left open until the test raises loaded or loadFailed.
    void Load() override { ++loads; }
    void Show(const std::string& placement) override {
        // An ad is used up by showing it, so a test calls Loaded again before the next show.
        ready = false;
        shownWith.push_back(placement);
        FullscreenAd::displayed.Raise();
    }
    void Show() override { isShown = true; }
    void Hide() override { isShown = false; }
    void Destroy() override {}

    void Loaded() {
        ready = true;
        FullscreenAd::loaded.Raise();
    }

    int loads = 0;
    bool ready = false;
    bool isShown = false;
    std::vector<std::string> shownWith;
};

class ScriptedService final : public AdService {
public:
    void Initialize(const std::string& key) override {
        startedWith = key;
        initialized.Raise();
    }
    void SetChildDirected(bool value) override { childDirected = value; }
    std::unique_ptr<BannerAd> CreateBanner(const std::string&) override { return Hand(banner); }
    std::unique_ptr<FullscreenAd> CreateInterstitial(const std::string&) override { return Hand(interstitial); }
    std::unique_ptr<FullscreenAd> CreateRewarded(const std::string&) override { return Hand(rewarded); }

    ScriptedAd* banner = nullptr;
    ScriptedAd* interstitial = nullptr;
    ScriptedAd* rewarded = nullptr;
    std::string startedWith;
    std::optional<bool> childDirected;

private:
    // The caller gets ownership and the test keeps a plain pointer, valid for as long as the
    // caller holds the ad.
    static std::unique_ptr<ScriptedAd> Hand(ScriptedAd*& kept) {
        auto ad = std::make_unique<ScriptedAd>();
        kept = ad.get();
        return ad;
    }
};

class AdvertisingTest : public StoresTest {
protected:
    void Start(bool hideAds = false) {
        SettingsData settings = stores->settings.SettingsData();
        settings.hideAds = hideAds;
        // The settings are stored before the controller exists, so it finds hideAds in place when
        // it starts.
        stores->settings.SetData(settings);
        controller = &SceneObject::CreatePersistent("Ads").Add<GoogleAdMobController>(
            service, AdUnits{"5c0de1a7e", "b", "i", "r"}, stores->money, stores->settings);
        engine.Advance(1.1);
        ASSERT_EQ(service.startedWith, "5c0de1a7e");
    }

    ScriptedService service;
    GoogleAdMobController* controller = nullptr;
};

TEST_F(AdvertisingTest, HiddenAdsLeaveOnlyTheRewardedOnes) {
    Start(true);
    EXPECT_EQ(service.banner->loads + service.interstitial->loads, 0);
    controller->ShowInterstitialAd();
    controller->RequestBannerAd();
    EXPECT_EQ(service.banner->loads + service.interstitial->loads, 0);
    EXPECT_EQ(service.rewarded->loads, 1);
    service.rewarded->Loaded();
    controller->ShowRewardedAdMoney();
    EXPECT_THAT(service.rewarded->shownWith, ElementsAre(""));
}

TEST_F(AdvertisingTest, FailedLoadsBackOffUpToAMinuteAndASuccessStartsAgain) {
    // The delay is 2 to the power of the failure count, held at 64 from the sixth failure on.
    EXPECT_EQ(GoogleAdMobController::RetryDelaySeconds(1), 2);
    EXPECT_EQ(GoogleAdMobController::RetryDelaySeconds(6), 64);
    EXPECT_EQ(GoogleAdMobController::RetryDelaySeconds(7), 64);

    Start();
    ScriptedAd& ad = *service.rewarded;
    std::vector<double> waits;
    for (int failure = 1; failure <= 7; ++failure) {
        const int loads = ad.loads;
        ad.FullscreenAd::loadFailed.Raise({"no fill", ""});
        double waited = 0;
        // Half-second steps measure the wait; the bound of 100 ends the loop if no load comes.
        while (ad.loads == loads && waited < 100) {
            engine.Advance(0.5);
            waited += 0.5;
        }
        waits.push_back(waited);
    }
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));
    // The success clears the failure count, so the next retry comes after 2 seconds, within the
    // 2.5 given here, and not after 64.
    ad.Loaded();
    ad.ready = false;
    const int loads = ad.loads;
    ad.FullscreenAd::loadFailed.Raise({"no fill", ""});
    engine.Advance(2.5);
    EXPECT_EQ(ad.loads, loads + 1);
}

TEST_F(AdvertisingTest, OnlyAWatchedMoneyCardPaysAndMoneyStaysWithinItsLimit) {
    Start();
    ScriptedAd& ad = *service.rewarded;
    ad.Loaded();
    controller->ShowRewardedAdMoney();
    EXPECT_TRUE(GoogleAdMobController::FullscreenAdIsOnScreen());
    // The ad closes without a rewarded event, so nothing is paid.
    ad.closed.Raise();
    EXPECT_FALSE(GoogleAdMobController::FullscreenAdIsOnScreen());
    EXPECT_EQ(stores->money.MoneyData().moneyAmount, 0);

    ad.Loaded();
    controller->ShowRewardedAdMoney();
    ad.rewarded.Raise();
    ad.closed.Raise();
    EXPECT_EQ(stores->money.MoneyData().moneyAmount, 10);

    // This asks for more than the limit, and the reward comes on top; the amount must end at
    // 10,000,000.
    stores->money.UpdateMoney(20'000'000);
    ad.Loaded();
    controller->ShowRewardedAdMoney();
    ad.rewarded.Raise();
    EXPECT_EQ(stores->money.MoneyData().moneyAmount, 10'000'000);
}

TEST_F(AdvertisingTest, TheShopsCallbacksComeOnceWithTheirTexts) {
    Start();
    ScriptedAd& ad = *service.rewarded;
    std::vector<std::string> heard;
    // The three callbacks write to one list, so their order and repeats show as well.
    const auto show = [&](std::string placement) {
        controller->ShowRewardedAdWithCallbacks(
            placement, [&] { heard.push_back("rewarded"); }, [&] { heard.push_back("closed"); },
            [&](const std::string& error) { heard.push_back(error); });
    };
    const int loads = ad.loads;
    show("shop");
    EXPECT_THAT(heard, ElementsAre("Ad is not ready yet. Please try again in a moment."));
    EXPECT_EQ(ad.loads, loads) << "a load is in flight already";

    heard.clear();
    ad.Loaded();
    show("shop");
    ad.rewarded.Raise();
    ad.rewarded.Raise();
    ad.closed.Raise();
    ad.closed.Raise();
    EXPECT_THAT(heard, ElementsAre("rewarded", "closed"));
    EXPECT_EQ(stores->money.MoneyData().moneyAmount, 0) << "the shop's card pays no money";

    heard.clear();
    ad.Loaded();
    show("");
    // A failed show ends the callbacks: the closed event that follows is not passed on.
    ad.displayFailed.Raise({"gone", ""});
    ad.closed.Raise();
    EXPECT_THAT(heard, ElementsAre("Failed to show ad"));
    EXPECT_THAT(ad.shownWith, ElementsAre("shop", ""));
}

TEST_F(AdvertisingTest, TheChildFlagReachesTheServiceBeforeItStartsAndWhenItChanges) {
    // The tier is set before the controller exists, so the remembered value must reach the service
    // during Start. The second call comes while the controller runs and must get through without a
    // restart.
    ChildDirectedAds::RememberChatTier(ChatTier::Canned);
    Start();
    EXPECT_EQ(service.childDirected, true);
    ChildDirectedAds::RememberChatTier(ChatTier::Filtered);
    EXPECT_EQ(service.childDirected, false);
    EXPECT_FALSE(ChildDirectedAds::IsChild());
}

}  // namespace
