/*
 * Builds the start screen and the ban panel and returns views with pointers to the widgets that
 * must be reached later. The start screen is laid down from back to front: the band, the column of
 * logo and buttons, then the toolbar in the top right corner. Apart from the ban panel's OK
 * button, no click is handled here.
 */
#include "menu/screens/MenuLayout.h"

namespace {

constexpr float BandWidth = 810;
constexpr float BandSlant = 7;
constexpr float LeftMargin = 88;
constexpr float ButtonWidth = 590;
constexpr float ButtonHeight = 112;
constexpr float SoloButtonHeight = 136;
constexpr float NoticeHeight = 64;

/// A slanted band down the left side, on which the logo can be read under any sky.
void AddBand(SceneObject& screen) {
    const Theme& theme = Theme::Current();
    // The band reaches a fifth of the screen's height past the top and the bottom, so that its
    // tilted ends stay out of sight.
    const auto band = AddImage(screen, theme.text.WithAlpha(0.92f)).Named("Band").Span({0, -0.2f}, {0, 1.2f});
    // The right edge is the pivot and sits 810 from the left of the screen, while the width is
    // doubled, so the band runs from -810 to 810. Without the extra half, the tilt would swing the
    // left edge into view.
    band.Pivot(Anchor::Right).Width(2 * BandWidth).Rect().anchoredPosition.x = BandWidth;
    band.Object().SetLocalRotation(Math::Euler(0, 0, -BandSlant));
    band->topColor = theme.text.WithAlpha(0.78f);
    // As a child of the band, the stripe tilts with it and stays on its right edge.
    const auto stripe = AddImage(band, theme.accent).Span(Anchor::BottomRight, Anchor::TopRight).Width(14);
    stripe->topColor = theme.accentLight;
}

void AddLogo(SceneObject& column) {
    const auto logo = AddColumn(column, 0, Align::Start);
    AddLabel(logo, "menu.title", TextRole::Logo).Tinted(Theme::Current().onGlass).Height(150);
    AddLabel(logo, "menu.tagline").Tinted(Theme::Current().outline);
}

SceneObject& AddNotice(SceneObject& parent, std::string name, std::string_view icon, std::string_view key) {
    return AddChip(parent, icon, key)
        .pill.Named(std::move(name))
        .Height(NoticeHeight)
        .Row(12)
        .Padding({24, 0})
        .Hidden();
}

void AddToolbar(StartScreenView& view) {
    // The offset is negative on both axes, which moves the toolbar left and down from the corner,
    // into the screen.
    const auto toolbar = AddRow(*view.screen).Named("Toolbar").At(Anchor::TopRight, Vector2(-Theme::Current().margin));
    const auto addButton = [&](std::string name, std::string_view icon) {
        return AddIconButton(toolbar, icon, ButtonStyle::Raised, StartScreenView::ToolbarButtonSize)
            .Named(std::move(name));
    };
    view.toolbar = &toolbar.Object();
    view.adminPanel = &AddNotice(toolbar, "AdminPanel", "admin_panel_settings", "menu.admin");
    view.offlineIcon = &AddNotice(toolbar, "OfflineIcon", "cloud_off", "menu.offline");
    view.leaderboardButton = addButton("Leaderboard", "leaderboard").Hidden();
    view.friendsButton = addButton("Friends", "group");
    view.settingsButton = addButton("Settings", "settings");
}

// Returns only the label of the value, since the caption never changes. The dash shows until a
// text is set.
Label* AddBanDetail(SceneObject& parent, std::string_view captionKey, std::string name) {
    const auto detail = AddColumn(parent, 2);
    AddLabel(detail, captionKey, TextRole::Caption).Muted();
    const auto text = AddLabel(detail, "—").Named(std::move(name)).Wrapped();
    // A long reason wraps but ends after four lines, so it cannot push the hint and the OK button
    // far down.
    text->maxLines = 4;
    return text;
}

}  // namespace

Widget<Button> AddStartButton(SceneObject& parent, std::string name, std::string_view key, std::string_view icon,
                              ButtonStyle style) {
    const Theme& theme = Theme::Current();
    const auto button = AddButton(parent, key, style, icon).Named(std::move(name)).Height(ButtonHeight);
    // Content starts at the left instead of the middle, so the icons of stacked buttons line up
    // whatever the length of their labels.
    button.Row(28).Padding({40, 0}).Justified(Align::Start);
    button->face->cornerRadius = 34;
    button->face->elevation = 12;
    button->label->font.size = 44;
    button->icon->font.size = 58;
    // The icon's box has to grow with its font size, or the glyph would not fit in it.
    button->icon->Rect().sizeDelta = Vector2(58);
    if (style == ButtonStyle::Raised) button->icon->color = theme.accent;
    return button;
}

StartScreenView LayOutStartScreen(SceneObject& canvas) {
    StartScreenView view;
    view.screen = &AddBox(canvas, "StartScreen").Fill().Object();
    AddBand(*view.screen);
    // The column starts at 88 and may be 810 - 1.5 * 88 = 678 wide. It thus ends at 766, short of
    // the band's edge at mid-height, and still has room for the 590 wide buttons.
    const auto side = AddColumn(*view.screen, 56, Align::Start)
                          .At(Anchor::Left, {LeftMargin, 20})
                          .MaxSize(BandWidth - 1.5f * LeftMargin);
    AddLogo(side);

    const auto buttons = AddColumn(side).Width(ButtonWidth);
    view.buttonColumn = &buttons.Object();
    // The second Height replaces the 112 that AddStartButton set, and the title font below
    // replaces its size of 44.
    view.soloButton =
        AddStartButton(buttons, "Solo", "menu.solo", "play_arrow", ButtonStyle::Primary).Height(SoloButtonHeight);
    view.soloButton->label->font = Theme::Current().FontOf(TextRole::Title);
    view.onlineButton = AddStartButton(buttons, "Online", "menu.online", "public");
    view.tutorialButton = AddStartButton(buttons, "Tutorial", "menu.tutorial", "school");
    AddToolbar(view);
    return view;
}

BanPanelView LayOutBanPanel(SceneObject& canvas) {
    Dialog* dialog = AddDialog(canvas, "menu.ban.title").Named("BanPanel");
    SceneObject& body = dialog->Body();
    // Items in braces are evaluated from left to right, so the reason lands above the date in the
    // dialog.
    const BanPanelView view{dialog, AddBanDetail(body, "menu.ban.reason", "BanReason"),
                            AddBanDetail(body, "menu.ban.until", "BanDate")};
    AddLabel(body, "menu.ban.hint").Muted().Wrapped();
    // The pointer is captured by value, because the local variable is gone by the time of a click.
    AddButton(body, "common.ok", ButtonStyle::Primary).OnClick([dialog] { dialog->Close(); });
    return view;
}
