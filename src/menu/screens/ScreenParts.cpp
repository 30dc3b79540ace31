/*
 * Builds the parts that menu screens share: the sheet with its header, the back button, and the
 * list with its empty states. Nothing here watches the connection: widgets that depend on it go
 * into the two lists of ConnectionObjects, and whoever holds those lists switches them.
 */
#include "menu/screens/ScreenParts.h"

namespace {

constexpr float ScreenMargin = 36;
/// On a very wide screen the sheet stays in the middle.
constexpr float MaxScreenWidth = 2200;
/// Keeps what scrolls out of the sheet's round corners.
constexpr float CornerClearance = 10;

// The margin applies first and the cap after it: a canvas 2600 wide leaves 2600 - 2 * 36 = 2528,
// which is cut to 2200.
Widget<UiImage> AddSheet(SceneObject& canvas, std::string name) {
    const auto sheet = AddPanel(canvas).Named(std::move(name)).Tinted(Theme::Current().backdrop).Raised(0);
    return sheet.Fill(ScreenMargin).MaxSize(MaxScreenWidth).Column(0).Padding({0, 0, 0, CornerClearance}).Hidden();
}

}  // namespace

// Members are built in the order the struct declares them, and each needs an earlier one: the
// header goes into the sheet, the button and title into the header.
ScreenFrame::ScreenFrame(SceneObject& canvas, std::string name, std::string_view titleKey)
    : sheet(AddSheet(canvas, std::move(name))),
      header(AddRow(sheet).Padding(BarPadding())),
      backButton(AddBackButton(header)),
      title(AddLabel(header, titleKey, TextRole::Title).Named("Title").Flex()) {}

Insets BarPadding() {
    const float spacing = Theme::Current().spacing;
    return {spacing, spacing, spacing, 0};
}

Widget<Button> AddBackButton(SceneObject& parent) {
    return AddIconButton(parent, "arrow_back", ButtonStyle::Raised).Named("Back").AlsoOnEscape();
}

ListView LayOutList(SceneObject& page, const CellLayout& cells, const EmptyMessage& empty,
                    ConnectionObjects* connection) {
    const auto addOffline = [](SceneObject& box) {
        return AddEmptyState(box, "cloud_off", "menu.offline", "menu.offline_hint");
    };
    const auto scroll = AddScrollView(page).Named("List").Fill();
    const auto emptyState = AddBox(page, "Empty").Fill().Hidden();
    const auto message = AddEmptyState(emptyState, empty.icon, empty.titleKey, empty.hintKey);
    ListView view{&AddRecyclingList(*scroll, cells.metrics), cells.build, &emptyState.Object()};
    if (connection) {
        // Only the message is tied to the connection, not the box around it. The box stands for
        // the empty list, and inside it either the message or the offline hint shows.
        ShowOnlyOnline(message, *connection);
        connection->hiddenOnline.push_back(&addOffline(emptyState).Object());
        // A separate box, because a server can fail to answer while the account is online, when
        // the hint in the empty box is hidden.
        const auto unreachable = AddBox(page, "Unreachable").Fill().Hidden();
        addOffline(unreachable);
        view.unreachableState = &unreachable.Object();
    }
    return view;
}

void ShowOnlyOnline(SceneObject& widget, ConnectionObjects& connection) {
    widget.SetActive(false);
    connection.hiddenOffline.push_back(&widget);
}
