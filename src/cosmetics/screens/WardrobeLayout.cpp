#include "cosmetics/screens/WardrobeLayout.h"

#include "cosmetics/colors/ColorEditorLayout.h"

namespace {

constexpr float PanelWidth = 1020;
constexpr float TabSize = 96;
/// Nine tabs of this spacing fit the panel, so that the row scrolls only once attribute buttons join it.
constexpr float TabSpacing = 10;
constexpr float CellSize = 150;
constexpr float IconInset = 14;
constexpr float LockSize = 44;
/// Keeps the last column of the grid clear of the scroll bar.
constexpr float GridScrollBarRoom = 20;

Button& MakeButton(SceneObject& parent, float size) {
    const Theme& theme = Theme::Current();
    const auto button = AddIconButton(parent, "", ButtonStyle::Secondary, size).Named("Item");
    button->icon->Object().SetActive(false);
    button->face->color = theme.inset;
    AddImage(button).Named("ItemIcon").Fill({IconInset, IconInset, IconInset, IconInset});
    const auto lock =
        AddImage(button, theme.text.WithAlpha(0.85f), UiImage::FullyRound).Named("ItemLock").Size(LockSize);
    lock.At(Anchor::TopRight, {-6, -6});
    AddIcon(lock, "lock", 28).Tinted(theme.onGlass).At(Anchor::Center);
    AddIcon(button, "", 0.5f * size).Named("ItemGlyph").At(Anchor::Center).Hidden();
    return *button;
}

}  // namespace

WardrobeView LayOutWardrobe(SceneObject& canvas) {
    const Theme& theme = Theme::Current();
    WardrobeView view;
    view.screen = &AddBox(canvas, "Wardrobe").Fill().Hidden().Object();

    const auto panel = AddPanel(*view.screen).Named("WardrobePanel").Column(24).Padding({32, 28});
    panel.Anchors({0, 0}, {0, 1}).Pivot(Anchor::Left).Size(PanelWidth, -2 * theme.margin);
    panel.Rect().anchoredPosition.x = theme.margin;
    AddLabel(panel, "wardrobe.title", TextRole::Title);
    const auto tabs = AddScrollView(panel, Direction::Horizontal).Named("Tabs").Height(TabSize + 12);
    view.tabsPanel = &tabs.Rect();
    view.categoryParent = &AsWidget(tabs->Content()).Row(TabSpacing).Object();
    // Attribute buttons grow in beside their tab and shrink away, and the tabs make room and close up.
    view.categoryParent->Get<StackLayout>()->followsChildScale = true;

    const auto body = AddBox(panel, "Body").Flex().Column(16);
    view.gridPanel = &body.Rect();
    const auto grid = AddScrollView(body, Direction::Vertical, {0, 0, GridScrollBarRoom, 0}).Named("Items").Flex();
    view.cosmeticParent = &AddGrid(grid->Content(), {.minCellWidth = CellSize, .cellHeight = CellSize, .spacing = 16})
                               .Named("ItemGrid")
                               .Object();
    view.colorPickerController = AddColorPicker(body);
    view.colorPickerController->Object().SetActive(false);
    view.gradientSlider = AddGradientSlider(body);
    view.gradientSlider->Object().SetActive(false);
    // Right under the tabs, where the grid was, rather than below the empty grid.
    view.gradientSlider->Object().SetSiblingIndex(0);

    const auto footer = AddRow(panel, 20);
    view.moneyPanel = &footer.Rect();
    view.moneyText = AddLabel(footer).Named("WardrobeMoney").Wrapped().Flex();
    view.moneyText->maxLines = 5;
    view.buyButton = AddButton(footer, "", ButtonStyle::Primary, "lock_open").Named("Buy");
    view.buyText = view.buyButton->label;
    view.buyButton->Object().SetActive(false);
    view.applyButton =
        AddButton(footer, "wardrobe.apply", ButtonStyle::Primary, "check").Named("ApplyLook").AlsoOnEscape();

    view.makeButton = [](SceneObject& parent) -> Button& {
        return MakeButton(parent, parent.Get<GridLayout>() ? CellSize : TabSize);
    };
    return view;
}
