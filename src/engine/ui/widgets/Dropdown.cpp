/*
 * Keeps an index and the caption in step, and builds the list anew at each opening. `Open` puts a
 * canvas over the screen, fills a scroll view with buttons and has `PlaceList` position it. A tap
 * on an option goes through `Choose`, which closes the list before it updates the index and raises
 * `changed`; a tap elsewhere, Escape or disabling the control just closes it.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/ui/widgets/Basics.h"
#include "engine/ui/widgets/Buttons.h"
#include "engine/ui/widgets/Scrolling.h"

namespace {

constexpr int PopupSortOrder = 20000;
constexpr float OptionHeight = 80;
constexpr float ListPadding = 12;
/// Half an option shows at the edge, which tells that there are more.
constexpr float MaxListHeight = 7.5f * OptionHeight;
constexpr float Gap = 8;
constexpr float OpenSeconds = 0.12f;

Widget<Button> AddOption(SceneObject& list, const std::string& text, bool isChosen) {
    // The empty key leaves the label to be filled with plain text below.
    const auto option = AddButton(list, {}, ButtonStyle::Plain).Named("Option").Height(OptionHeight);
    option.Padding({20, 0});
    option->label->SetText(text);
    option->label->font.face = isChosen ? FontFace::Bold : FontFace::Regular;
    // The label takes the spare width, which pushes the check mark to the far end.
    option->label->Rect().flex = 1;
    if (isChosen) option->label->color = AddIcon(option, "check").Tinted(Theme::Current().accent)->color;
    return option;
}

}  // namespace

void Dropdown::SetOptions(std::vector<std::string> values) {
    options = std::move(values);
    // Fits the old index to the new list and refreshes the caption, without raising `changed`.
    SetIndex(index);
}

void Dropdown::SetIndex(int value) {
    // The order of the limits matters: with no options the upper one is -1, and the outer `max`
    // lifts it to 0. With three options, a value of 7 becomes 2.
    index = std::max(std::min(value, static_cast<int>(options.size()) - 1), 0);
    caption.SetText(options.empty() ? "" : options[index]);
}

void Dropdown::Open() {
    if (options.empty()) return;
    // The canvas stands at the top of the scene and not under this object, so `OnDisable` has to
    // close it.
    const auto canvas = AddCanvas("Dropdown list", PopupSortOrder);
    popup = canvas.Object();
    AddWidget<Button>(canvas, "Dismiss").Fill().OnClick([this] { Close(); }).AlsoOnEscape();

    const auto panel = AddPanel(canvas).Padding(0);
    panel->cornerRadius = Theme::Current().controlRadius;
    const auto list = AddScrollView(panel, Direction::Vertical, ListPadding).Named("Options").MaxSize(0, MaxListHeight);
    AsWidget(list->Content()).Column(0);
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        AddOption(list->Content(), options[i], i == index).OnClick([this, i] { Choose(i); });
    }
    // Brings the middle of the chosen option to the middle of a list of full height: for index 10
    // that is 840 - 300 = 540.
    list->SetOffset((static_cast<float>(index) + 0.5f) * OptionHeight - MaxListHeight / 2);
    // Needs `popup` to be set already, because it reads the scale from that canvas.
    PlaceList(panel.Rect());

    auto& group = canvas.Object().Add<CanvasGroup>();
    group.alpha = 0;
    group.FadeTo(1, OpenSeconds);
}

/// Below the control, and as far up as it takes to stay on screen.
void Dropdown::PlaceList(RectTransform& panel) const {
    // The control's rectangle is in pixels, so it is divided by this to give units of the popup's
    // canvas.
    const float pixelsPerUnit = popup->Get<Canvas>()->PixelsPerUnit();
    const UiRect control = Rect().ScreenRect();
    // Three options give 240 + 24 = 264; ten would give 824 and are held to 600.
    const float height = std::min(static_cast<float>(options.size()) * OptionHeight + 2 * ListPadding, MaxListHeight);
    // With a height of 264, a control whose lower edge is at 500 puts the list's bottom at 228. At
    // 150 it would be -122, so the theme's spacing is used and the list may cover the control.
    const float bottom = std::max(control.min.y / pixelsPerUnit - Gap - height, Theme::Current().spacing);
    Widget(panel)
        .At(Anchor::BottomLeft, {control.min.x / pixelsPerUnit, bottom})
        .Width(control.Size().x / pixelsPerUnit);
}

void Dropdown::Close() {
    // `OnDisable` calls this too when no list was ever opened, hence the check.
    if (popup) popup->Destroy();
}

void Dropdown::Choose(int choice) {
    Close();
    // Picking the current option only closes the list.
    if (choice == index) return;
    SetIndex(choice);
    changed.Raise(index);
}

Widget<Dropdown> AddDropdown(SceneObject& parent, std::vector<std::string> options) {
    const Theme& theme = Theme::Current();
    const auto box = AddImage(parent, theme.inset, theme.controlRadius).Named("Dropdown").Height(theme.controlHeight);
    box.Row(8).Padding({26, 0, 18, 0});
    const auto caption = AddLabel(box).Flex();
    AddIcon(box, "expand_more").Muted();

    const Widget dropdown(box.Object().Add<Dropdown>(*caption));
    dropdown->face = box;
    dropdown->SetOptions(std::move(options));
    return dropdown;
}
