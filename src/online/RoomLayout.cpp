/*
 * Builds the widgets for players in a room: the name over an avatar, a row of the player list, and
 * a panel at the side of the screen. Each of the three adds its objects under the one it is given
 * and returns handles to what the caller shows, hides or fills.
 */
#include "online/RoomLayout.h"

#include "engine/ui/WorldAnchor.h"

namespace {

/// Below the HUD.
constexpr int NameSortOrder = -10;
constexpr int PanelSortOrder = 100;
constexpr float NameHeight = 1.15f;
constexpr float NameFullSizeDistance = 9;
constexpr float LongestName = 360;
constexpr float PanelMargin = 20;
constexpr float EntryIconGap = 14;
constexpr float EntrySidePadding = 24;
constexpr float EntryEndPadding = 8;

void AddAdminBadge(SceneObject& row, float size) {
    AddIcon(row, "verified_user", size).Named("AdminBadge").Tinted(Theme::Current().gold);
}

}  // namespace

SceneObject& AddNameLabel(SceneObject& avatar, SceneObject& followed, const std::string& name, bool isAdmin) {
    const auto canvas = AddCanvas(avatar, "Name Label", NameSortOrder);
    const auto pill = AddImage(canvas, Theme::Current().glass, UiImage::FullyRound).Row(8).Padding({18, 6});
    // The label belongs to the avatar but is placed by the anchor, 1.15 above the followed object.
    pill.Object().Add<WorldAnchor>(&followed, NameHeight * Axis::Up).fullSizeDistance = NameFullSizeDistance;
    if (isAdmin) AddAdminBadge(pill, 30);
    AddLabel(pill, {}, TextRole::Caption)
        .Named("PlayerName")
        .OverScene()
        .Ellipsized()
        .MaxSize(LongestName)
        ->SetText(name);
    return canvas;
}

PlayerEntryView AddPlayerEntryView(SceneObject& list, const std::string& name, bool isAdmin, bool isSelf,
                                   bool canKick) {
    const Theme& theme = Theme::Current();
    PlayerEntryView view;
    Label* icon = nullptr;
    Label* label = nullptr;
    // Both branches must set row, icon and label, since the code below uses them unchecked.
    if (canKick) {
        const auto entry = AddButton(list, {}, ButtonStyle::Secondary, "person");
        view.row = entry.Object();
        view.button = entry;
        icon = entry->icon;
        label = entry->label;
    } else {
        const auto entry = AddImage(list, theme.inset, theme.controlRadius).Height(theme.controlHeight);
        entry.Row(EntryIconGap);
        view.row = entry.Object();
        icon = AddIcon(entry, "person");
        label = AddLabel(entry, {}, TextRole::Button);
    }
    AsWidget(*view.row).Named("PlayerEntry").Padding({EntrySidePadding, 0, EntryEndPadding, 0});
    icon->color = isSelf ? theme.accent : theme.mutedText;
    // The name takes the free width and is cut short when too long, which leaves the badge and the
    // kick button their room at the end.
    Widget(*label).Ellipsized().Flex()->SetText(name);
    if (isAdmin) AddAdminBadge(*view.row, theme.iconSize);
    if (view.button) {
        view.kick = AddButton(*view.row, "room.kick", ButtonStyle::Danger)
                        .Named("Kick")
                        .Height(theme.controlHeight - 8)
                        .Hidden();
    }
    return view;
}

SidePanelView AddSidePanel(SceneObject& owner, std::string_view titleKey, float width) {
    const auto canvas = AddCanvas(owner, std::string(titleKey), PanelSortOrder).Hidden();
    // Captures the canvas handle by value, since the buttons call this after the function has
    // returned.
    const auto close = [canvas] { canvas.Object().SetActive(false); };
    // Fills the screen and is added before the panel, so it lies behind it and a tap beside the
    // panel closes it.
    AddWidget<Button>(canvas, "Dismiss").Fill().OnClick(close);

    // The left offset includes the margin: a width of 400 gives -420, so the 20 at the right edge
    // does not cut into the 400.
    const auto panel = AddPanel(canvas).Span(Anchor::BottomRight, Anchor::TopRight,
                                             {-width - PanelMargin, PanelMargin, PanelMargin, PanelMargin});
    const auto header = AddRow(panel.Column(16).Padding(28));
    AddLabel(header, titleKey, TextRole::Title).Flex();
    AddIconButton(header, "close").Named("Close").OnClick(close).AlsoOnEscape();
    return {canvas.Object(), panel.Object()};
}
