/*
 * Builds the editor's widgets and hands them back in an EditorView, without any behaviour of their
 * own. LayOutEditor splits the canvas into the palette column on the right and a box beside it,
 * which holds the top bar, the object tools and the notice. EditingSession fills in the texts,
 * connects the buttons and passes the palette and tool parts on. The palette buttons are made
 * separately, one call for each, and start out unchosen.
 */
#include "scene/editor/EditorLayout.h"

#include "scene/hud/HudParts.h"

using HudParts::AddGlassStrip;
using HudParts::Margin;

namespace {

constexpr float ToolGap = 16;
// Less the padding of 20 on both sides this leaves 400, just what two buttons of 192 and a gap of
// 16 take up.
constexpr float PaletteWidth = 440;
constexpr float PalettePadding = 20;
constexpr float PaletteButtonSide = 192;
constexpr float HandleSize = 150;
constexpr float ObjectButtonSize = 112;
constexpr float WidestMapName = 520;
constexpr float WidestText = 1300;

struct CategoryLook {
    const char* name;
    const char* icon;
    const char* titleKey;
};

// The order counts: a row's index is both the place of its tab and the index of its page in the
// view, so a new category also needs a slot there.
constexpr std::array<CategoryLook, 3> CategoryLooks{{{"Bars", "fitness_center", "editor.bars"},
                                                     {"Grounds", "layers", "editor.grounds"},
                                                     {"Environment", "nature", "editor.environment"}}};

// Returns the whole scroll view, title included, together with the grid inside it that takes the
// buttons.
PaletteView::Page AddPalettePage(SceneObject& parent, std::string_view titleKey) {
    const auto list = AddScrollView(parent, Direction::Vertical, {PalettePadding, 0}).Fill();
    AddLabel(list->Content(), titleKey, TextRole::Button).Centered();
    const auto grid = AddGrid(list->Content(), {PaletteButtonSide - ToolGap, PaletteButtonSide, ToolGap});
    return {list.Object(), grid.Object()};
}

PaletteView AddPalette(SceneObject& canvas) {
    const Theme& theme = Theme::Current();
    const auto column = AddImage(canvas, theme.outline, theme.panelRadius).Named("Palette");
    column.Span(Anchor::BottomRight, Anchor::TopRight, {-PaletteWidth - Margin, Margin, Margin, Margin});
    // The column itself catches touches, so a finger on a gap between its buttons is not taken for
    // one on the map.
    column.Column(ToolGap).Padding({0, PalettePadding, 0, 2 * PalettePadding}).CatchingTouches();

    PaletteView view;
    view.tabs = AddTabs(AddColumn(column).Padding({PalettePadding, 0}));
    const auto pages = AddBox(column, "Pages").Flex();
    for (size_t i = 0; i < CategoryLooks.size(); ++i) {
        const CategoryLook& look = CategoryLooks[i];
        // The tab shows its icon alone. Its empty label is switched off, and the category's title
        // stands at the head of the page instead.
        view.tabs->AddTab({}, look.icon).Named(look.name)->label->Object().SetActive(false);
        view.pages[i] = AddPalettePage(pages, look.titleKey);
    }
    // One image spans the area that the pages share, rather than one for each page.
    view.previews = AddImage(pages).Named("Previews").Fill();
    return view;
}

// The handle sits on the canvas itself, not in the box beside the palette, and starts hidden. Only
// its RectTransform is returned, which AddObjectTools puts into the tools' view.
RectTransform& AddHandle(SceneObject& canvas) {
    const Theme& theme = Theme::Current();
    const auto handle = AddImage(canvas, theme.accent.WithAlpha(0.45f), UiImage::FullyRound).Size(HandleSize);
    handle->borderWidth = 5;
    handle->borderColor = theme.onAccent;
    AddIcon(handle, "open_with", HandleSize / 2).Named("Handle").OverScene();
    return handle.Hidden().Rect();
}

ObjectToolsView AddObjectTools(SceneObject& area, RectTransform& handle) {
    const auto hint = AddGlassStrip(area).At(Anchor::Bottom, {0, Margin}).MaxSize(WidestText);
    const auto column = AddColumn(area).At(Anchor::Left, {Margin, 0}).Hidden();
    const auto add = [&](std::string_view icon, std::string name, ButtonStyle style) {
        return AddIconButton(column, icon, style, ObjectButtonSize).Named(std::move(name));
    };
    // The entries of a braced list are evaluated from left to right, so this order is also the
    // order of the buttons in the column. It has to match the fields of ObjectToolsView as well.
    // The column starts hidden, while the hint strip does not.
    return {handle,
            column.Object(),
            add("rotate_right", "Rotate", ButtonStyle::Raised),
            add("flip", "TurnRound", ButtonStyle::Raised),
            add("delete", "Trash", ButtonStyle::Danger),
            AddLabel(hint, {}, TextRole::Caption).Named("Hint").OverScene()};
}

void AddTopBar(SceneObject& area, EditorView& view) {
    const auto left = AddRow(area, ToolGap).At(Anchor::TopLeft, {Margin, -Margin});
    view.home = AddIconButton(left, "home", ButtonStyle::Glass).Named("Home").AlsoOnEscape();
    // A long name is cut with an ellipsis at 520, so it cannot run on into the buttons on the
    // right. The text is empty until EditingSession sets it.
    const auto name = AddLabel(left, {}, TextRole::Heading).Named("MapName").MaxSize(WidestMapName);
    view.mapName = name.Ellipsized().OverScene();

    const auto right = AddRow(area, ToolGap).At(Anchor::TopRight, Vector2(-Margin));
    view.adjustments = AddIconButton(right, "tune", ButtonStyle::Glass).Named("Adjustments");
    view.save = AddButton(right, "common.save", ButtonStyle::Glass, "save").Named("Save");
    view.test = AddButton(right, "editor.test", ButtonStyle::Primary, "play_arrow").Named("Test");
}

}  // namespace

EditorView LayOutEditor(SceneObject& owner) {
    const auto canvas = AddCanvas(owner, "Editor Canvas");
    RectTransform& handle = AddHandle(canvas);
    // Leaves out the palette's width and margin on the right, so what is anchored or centred in
    // this box keeps clear of the palette.
    const auto besidePalette = AddBox(canvas).Fill({0, 0, PaletteWidth + Margin, 0});

    EditorView view{canvas.Object()};
    AddTopBar(besidePalette, view);
    view.tools = AddObjectTools(besidePalette, handle);
    view.palette = AddPalette(canvas);

    const auto notice = AddGroup(besidePalette, "Notice").Fill();
    // Starts invisible. EditingSession raises the alpha when there is something to tell.
    notice->alpha = 0;
    view.notice = notice;
    // One margin and a control's height clear the top bar, and the second margin separates the
    // strip from it.
    const auto strip = AddGlassStrip(notice).At(Anchor::Top, {0, -2 * Margin - Theme::Current().controlHeight});
    view.noticeText = AddLabel(strip.MaxSize(WidestText)).OverScene();
    return view;
}

Widget<Button> AddPaletteButton(SceneObject& objectButtonParent) {
    const auto button = AddWidget<Button>(objectButtonParent, "Palette Button");
    button->face = button.Object().Add<UiImage>(Color::White(), Theme::Current().controlRadius);
    // Set once here, because MarkPaletteButton changes only the width of the border and not its
    // colour.
    button->face->borderColor = Theme::Current().accentLight;
    MarkPaletteButton(*button->face, false);
    return button;
}

// Sets both states in full, so it can be called repeatedly and in any order. It replaces the
// face's colour, so a tint given elsewhere would be lost.
void MarkPaletteButton(UiImage& face, bool isChosen) {
    face.color = Color::White().WithAlpha(isChosen ? 0.5f : 0.25f);
    face.borderWidth = isChosen ? 6 : 0;
}
