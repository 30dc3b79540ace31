#pragma once

#include "cosmetics/ads/AdService.h"
#include "engine/objects/Component.h"

class Button;
class Label;

/// The game's own advertising: plainly labelled cards with tips on the moves. A card is ready a frame after it is
/// asked for, except that a card between screens comes at most once in `InterstitialSpacingSeconds`, so that a player
/// who goes back and forth is not shown one every time. A rewarded card counts down a few seconds of real time and then
/// pays; closing it sooner pays nothing. The banner stands in the slot that a screen keeps free for it, and shows only
/// while that slot does.
class HouseCardAds final : public Component, public AdService {
public:
    static constexpr double RewardSeconds = 5;
    static constexpr double InterstitialSpacingSeconds = 180;
    static constexpr int CardSortOrder = 28000;
    static constexpr int TipCount = 6;

    void Initialize(const std::string& applicationKey) override;
    void SetChildDirected(bool childDirected) override { isChildDirected = childDirected; }
    bool IsChildDirected() const { return isChildDirected; }

    std::unique_ptr<BannerAd> CreateBanner(const std::string& adUnit) override;
    std::unique_ptr<FullscreenAd> CreateInterstitial(const std::string& adUnit) override;
    std::unique_ptr<FullscreenAd> CreateRewarded(const std::string& adUnit) override;

    /// Where the banner stands from now on: an empty widget of its size, which nothing else covers.
    void SetBannerSlot(SceneObject& slot) { bannerSlot = &slot; }
    SceneObject* BannerSlot() const { return bannerSlot; }

    /// The tip that the next card shows, from 1.
    static std::string TipKey(int tip);

private:
    bool isChildDirected = false;
    Ref<SceneObject> bannerSlot;
};
