#pragma once

#include <memory>
#include <string>

#include "core/Event.h"

// What the game asks of an advertising service. The desktop's service is `HouseCardAds`; tests script their own.

struct AdError {
    std::string text;     ///< The whole report, for the log.
    std::string message;  ///< May be empty.
};

class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;

    Event<> loaded;
    Event<const AdError&> loadFailed;
    Event<> displayed;
    Event<> collapsed;
};

/// An interstitial or a rewarded ad. Only a rewarded one raises `rewarded`.
class FullscreenAd {
public:
    virtual ~FullscreenAd() = default;
    virtual bool IsReady() const = 0;
    virtual void Load() = 0;
    /// An empty placement is the default one.
    virtual void Show(const std::string& placement = {}) = 0;

    Event<> loaded;
    Event<const AdError&> loadFailed;
    Event<> displayed;
    Event<const AdError&> displayFailed;
    Event<> closed;
    Event<> rewarded;
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual void Initialize(const std::string& applicationKey) = 0;
    virtual void SetChildDirected(bool childDirected) = 0;
    /// A standard banner in the bottom right corner.
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& adUnit) = 0;
    virtual std::unique_ptr<FullscreenAd> CreateInterstitial(const std::string& adUnit) = 0;
    virtual std::unique_ptr<FullscreenAd> CreateRewarded(const std::string& adUnit) = 0;

    Event<> initialized;
    Event<const AdError&> initializationFailed;
};
