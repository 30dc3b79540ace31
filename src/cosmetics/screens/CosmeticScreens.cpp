/*
 * Builds the cosmetic parts of the menu and wires them to the stores, the backend and the ad
 * controllers. Each helper lays out a view, adds the component that drives it and connects the
 * buttons. The wardrobe and the shop take turns with the start screen: opening one deactivates the
 * start screen, and closing it brings that back. Click handlers hold references to screens and
 * components, so these have to live as long as the buttons do.
 */
#include "cosmetics/screens/CosmeticScreens.h"

#include "cosmetics/ads/GoogleAdMobController.h"
#include "cosmetics/ads/HouseCardAds.h"
#include "cosmetics/ads/MenuAdButtons.h"
#include "cosmetics/screens/DailyRewardPanel.h"
#include "cosmetics/screens/ShopLayout.h"
#include "cosmetics/screens/UIPlayerModel.h"
#include "cosmetics/screens/WardrobeLayout.h"
#include "engine/ui/Widgets.h"
#include "platform/Preferences.h"
#include "platform/UrlOpener.h"

namespace {

constexpr float RewardPanelWidth = 360;
constexpr float RewardPanelTop = 150;
constexpr float RewardPanelHeight = 210;
constexpr float BannerWidth = 780;
/// Room for three lines of a tip in the longest languages.
constexpr float BannerHeight = 150;

/// Keeps the bottom right corner of the start screen free for the banner.
void AddBannerSlot(SceneObject& screen) {
    auto* ads = World::Current().FindFirst<HouseCardAds>();
    // Without a HouseCardAds in the world there is nothing to fill the slot, so none is made.
    if (!ads) return;
    const float margin = Theme::Current().margin;
    ads->SetBannerSlot(
        AddBox(screen, "BannerSlot").Size(BannerWidth, BannerHeight).At(Anchor::BottomRight, {-margin, margin}));
}

/// A card at the right edge, under the toolbar. It waits outside the screen for the server's first answer.
DailyRewardPanel::View LayOutDailyReward(SceneObject& screen) {
    const Theme& theme = Theme::Current();
    const auto panel = AddButton(screen, "", ButtonStyle::Raised).Named("DailyReward").Width(RewardPanelWidth);
    // The offset to the right equals the card's own width, 360, which places it just past the
    // screen's edge, 150 below the top.
    panel.At(Anchor::TopRight, {RewardPanelWidth, -RewardPanelTop}).Height(RewardPanelHeight).Column(10);
    panel.Padding({24, 16}).Justified(Align::Center);
    // The button's own label is hidden because the text needs a label that is centred and wraps,
    // up to three lines.
    panel->label->Object().SetActive(false);
    const auto text = AddLabel(panel, "DailyReward").Named("DailyRewardText").Centered().Wrapped();
    text->maxLines = 3;
    const Chip badge = AddChip(panel, "paid", {}, theme.accent);
    badge.pill.Named("ClaimReward").Height(64).Row(10).Padding({24, 0});
    badge.label.Tinted(theme.onAccent);
    return {&panel.Rect(), panel, text, &badge.pill.Object(), badge.label};
}

/// Offers a rewarded card for money; it is there only while a card is ready.
void AddRewardedButton(const StartScreenView& start) {
    const auto button = AddButton(*start.toolbar, "menu.watch_ad", ButtonStyle::Raised, "smart_display")
                            .Named("WatchAd")
                            .Height(StartScreenView::ToolbarButtonSize)
                            .Row(12)
                            .Padding({28, 0});
    // First place in the toolbar, before the buttons that were already there.
    button.Object().SetSiblingIndex(0);
    SceneObject& object = button.Object();
    // Looks the controller up on each call, and hides the button when there is none or when no
    // card is ready.
    const auto follow = [&object] {
        const GoogleAdMobController* ads = GoogleAdMobController::Singleton();
        object.SetActive(ads && ads->IsRewardedAdReady());
    };
    // A card may have loaded before this button existed, and its event would then be missed, so
    // the state is read once by hand.
    follow();
    if (GoogleAdMobController* ads = GoogleAdMobController::Singleton()) {
        // Readiness can change when a card loads, opens, closes or fails to show, so each of these
        // events checks it again. Without a controller there are no subscriptions and the button
        // stays hidden.
        ads->OnAdLoadedEvent.Subscribe(*button, follow);
        ads->OnAdOpeningEvent.Subscribe(*button, follow);
        ads->OnAdClosedEvent.Subscribe(*button, follow);
        ads->OnAdFailedToShowEvent.Subscribe(*button, follow);
    }
    button.OnClick([] {
        if (GoogleAdMobController* ads = GoogleAdMobController::Singleton()) ads->ShowRewardedAdMoney();
    });
}

/// Leaving the map browser for the start screen is a pause in which a player accepts a short card. The card comes
/// over the start screen, which the button opens all the same.
void AddInterstitialOnLeavingMaps(Button& back) {
    auto& ads = back.Object().Add<MenuAdButtons>();
    back.clicked.Subscribe(ads, [&ads] { ads.ShowInterstitialAd(); });
}

// The selector is added to the wardrobe's screen, so its OnEnable brings the tabs and the grid up
// to date when the toolbar button activates that screen.
void AddWardrobe(const MenuParts& menu, PlayerStores& stores, CharacterBuilder& characters) {
    const WardrobeView view = LayOutWardrobe(menu.canvas);
    auto& selector = view.screen->Add<CosmeticSelector>(
        CosmeticSelector::Stores{stores.characterSelection, characters.Catalog(), stores.inventories, stores.money},
        view);
    const Theme& theme = Theme::Current();
    selector.selectedImageColor = theme.accentLight;
    selector.attributeButtonColor = theme.outline.WithAlpha(0.35f);
    SceneObject& screen = *view.screen;
    SceneObject& start = *menu.start.screen;
    const auto button =
        AddIconButton(*menu.start.toolbar, "checkroom", ButtonStyle::Raised, StartScreenView::ToolbarButtonSize);
    button.Named("Wardrobe").OnClick([&screen, &start] {
        start.SetActive(false);
        screen.SetActive(true);
    });
    // The count already includes the new button, so it ends up third from the end: with 6 children
    // it gets index 3, and two buttons stay behind it.
    button.Object().SetSiblingIndex(static_cast<int>(menu.start.toolbar->Children().size()) - 3);
    view.buyButton->clicked.Subscribe([&selector] { selector.BuySelectedItem(); });
    // Applying also closes the wardrobe. The look is committed before the screen is deactivated.
    view.applyButton->clicked.Subscribe([&selector, &screen, &start] {
        selector.ApplyPreviewSelection();
        screen.SetActive(false);
        start.SetActive(true);
    });
}

/// Opens the screen in place of the start screen, and the back button closes it.
void Connect(Button& open, Button& back, SceneObject& screen, SceneObject& start) {
    open.clicked.Subscribe([&screen, &start] {
        start.SetActive(false);
        screen.SetActive(true);
    });
    back.clicked.Subscribe([&screen, &start] {
        screen.SetActive(false);
        start.SetActive(true);
    });
}

ShopPanel& AddShop(const MenuParts& menu, PlayerStores& stores, BackendServices& backend,
                   CharacterBuilder& characters) {
    const auto button =
        AddIconButton(*menu.start.toolbar, "storefront", ButtonStyle::Raised, StartScreenView::ToolbarButtonSize);
    // The same place as the wardrobe button took. Since the shop is added later, it lands directly
    // after the wardrobe and pushes that one step forward.
    button.Named("Shop").Object().SetSiblingIndex(static_cast<int>(menu.start.toolbar->Children().size()) - 3);
    // The layout takes the toolbar button as well as the canvas, so the button has to be made
    // first.
    const ShopScreenView view = LayOutShop(menu.canvas, *button);
    auto& shop =
        view.screen->Add<ShopPanel>(ShopPanel::Services{backend, stores, characters.Catalog(), Preferences::Current(),
                                                        [](const std::string& url) { UrlOpener::Open(url); }},
                                    view.panel);
    view.panel.adminRefreshButton->clicked.Subscribe([&shop] { shop.OnAdminRefreshButtonClicked(); });
    Connect(*button, *view.backButton, *view.screen, *menu.start.screen);
    return shop;
}

}  // namespace

// The order of the calls matters. The toolbar buttons are placed relative to those already
// present, so the wardrobe comes before the shop, and the shop has to exist before the daily
// reward, which reports to it.
void AddCosmeticScreens(const MenuParts& menu, PlayerStores& stores, BackendServices& backend,
                        CharacterBuilder& characters) {
    SceneObject& model = menu.gymnastSpot.CreateChild("Player Model");
    model.Add<UIPlayerModel>(stores.characterSelection, characters);
    AddRewardedButton(menu.start);
    AddWardrobe(menu, stores, characters);
    AddBannerSlot(*menu.start.screen);
    AddInterstitialOnLeavingMaps(menu.mapBrowserBackButton);
    ShopPanel& shop = AddShop(menu, stores, backend, characters);
    // The callback keeps a reference to the shop panel, which therefore has to outlive this one.
    // The panel itself sits on the start screen, not on the card, which starts out of view.
    menu.start.screen->Add<DailyRewardPanel>(
        backend.client, [&shop](int count) { shop.ShowNotifications(count); }, LayOutDailyReward(*menu.start.screen));
}
