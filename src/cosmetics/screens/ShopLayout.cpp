/*
 * Builds the shop's widgets in code and returns the pointers through which the panel drives them.
 * LayOutShop puts a header above a page in which the scrolled list and the empty state fill the
 * same space. The list receives BuildCell as the function that fills its cells.
 */
#include "cosmetics/screens/ShopLayout.h"

#include "engine/ui/Widgets.h"
#include "engine/ui/graphics/UiImage.h"

namespace {

constexpr float PanelWidth = 1180;
constexpr float CellHeight = 236;
// Must fit into the cell's height less the card's padding: 236 against 188 leaves 48 for both
// edges together.
constexpr float ThumbnailSide = 188;

void BuildCell(SceneObject& cell) {
    const Theme& theme = Theme::Current();
    const auto card = AddCard(cell).Named("Offer").Fill().Row(28).Padding({16, 16, 28, 16});
    const auto frame = AddImage(card, theme.inset, theme.controlRadius).Size(ThumbnailSide).Masked();
    // Added before the thumbnail that fills the same frame, so the icon is the placeholder beneath
    // the picture.
    AddIcon(frame, "redeem", 80).Tinted(theme.outline).At(Anchor::Center);
    const auto thumbnail = AddImage(frame).Named("Thumbnail").Fill();
    const auto texts = AddColumn(card, 6).Flex();
    const auto title = AddLabel(texts, {}, TextRole::Heading).Named("OfferTitle").Ellipsized();
    const auto subtitle = AddLabel(texts).Named("OfferSubtitle").Muted().Wrapped();
    subtitle->maxLines = 2;
    const Chip countdown = AddChip(AddRow(texts).Justified(Align::Start), "schedule", {}, theme.inset);
    countdown.pill.Named("Countdown").Height(48).Row(8).Padding({16, 0});
    countdown.label.Named("OfferCountdown").Tinted(theme.text);
    const auto action = AddButton(card, "", ButtonStyle::Primary).Named("OfferAction").MinSize(220, 0);
    // Starts inactive, so that a cell without an offer shows no empty countdown.
    countdown.pill.Object().SetActive(false);
    // The view is filled by position, and several members share the type Label*, so a swapped pair
    // would still compile.
    cell.Add<ShopItemCell>(ShopItemCell::View{title, subtitle, action, action->label, &countdown.pill.Object(),
                                              countdown.label, thumbnail});
}

}  // namespace

ShopScreenView LayOutShop(SceneObject& canvas, Button& shopButton) {
    const Theme& theme = Theme::Current();
    ShopScreenView view{};
    view.screen = &AddBox(canvas, "Shop").Fill().Hidden().Object();
    const auto panel = AddPanel(*view.screen).Named("ShopPanel").Column(20).Padding({32, 28});
    panel.Anchors({0.5f, 0}, {0.5f, 1}).Size(PanelWidth, -2 * theme.margin);

    const auto header = AddRow(panel, 20);
    view.backButton = AddIconButton(header, "arrow_back", ButtonStyle::Secondary).Named("Back").AlsoOnEscape();
    AddLabel(header, "shop.title", TextRole::Title).Flex();
    view.panel.adminRefreshButton = AddIconButton(header, "refresh", ButtonStyle::Secondary).Named("RefreshShop");

    const auto page = AddBox(panel, "Offers").Flex();
    const auto scroll = AddScrollView(page).Named("OfferList").Fill();
    const auto empty = AddBox(page, "Empty").Fill().Hidden();
    // Both messages share one box: the list gets the box, while the panel chooses the message
    // inside it.
    view.panel.emptyOffers = &AddEmptyState(empty, "storefront", "shop.empty", "shop.empty_hint").Object();
    view.panel.emptyOffline = &AddEmptyState(empty, "cloud_off", "menu.offline", "menu.offline_hint").Object();
    const float spacing = theme.spacing;
    RecyclingList& list = AddRecyclingList(*scroll, {0, CellHeight, spacing, {0, spacing}});
    view.panel.shopScroller = &page.Object().Add<ReusableShopScroller>(ListView{&list, BuildCell, &empty.Object()});

    const Chip badge = AddBadge(shopButton.Object());
    view.panel.notificationObject = &badge.pill.Object();
    view.panel.notificationText = badge.label;
    return view;
}
