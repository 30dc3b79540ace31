/*
 * Drives a banner, an interstitial and a rewarded ad through an `AdService`, from one persistent
 * component. Enabling subscribes to the service, `StartUp` initialises it, and its answer creates
 * the ads and requests the first loads. A fullscreen ad then goes round from load to show to close
 * and back to load, and failed loads are retried after a growing delay. All subscriptions hang on
 * one lifetime that ends on disabling. What a rewarded ad pays is settled by the type and
 * callbacks stored just before it is shown.
 */
#include "cosmetics/ads/GoogleAdMobController.h"

#include <algorithm>
#include <cmath>

#include "cosmetics/stores/ChildDirectedAds.h"
#include "engine/objects/Wait.h"
#include "storage/MoneyDataSO.h"
#include "storage/SettingsDataSO.h"

namespace {

GoogleAdMobController* singleton = nullptr;
// Shared by both fullscreen ads: raised when one is displayed, lowered when it closes or fails to
// show.
bool fullscreenAdIsOnScreen = false;

}  // namespace

GoogleAdMobController::GoogleAdMobController(AdService& service, AdUnits units, MoneyDataSO& money,
                                             SettingsDataSO& settings)
    : service(service), units(std::move(units)), money(money), settings(settings) {}

GoogleAdMobController* GoogleAdMobController::Singleton() {
    return singleton;
}

bool GoogleAdMobController::FullscreenAdIsOnScreen() {
    return fullscreenAdIsOnScreen;
}

double GoogleAdMobController::RetryDelaySeconds(int failedLoadsInARow) {
    // Doubles with each failure, 2 seconds after the first and 8 after the third, unless the cap
    // is lower. The exponent stays between 1 and 7, so the power never passes 128.
    return std::min(std::pow(2.0, std::clamp(failedLoadsInARow, 1, 7)), MaxLoadRetryDelaySeconds);
}

void GoogleAdMobController::Awake() {
    if (singleton) {
        Object().Destroy();
        return;
    }
    singleton = this;
    isSingleton = true;
    Object().MakePersistent();
}

void GoogleAdMobController::OnDestroy() {
    // A duplicate that destroys itself in `Awake` must not clear the pointer to the controller
    // that lives on.
    if (isSingleton) singleton = nullptr;
}

void GoogleAdMobController::Start() {
    if (isSingleton) std::ignore = StartRoutine(StartUp());
}

Routine GoogleAdMobController::StartUp() {
    co_await Wait::NextFrame();
    co_await Wait::RealSeconds(1);
    // No step asks for tracking consent on this platform.
    service.SetChildDirected(ChildDirectedAds::IsChild());
    // Comes after the child flag, so the service has it before it starts. Later changes arrive
    // through the subscription made in `OnEnable`.
    service.Initialize(units.applicationKey);
}

void GoogleAdMobController::OnEnable() {
    whileEnabled = std::make_unique<Lifetime>();
    service.initialized.Subscribe(*whileEnabled, [this] { OnStarted(); });
    service.initializationFailed.Subscribe(
        *whileEnabled, [](const AdError& error) { Log::Error("The ad service failed to start: {}", error.text); });
    ChildDirectedAds::flagSet.Subscribe(*whileEnabled, [this](bool child) { service.SetChildDirected(child); });
    World::Current().sceneLoaded.Subscribe(*whileEnabled, [this](SceneId scene) {
        if (scene == MenuSceneIndex) {
            // Before the service has started there is no banner and both calls do nothing;
            // `OnStarted` then requests it if the menu is the loaded scene.
            RequestBannerAd();
            ShowBannerAd();
        } else {
            HideBannerAd();
        }
    });
    // Applies when enabled again: the old subscriptions ended with the former lifetime and the
    // banner was destroyed, so the banner is made anew and all three are wired again. This loads
    // nothing by itself.
    if (banner || interstitial || rewarded) CreateAds();
}

void GoogleAdMobController::OnDisable() {
    // The subscriptions go first, so whatever the banner raises while being destroyed no longer
    // arrives here. The two fullscreen ads are kept.
    whileEnabled.reset();
    DestroyBannerAd();
}

void GoogleAdMobController::OnStarted() {
    Log::Info("The ad service has started");
    CreateAds();
    if (!HidesAds()) {
        if (InMenu()) RequestBannerAd();
        RequestAndLoadInterstitialAd();
    }
    RequestAndLoadRewardedAd();
}

/// Makes what is missing, and listens to all three while enabled.
void GoogleAdMobController::CreateAds() {
    if (!banner) banner = service.CreateBanner(units.banner);
    if (!interstitial) interstitial = service.CreateInterstitial(units.interstitial);
    if (!rewarded) rewarded = service.CreateRewarded(units.rewarded);

    banner->loaded.Subscribe(*whileEnabled, [this] {
        Log::Info("Banner ad loaded.");
        // The load may finish after the menu was left or ads were turned off, so the conditions
        // are checked again here.
        if (HidesAds() || !InMenu()) banner->Hide();
        OnAdLoadedEvent.Raise();
    });
    banner->loadFailed.Subscribe(*whileEnabled, [this](const AdError& error) {
        // No retry is timed for the banner. Lowering the flag lets the next visit to the menu
        // request it again.
        bannerAdRequested = false;
        Log::Warning("Banner ad failed to load with error: {}", error.text);
        OnAdFailedToLoadEvent.Raise();
    });
    banner->displayed.Subscribe(*whileEnabled, [this] { OnAdOpeningEvent.Raise(); });
    banner->collapsed.Subscribe(*whileEnabled, [this] { OnAdClosedEvent.Raise(); });
    WireInterstitial();
    WireRewarded();
}

void GoogleAdMobController::WireInterstitial() {
    interstitial->loaded.Subscribe(*whileEnabled, [this] {
        interstitialLoadInFlight = false;
        interstitialFailedLoadsInARow = 0;
        Log::Info("Interstitial ad ready.");
        OnAdLoadedEvent.Raise();
    });
    interstitial->loadFailed.Subscribe(*whileEnabled, [this](const AdError& error) {
        // Must be down before the retry runs, or the request would take the load for one still
        // under way and return.
        interstitialLoadInFlight = false;
        ++interstitialFailedLoadsInARow;
        Log::Warning("Interstitial ad failed to load with error: {}", error.text);
        OnAdFailedToLoadEvent.Raise();
        std::ignore = StartRoutine(
            RetryAfter(interstitialFailedLoadsInARow, &GoogleAdMobController::RequestAndLoadInterstitialAd));
    });
    interstitial->displayed.Subscribe(*whileEnabled, [this] {
        // Set before the event is raised, so listeners that ask `FullscreenAdIsOnScreen` get the
        // new answer. Closing and failing keep the same order.
        fullscreenAdIsOnScreen = true;
        Log::Info("Interstitial ad opening.");
        OnAdOpeningEvent.Raise();
    });
    interstitial->displayFailed.Subscribe(*whileEnabled, [this](const AdError& error) {
        fullscreenAdIsOnScreen = false;
        Log::Warning("Interstitial ad failed to show with error: {}", error.text);
        OnAdFailedToShowEvent.Raise();
        RequestAndLoadInterstitialAd();
    });
    interstitial->closed.Subscribe(*whileEnabled, [this] {
        fullscreenAdIsOnScreen = false;
        Log::Info("Interstitial ad closed.");
        OnAdClosedEvent.Raise();
        RequestAndLoadInterstitialAd();
    });
}

// Mirrors the interstitial, except that reward, closing and failure to show go to methods of their
// own, which settle the stored callbacks.
void GoogleAdMobController::WireRewarded() {
    rewarded->loaded.Subscribe(*whileEnabled, [this] {
        rewardedLoadInFlight = false;
        rewardedFailedLoadsInARow = 0;
        Log::Info("Rewarded ad loaded.");
        OnAdLoadedEvent.Raise();
    });
    rewarded->loadFailed.Subscribe(*whileEnabled, [this](const AdError& error) {
        rewardedLoadInFlight = false;
        ++rewardedFailedLoadsInARow;
        Log::Warning("Rewarded ad failed to load: {}", error.text);
        OnAdFailedToLoadEvent.Raise();
        std::ignore =
            StartRoutine(RetryAfter(rewardedFailedLoadsInARow, &GoogleAdMobController::RequestAndLoadRewardedAd));
    });
    rewarded->displayed.Subscribe(*whileEnabled, [this] {
        fullscreenAdIsOnScreen = true;
        Log::Info("Rewarded ad opening.");
        OnAdOpeningEvent.Raise();
    });
    rewarded->rewarded.Subscribe(*whileEnabled, [this] { OnRewardGranted(); });
    rewarded->closed.Subscribe(*whileEnabled, [this] { OnRewardedClosed(); });
    rewarded->displayFailed.Subscribe(*whileEnabled, [this](const AdError& error) { OnRewardedDisplayFailed(error); });
}

// A retry that comes late does no harm: the request methods return at once when an ad is ready or
// a load is in flight.
Routine GoogleAdMobController::RetryAfter(int failedLoadsInARow, void (GoogleAdMobController::*request)()) {
    co_await Wait::RealSeconds(RetryDelaySeconds(failedLoadsInARow));
    (this->*request)();
}

void GoogleAdMobController::ShowInterstitialAd() {
    if (HidesAds()) return;
    if (interstitial && interstitial->IsReady()) {
        interstitial->Show();
        return;
    }
    Log::Info("Interstitial ad is not ready yet.");
    // This call shows nothing, and the caller is not told. The load merely prepares for a later
    // one.
    RequestAndLoadInterstitialAd();
}

void GoogleAdMobController::ShowRewardedAdWithCallbacks(const std::string& placementName,
                                                        std::function<void()> onRewarded,
                                                        std::function<void()> onClosed,
                                                        std::function<void(const std::string&)> onFailed) {
    // When no ad is ready, `onFailed` runs before this method returns, and callbacks stored
    // earlier stay untouched.
    if (!IsRewardedAdReady()) {
        Log::Info("Rewarded ad is not ready yet. Requesting load...");
        RequestAndLoadRewardedAd();
        if (onFailed) onFailed(std::string(NotReadyMessage));
        return;
    }
    ClearCallbacks();
    onRewardedCallback = std::move(onRewarded);
    onClosedCallback = std::move(onClosed);
    onFailedCallback = std::move(onFailed);
    currentRewardType = RewardType::Callback;
    // Comes last, so that even events raised inside `Show` find the callbacks and the type in
    // place.
    rewarded->Show(placementName);
}

void GoogleAdMobController::ShowRewardedAdMoney() {
    ShowRewarded(RewardType::Money, {});
}

void GoogleAdMobController::ShowRewardedAd() {
    ShowRewarded(RewardType::Generic, {});
}

// Unlike the variant with callbacks, this requests no load when no ad is ready. Otherwise it drops
// callbacks left from an earlier showing, so they cannot run for this one.
void GoogleAdMobController::ShowRewarded(RewardType type, const std::string& placement) {
    if (!IsRewardedAdReady()) {
        Log::Info("Rewarded ad is not ready yet.");
        return;
    }
    ClearCallbacks();
    currentRewardType = type;
    rewarded->Show(placement);
}

void GoogleAdMobController::OnRewardGranted() {
    Log::Info("Rewarded ad granted a reward.");
    if (currentRewardType == RewardType::Callback) {
        // Taken out before it is called, so a repeated reward event cannot run it twice.
        if (auto callback = std::exchange(onRewardedCallback, nullptr)) callback();
    } else if (currentRewardType == RewardType::Money) {
        money.UpdateMoney(MoneyPerReward);
    }
    // With the type reset, one showing pays once. A `Generic` reward passes both branches above
    // and is reported by the event alone.
    currentRewardType = RewardType::None;
    OnUserEarnedRewardEvent.Raise();
}

void GoogleAdMobController::OnRewardedClosed() {
    fullscreenAdIsOnScreen = false;
    Log::Info("Rewarded ad closed.");
    OnAdClosedEvent.Raise();
    auto callback = std::exchange(onClosedCallback, nullptr);
    // The reward callback and the type are left alone, so a reward that arrives after the closing
    // is still granted.
    onFailedCallback = nullptr;
    // Called once the stored callbacks are emptied, so those that a new showing stores from within
    // it are not wiped.
    if (callback) callback();
    RequestAndLoadRewardedAd();
}

void GoogleAdMobController::OnRewardedDisplayFailed(const AdError& error) {
    fullscreenAdIsOnScreen = false;
    Log::Warning("Rewarded ad failed to show with error: {}", error.text);
    OnAdFailedToShowEvent.Raise();
    // Saved first, since `ClearCallbacks` would drop it. It runs after the reset, when no reward
    // is pending any more.
    auto callback = std::exchange(onFailedCallback, nullptr);
    ClearCallbacks();
    currentRewardType = RewardType::None;
    if (callback) callback(error.message.empty() ? "Failed to show ad" : error.message);
    RequestAndLoadRewardedAd();
}

void GoogleAdMobController::ClearCallbacks() {
    onRewardedCallback = nullptr;
    onClosedCallback = nullptr;
    onFailedCallback = nullptr;
}

void GoogleAdMobController::RequestBannerAd() {
    if (HidesAds() || !banner || bannerAdRequested) return;
    Log::Info("Requesting Banner ad.");
    // Stays up after a successful load, so the banner is loaded once until it fails or is
    // destroyed.
    bannerAdRequested = true;
    banner->Load();
}

void GoogleAdMobController::ShowBannerAd() {
    if (!HidesAds() && banner) banner->Show();
}

void GoogleAdMobController::HideBannerAd() {
    if (banner) banner->Hide();
}

void GoogleAdMobController::DestroyBannerAd() {
    if (banner) banner->Destroy();
    banner.reset();
    bannerAdRequested = false;
}

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
    if (HidesAds() || !interstitial || interstitialLoadInFlight || interstitial->IsReady()) return;
    Log::Info("Requesting Interstitial ad.");
    // Set before `Load`: should the ad answer within the call, its handler lowers the flag, and
    // setting it afterwards would block all further loads.
    interstitialLoadInFlight = true;
    interstitial->Load();
}

void GoogleAdMobController::RequestAndLoadRewardedAd() {
    // `HidesAds` is not asked here, so rewarded ads go on loading when the other two are turned
    // off.
    if (!rewarded || rewardedLoadInFlight || rewarded->IsReady()) return;
    Log::Info("Requesting Rewarded Ad.");
    rewardedLoadInFlight = true;
    rewarded->Load();
}

bool GoogleAdMobController::HidesAds() const {
    // Read afresh on each call, so a changed setting counts from the next check on. It does not by
    // itself hide a banner already shown.
    return settings.SettingsData().hideAds;
}

bool GoogleAdMobController::InMenu() const {
    return World::Current().LoadedScene() == MenuSceneIndex;
}
