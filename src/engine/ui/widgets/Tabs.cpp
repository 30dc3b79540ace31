/*
 * Keeps a list of buttons and shows the selected one by its style. A tap runs `Select` and then
 * raises `selected`, so handlers already see the new index; calling `Select` directly changes only
 * the index and colours.
 */
#include "engine/ui/widgets/Tabs.h"

#include "engine/ui/widgets/Basics.h"
#include "engine/ui/widgets/Buttons.h"

namespace {

constexpr float TrackPadding = 6;

}  // namespace

Widget<Button> Tabs::AddTab(std::string_view key, std::string_view icon) {
    const auto tab = AddButton(Object(), key, ButtonStyle::Plain, icon);
    if (direction == Direction::Horizontal) {
        tab.Flex().Padding({16, 0});
    } else {
        tab.Row(20).Justified(Align::Start).Padding({26, 0});
    }
    // The size is read before the button is added, so it equals the new tab's index: 2 for the
    // third.
    tab.OnClick([this, tabIndex = static_cast<int>(tabs.size())] {
        Select(tabIndex);
        selected.Raise(tabIndex);
    });
    tabs.push_back(tab);
    // Colours the new tab to match the current selection.
    Select(index);
    return tab;
}

void Tabs::Select(int tabIndex) {
    // The index is stored unchecked; with -1, for instance, every tab turns `Plain`.
    index = tabIndex;
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        SetButtonStyle(*tabs[i], i == index ? ButtonStyle::Primary : ButtonStyle::Plain);
    }
}

Widget<Tabs> AddTabs(SceneObject& parent, Direction direction) {
    const auto tabs = AddWidget<Tabs>(parent, "Tabs", direction);
    if (direction == Direction::Vertical) return tabs.Column(10);

    const Theme& theme = Theme::Current();
    // The outer radius is larger by the padding, so the track's corners run parallel to those of
    // the tabs.
    tabs.Object().Add<UiImage>(theme.inset, theme.controlRadius + TrackPadding);
    return tabs.Row(TrackPadding).Padding(TrackPadding);
}
