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

void AddAdminBadge(SceneObject& row, float size) {
    AddIcon(row, "verified_user", size).Named("AdminBadge").Tinted(Theme::Current().gold);
}

}  // namespace

SceneObject& AddNameLabel(SceneObject& avatar, SceneObject& followed, const std::string& name, bool isAdmin) {
    const auto canvas = AddCanvas(avatar, "Name Label", NameSortOrder);
    const auto pill = AddImage(canvas, Theme::Current().glass, UiImage::FullyRound).Row(8).Padding({18, 6});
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

PlayerEntryView AddPlayerEntryView(SceneObject& list, const std::string& name, bool isAdmin, bool isSelf) {
    const Theme& theme = Theme::Current();
    const auto entry =
        AddButton(list, {}, ButtonStyle::Secondary, "person").Named("PlayerEntry").Padding({24, 0, 8, 0});
    entry->icon->color = isSelf ? theme.accent : theme.mutedText;
    Widget(*entry->label).Ellipsized().Flex()->SetText(name);
    if (isAdmin) AddAdminBadge(entry, theme.iconSize);
    return {entry,
            AddButton(entry, "room.kick", ButtonStyle::Danger).Named("Kick").Height(theme.controlHeight - 8).Hidden()};
}

SidePanelView AddSidePanel(SceneObject& owner, std::string_view titleKey, float width) {
    const auto canvas = AddCanvas(owner, std::string(titleKey), PanelSortOrder).Hidden();
    const auto close = [canvas] { canvas.Object().SetActive(false); };
    AddWidget<Button>(canvas, "Dismiss").Fill().OnClick(close);

    const auto panel = AddPanel(canvas).Span(Anchor::BottomRight, Anchor::TopRight,
                                             {-width - PanelMargin, PanelMargin, PanelMargin, PanelMargin});
    const auto header = AddRow(panel.Column(16).Padding(28));
    AddLabel(header, titleKey, TextRole::Title).Flex();
    AddIconButton(header, "close").Named("Close").OnClick(close).AlsoOnEscape();
    return {canvas.Object(), panel.Object()};
}
