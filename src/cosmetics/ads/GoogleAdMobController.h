#pragma once

#include <functional>
#include <memory>
#include <string>

#include "cosmetics/ads/AdService.h"
#include "engine/objects/Component.h"
#include "engine/objects/World.h"

class MoneyDataSO;
class SettingsDataSO;

/// The settings of the ad service, which the game reads from assets/settings.json.
struct AdUnits {
    std::string applicationKey;
    std::string banner;
    std::string interstitial;
    std::string rewarded;
};

/// Keeps one of each ad loaded and shows them: the banner in the menu, an interstitial when a control asks, and
/// rewarded ads that pay 10 money, pay nothing of their own, or call back the shop. The setting `hideAds` stops the
/// banner and the interstitial, never the rewarded ads. One lives for the whole process.
class GoogleAdMobController final : public Component {
public:
    enum class RewardType { None = 0, Money = 1, Generic = 2, Callback = 3 };

    static constexpr SceneId MenuSceneIndex = SceneId::Menu;
    static constexpr double MaxLoadRetryDelaySeconds = 64;
    static constexpr int MoneyPerReward = 10;
    static constexpr std::string_view NotReadyMessage = "Ad is not ready yet. Please try again in a moment.";

    GoogleAdMobController(AdService& service, AdUnits units, MoneyDataSO& money, SettingsDataSO& settings);

    /// The first controller, or null.
    static GoogleAdMobController* Singleton();
    /// From the display of an interstitial or rewarded ad until it closes or fails to show.
    static bool FullscreenAdIsOnScreen();

    /// Waits of the back-off after the n-th failed load in a row, n from 1.
    static double RetryDelaySeconds(int failedLoadsInARow);

    Event<> OnAdLoadedEvent;
    Event<> OnAdFailedToLoadEvent;
    Event<> OnAdOpeningEvent;
    Event<> OnAdFailedToShowEvent;
    Event<> OnUserEarnedRewardEvent;
    Event<> OnAdClosedEvent;

    void ShowInterstitialAd();
    void ShowRewardedAdWithCallbacks(const std::string& placementName, std::function<void()> onRewarded,
                                     std::function<void()> onClosed, std::function<void(const std::string&)> onFailed);
    void ShowRewardedAdMoney();
    void ShowRewardedAd();
    bool IsRewardedAdReady() const { return rewarded && rewarded->IsReady(); }

    void RequestBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void DestroyBannerAd();
    void RequestAndLoadInterstitialAd();
    void RequestAndLoadRewardedAd();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Routine StartUp();
    Routine RetryAfter(int failedLoadsInARow, void (GoogleAdMobController::*request)());
    void OnStarted();
    void CreateAds();
    void WireInterstitial();
    void WireRewarded();
    void OnRewardGranted();
    void OnRewardedClosed();
    void OnRewardedDisplayFailed(const AdError& error);
    void ShowRewarded(RewardType type, const std::string& placement);
    void ClearCallbacks();
    bool HidesAds() const;
    bool InMenu() const;

    AdService& service;
    AdUnits units;
    MoneyDataSO& money;
    SettingsDataSO& settings;
    bool isSingleton = false;
    /// Owns the subscriptions to the service, its ads and scene loads, which hold while enabled.
    std::unique_ptr<Lifetime> whileEnabled;

    std::unique_ptr<BannerAd> banner;
    bool bannerAdRequested = false;
    std::unique_ptr<FullscreenAd> interstitial;
    bool interstitialLoadInFlight = false;
    int interstitialFailedLoadsInARow = 0;
    std::unique_ptr<FullscreenAd> rewarded;
    bool rewardedLoadInFlight = false;
    int rewardedFailedLoadsInARow = 0;
    RewardType currentRewardType = RewardType::None;
    std::function<void()> onRewardedCallback;
    std::function<void()> onClosedCallback;
    std::function<void(const std::string&)> onFailedCallback;
};
