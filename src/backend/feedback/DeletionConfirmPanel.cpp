/*
 * One shared dialog asks before a deletion and runs the caller's action on confirmation. Show
 * stores the action, sets the message and opens the dialog; the buttons then either close it or
 * run what is pending. At most one action is pending, and every closing drops it, so an old
 * question cannot act later.
 */
#include "backend/feedback/DeletionConfirmPanel.h"

#include "backend/feedback/FeedbackService.h"
#include "engine/objects/World.h"
#include "engine/ui/Widgets.h"

namespace Velmora::UI::Feedback {

std::string_view DeletionCatalog::GetKey(DeletionKind kind) {
    switch (kind) {
        case DeletionKind::FavoriteMap: return "confirm_delete.favorite_map";
        case DeletionKind::EditorMap: return "confirm_delete.editor_map";
        case DeletionKind::SharedMap: return "confirm_delete.shared_map";
        // Leaves the switch for the return below it, which also gives a value outside the enum the
        // room's message.
        case DeletionKind::Room: break;
    }
    return "confirm_delete.room";
}

DeletionConfirmPanel& DeletionConfirmPanel::Instance() {
    return InstanceOf<DeletionConfirmPanel>("DeletionConfirmPanel");
}

void DeletionConfirmPanel::Show(DeletionKind kind, Action onConfirm, std::optional<std::string> itemName) {
    Show(DeletionCatalog::GetKey(kind), std::move(onConfirm), std::move(itemName));
}

void DeletionConfirmPanel::Show(std::string_view messageKey, Action onConfirm, std::optional<std::string> itemName) {
    DeletionConfirmPanel& panel = Instance();
    // Overwrites the action of a question that is still showing, which is then never run.
    panel.pendingConfirm = std::move(onConfirm);
    // Without a name the argument list is empty, so the message should have a placeholder only
    // where callers pass one.
    panel.messageText->SetKey(messageKey, itemName ? std::vector{*itemName} : std::vector<std::string>{});
    panel.dialog->Open();
}

void DeletionConfirmPanel::Awake() {
    const Theme& theme = Theme::Current();
    dialog = AddDialog(Object(), {}, 860, ConfirmationSortOrder);
    ScaleByArea(*dialog->Object().Get<Canvas>());
    SceneObject& body = dialog->Body();
    const auto disc = AddImage(body, theme.danger.WithAlpha(0.12f), UiImage::FullyRound).Size(128);
    AddIcon(disc, "delete_outline", 72).Tinted(theme.danger);
    messageText = AddLabel(body, {}, TextRole::Heading).Named("Message").Centered().Wrapped();

    const auto buttons = AddRow(body);
    AddButton(buttons, "confirm_delete.cancel").Flex().OnClick([this] { dialog->Close(); });
    AddButton(buttons, "confirm_delete.confirm", ButtonStyle::Danger).Flex().OnClick([this] { OnConfirmClicked(); });

    // Covers every way of closing, and also frees whatever the action captured.
    dialog->closed.Subscribe([this] { pendingConfirm = nullptr; });
    // The question may concern objects of the scene that is gone, so a newly loaded scene closes
    // it.
    World::Current().sceneLoaded.Subscribe(*this, [this](SceneId) { dialog->Close(); });
}

void DeletionConfirmPanel::OnConfirmClicked() {
    // The action is taken out before Close, whose closed event would otherwise empty it. It runs
    // last, so it may call Show for another question without this closing wiping that one. A
    // second click finds nothing pending and only closes.
    const Action action = std::exchange(pendingConfirm, nullptr);
    dialog->Close();
    if (action) action();
}

}  // namespace Velmora::UI::Feedback
