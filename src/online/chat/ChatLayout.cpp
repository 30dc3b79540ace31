/*
 * Builds the widget trees of the chat and of the date of birth dialog, and returns references to
 * the parts that the controllers drive. `LayOutChat` makes the panel with its list, picker, input
 * row and unread badge, while `AddChatRow` and `AddCannedItem` add single rows and picker buttons
 * to containers made there. Apart from closing the picker and cancelling the dialog, no behaviour
 * is wired here: callers subscribe to the returned widgets.
 */
#include "online/chat/ChatLayout.h"

#include "engine/ui/BackHandler.h"
#include "online/RoomLayout.h"

namespace {

constexpr float PanelWidth = 900;
constexpr float MinBubbleWidth = 140;
constexpr float MinBubbleHeight = 60;
/// Leaves the row room for its three buttons.
constexpr float MaxBubbleWidth = 570;
// Both the side of a row's action buttons and the height of the picker's cells.
constexpr float ActionSize = 80;

CannedChatView AddCannedPicker(SceneObject& body) {
    const Theme& theme = Theme::Current();
    const auto picker =
        AddImage(body, theme.backdrop, theme.controlRadius).Named("CannedChat").Column(10).Padding(14).Hidden();
    // Drawn after the chat's own close button, so that Escape puts the picker away before it closes the chat.
    picker.Object().Add<BackHandler>().pressed.Subscribe([&picker = picker.Object()] { picker.SetActive(false); });
    // The order is that of `CannedChatView`: root, emoji, phrases. All three have the same type,
    // so a swap would still compile.
    return {picker.Object(), AddGrid(picker, {.minCellWidth = 120, .cellHeight = ActionSize, .spacing = 10}).Object(),
            AddGrid(picker, {.minCellWidth = 340, .cellHeight = ActionSize, .spacing = 10}).Object()};
}

Widget<Button> AddAction(SceneObject& row, std::string_view icon, std::string name) {
    const auto button = AddIconButton(row, icon, ButtonStyle::Plain, ActionSize).Named(std::move(name));
    button->icon->color = Theme::Current().mutedText;
    button->icon->font.size = 34;
    return button;
}

}  // namespace

ChatView LayOutChat(SceneObject& owner, Button& chatButton) {
    const SidePanelView panel = AddSidePanel(owner, "chat.title", PanelWidth);
    ChatView view{panel.screen};
    const auto area = AddBox(*panel.body).Flex();
    view.emptyState = AddEmptyState(area, "forum", "chat.empty").Object();
    view.scrollRect = AddScrollView(area).Named("ChatList").Fill();
    AsWidget(view.scrollRect->Content()).Column(8);
    view.canned = AddCannedPicker(*panel.body);

    const auto row = AddRow(*panel.body, 14);
    view.cannedChatButton = AddIconButton(row, "insert_emoticon").Named("QuickChat");
    view.chatInput = AddTextField(row, "chat.placeholder").Named("ChatInput").Flex();
    view.chatInput->keepsEditingOnSubmit = true;
    view.send = AddIconButton(row, "send", ButtonStyle::Primary).Named("Send");

    // The badge goes on the caller's button and not into the panel, because it has to be seen
    // while the panel's screen is inactive.
    const Chip badge = AddBadge(chatButton.Object());
    view.chatNotif = badge.pill.Object();
    view.chatAmountText = badge.label.Named("Unread");
    return view;
}

ChatMessageItem& AddChatRow(SceneObject& list) {
    const Theme& theme = Theme::Current();
    const auto column = AddColumn(list, 2).Named("ChatRow");
    const auto name = AddLabel(column, {}, TextRole::Caption).Named("Sender").Muted().Ellipsized();
    const auto row = AddRow(column, 0);
    const auto bubble = AddImage(row, theme.inset, theme.controlRadius).Column().Padding({24, 14});
    // A one-letter message still gets a bubble of 140 by 60; a long one stops at 570 wide and its
    // label wraps.
    bubble.MinSize(MinBubbleWidth, MinBubbleHeight).MaxSize(MaxBubbleWidth);
    const auto text = AddLabel(bubble).Named("ChatText").Wrapped();
    // The values follow the order of `ChatMessageItem::View`. The last four are colours of one
    // type: other's bubble, own bubble (a quarter of the way from surface to accent), mute icon
    // when not muted, and mute icon when muted.
    return column.Object().Add<ChatMessageItem>(ChatMessageItem::View{
        name, row.Object().Get<StackLayout>(), bubble, text, AddAction(row, "translate", "Translate"),
        AddAction(row, "volume_off", "Mute"), AddAction(row, "flag", "Report"), theme.inset,
        Math::Lerp(theme.surface, theme.accentLight, 0.25f), theme.mutedText, theme.danger});
}

Button& AddCannedItem(SceneObject& grid, bool isEmoji) {
    const auto button = AddButton(grid, {}, ButtonStyle::Raised).Padding({12, 0});
    button->label->font = Theme::Current().FontOf(isEmoji ? TextRole::Heading : TextRole::Body);
    button->face->elevation = 3;
    return *button;
}

DobView LayOutDobPrompt(SceneObject& owner) {
    const auto dialog = AddDialog(owner, "dob.title");
    AddLabel(dialog->Body(), "dob.hint").Muted().Wrapped();
    const auto lists = AddRow(dialog->Body());
    const auto month = AddDropdown(lists).Named("BirthMonth").Flex();
    const auto year = AddDropdown(lists).Named("BirthYear").Flex();
    const auto buttons = AddRow(dialog->Body());
    // Closing is enough to decline, since `NeutralDobPrompt` listens for `closed` and then answers
    // with nothing.
    AddButton(buttons, "common.cancel").Flex().OnClick([dialog] { dialog->Close(); });
    return {dialog, month, year, AddButton(buttons, "common.ok", ButtonStyle::Primary).Named("SubmitBirthDate").Flex()};
}
