/*
 * Makes the ads out of the game's own widgets, with the service component as the runner of their
 * routines. An ad goes from Load, which makes it ready in a later frame and raises `loaded`, to
 * Show, which builds the card and raises `displayed`. Each Show of a fullscreen card uses up one
 * Load, so the next one needs another. The tip counter and the time of the next interstitial
 * belong to the process and not to one ad. As a routine can still be waiting when its ad is
 * destroyed, each ad shares a flag with its routines, which they test before they touch it.
 */
#include "cosmetics/ads/HouseCardAds.h"

#include <cmath>

#include "engine/objects/Time.h"
#include "engine/objects/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/graphics/Label.h"

namespace {

constexpr float CardWidth = 1100;
constexpr Color ShadeColor{0, 0, 0, 0.72f};

// The tip taken last, or 0 before the first; banners and fullscreen cards share it.
int nextTip = 0;
/// Real time before which no further card between screens is ready.
double nextInterstitialAt = 0;

/// The tip of the next card; the cards go through them in turn.
std::string TakeTip() {
    // Runs from 1 to TipCount and round again: with six tips, 0 gives 1, 5 gives 6, and 6 gives 1.
    nextTip = nextTip % HouseCardAds::TipCount + 1;
    return HouseCardAds::TipKey(nextTip);
}

/// A job that runs in the next frame, on a component that outlives the ad.
void NextFrame(Component& owner, std::function<void()> job) {
    // The job is a parameter and not a capture, because parameters are kept with the suspended
    // coroutine while the lambda itself is gone after this statement.
    std::ignore = owner.StartRoutine([](std::function<void()> job) -> Routine {
        co_await Wait::NextFrame();
        job();
    }(std::move(job)));
}

class HouseBanner final : public BannerAd {
public:
    explicit HouseBanner(HouseCardAds& owner) : owner(owner) {}
    // The flag goes down first, so that a load still waiting for its frame leaves the destroyed
    // banner alone.
    ~HouseBanner() override {
        *alive = false;
        Destroy();
    }

    void Load() override {
        // Captures its own share of the flag, which can thus be read even when `this` is gone.
        NextFrame(*owner, [this, alive = alive] {
            if (!*alive) return;
            isLoaded = true;
            // Like a banner of any service, a loaded one shows until it is hidden.
            Show();
            loaded.Raise();
        });
    }
    void Show() override {
        // Without a load, a service or a slot this does nothing and raises nothing. Each
        // successful call moves on to another tip, even if the banner is already up.
        if (!isLoaded || !owner || !Build()) return;
        tip->SetKey(TakeTip());
        card->SetActive(true);
        displayed.Raise();
    }
    void Hide() override {
        // Raises `collapsed` only when a visible card really goes, so hiding twice reports once.
        if (card && card->IsActive()) {
            card->SetActive(false);
            collapsed.Raise();
        }
    }
    void Destroy() override {
        isLoaded = false;
        if (SceneObject* shown = card) shown->Destroy();
        card = nullptr;
    }

private:
    /// In the current slot; false when there is none.
    bool Build() {
        SceneObject* slot = owner->BannerSlot();
        if (!slot) return false;
        // A card in the current slot is used again. After the slot has changed, the old card is
        // destroyed and a new one is built in the new slot.
        if (card && card->Parent() == slot) return true;
        if (SceneObject* old = card) old->Destroy();
        const auto strip = AddCard(*slot).Named("BannerCard").Fill().Row(20).Padding({24, 0});
        card = &strip.Object();
        AddLabel(strip, "ads.label", TextRole::Caption).Muted();
        tip = AddLabel(strip).Named("BannerTip").Wrapped().Flex();
        tip->maxLines = 3;
        return true;
    }

    Ref<HouseCardAds> owner;
    // Shared with the waiting jobs; false from the destructor on.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    bool isLoaded = false;
    Ref<SceneObject> card;
    // Part of the card, so it may be used only after Build has returned true.
    Label* tip = nullptr;
};

/// A card over everything, with a tip and a close button. A rewarded card pays once its countdown has run out.
class HouseCard final : public FullscreenAd {
public:
    HouseCard(Component& owner, bool isRewarded) : owner(owner), isRewarded(isRewarded) {}
    ~HouseCard() override {
        *alive = false;
        // The canvas is a persistent object of its own, so an ad destroyed while on screen has to
        // take it down here.
        if (SceneObject* shown = canvas) shown->Destroy();
    }

    bool IsReady() const override { return isReady; }

    void Load() override {
        // The wait is fixed when the load begins. If an interstitial was shown at 100 s, the next
        // may come at 280 s: a load at 130 s waits 150 s, and one at 300 s only a frame. Rewarded
        // cards neither wait for this time nor move it.
        const double wait = isRewarded ? 0 : std::max(0.0, nextInterstitialAt - Time::Real());
        std::ignore = owner->StartRoutine([](HouseCard* card, std::shared_ptr<bool> alive, double wait) -> Routine {
            co_await (wait > 0 ? Wait::RealSeconds(wait) : Wait::NextFrame());
            if (!*alive) co_return;
            card->isReady = true;
            card->loaded.Raise();
        }(this, alive, wait));
    }

    void Show(const std::string&) override {
        // Also refuses while the card is still on screen, so there is one canvas at most.
        if (!isReady || canvas) {
            displayFailed.Raise({"The card is not ready", ""});
            return;
        }
        isReady = false;
        // The spacing counts from the moment of showing, not from closing.
        if (!isRewarded) nextInterstitialAt = Time::Real() + HouseCardAds::InterstitialSpacingSeconds;
        Build();
        displayed.Raise();
        // For an interstitial the routine ends at its first test, since only rewarded cards count
        // down.
        std::ignore = owner->StartRoutine(CountDown(alive));
    }

private:
    void Build() {
        const auto root = AddCanvas(SceneObject::CreatePersistent("Ad Card"), "Card", HouseCardAds::CardSortOrder);
        canvas = &root.Object();
        AddImage(root, ShadeColor).Named("Shade").Fill().CatchingTouches();
        const auto card = AddCard(root).Named("AdCard").Width(CardWidth).At(Anchor::Center).Column(36);
        card.Padding({56, 48});
        AddLabel(card, "ads.label", TextRole::Caption).Muted().Centered();
        AddLabel(card, "ads.tip_title", TextRole::Title).Centered();
        AddLabel(card, TakeTip()).Named("AdTip").Centered().Wrapped();
        status = AddLabel(card, isRewarded ? "ads.reward_in" : "").Named("AdStatus").Centered();
        close = AddButton(card, "common.close", ButtonStyle::Secondary).Named("CloseAd").AlsoOnEscape().OnClick([this] {
            Close();
        });
        if (isRewarded) {
            status->SetKey("ads.reward_in", {std::to_string(static_cast<int>(HouseCardAds::RewardSeconds))});
        } else {
            // An interstitial pays nothing, so it has no countdown to show.
            status->Object().SetActive(false);
        }
    }

    Routine CountDown(std::shared_ptr<bool> alive) {
        const double shownAt = Time::Real();
        // The flag must be tested first, as the other conditions read members of a card that may
        // be gone after the wait. Closing empties `canvas`, which ends the countdown without pay.
        while (*alive && canvas && isRewarded && !hasPaid) {
            const double left = HouseCardAds::RewardSeconds - (Time::Real() - shownAt);
            if (left <= 0) {
                // Set before the event, so that the reward is paid once for each showing.
                hasPaid = true;
                status->SetKey("ads.reward_earned");
                close->label->SetKey("ads.collect");
                rewarded.Raise();
                co_return;
            }
            // Rounded up, so the player never reads 0 while still waiting: 1.2 s after the start,
            // 3.8 s are left and the card says 4.
            status->SetKey("ads.reward_in", {std::to_string(static_cast<int>(std::ceil(left)))});
            co_await Wait::NextFrame();
        }
    }

    void Close() {
        if (SceneObject* shown = canvas) shown->Destroy();
        canvas = nullptr;
        // Lets the same ad pay again the next time it is loaded and shown.
        hasPaid = false;
        // Comes last, when the card is down and its state is reset, so a handler can ask for the
        // next load at once.
        closed.Raise();
    }

    Ref<Component> owner;
    bool isRewarded;
    bool isReady = false;
    bool hasPaid = false;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    Ref<SceneObject> canvas;
    // This and the button live in the canvas, and are of use only while it stands.
    Label* status = nullptr;
    Button* close = nullptr;
};

}  // namespace

std::string HouseCardAds::TipKey(int tip) {
    return "ads.tip." + std::to_string(tip);
}

void HouseCardAds::Initialize(const std::string&) {
    // Raised a frame later, so a caller that subscribes just after this call still hears it. The
    // key is not used.
    NextFrame(*this, [this] { initialized.Raise(); });
}

std::unique_ptr<BannerAd> HouseCardAds::CreateBanner(const std::string&) {
    return std::make_unique<HouseBanner>(*this);
}

std::unique_ptr<FullscreenAd> HouseCardAds::CreateInterstitial(const std::string&) {
    // The flag makes it an interstitial: it keeps to the spacing and has no countdown.
    return std::make_unique<HouseCard>(*this, false);
}

std::unique_ptr<FullscreenAd> HouseCardAds::CreateRewarded(const std::string&) {
    return std::make_unique<HouseCard>(*this, true);
}
