/*
 * Builds the conflict dialog's widgets and returns pointers to those that its owner fills,
 * animates or listens to. Both versions of the data get a card of the same make, side by side in
 * one row.
 */
#include "backend/sync/SyncConflictLayout.h"

#include "backend/feedback/FeedbackService.h"
#include "engine/ui/Widgets.h"

namespace {

Label* AddFact(SceneObject& card, std::string_view key, TextRole role, std::string name) {
    // A fixed caption above a value; the value's label starts empty and is returned for the caller
    // to fill.
    const auto fact = AddColumn(card, 4);
    AddLabel(fact, key, TextRole::Caption).Muted().Centered();
    return AddLabel(fact, {}, role).Named(std::move(name)).Centered();
}

SyncConflictView::Version AddVersion(SceneObject& row, const std::string& name, std::string_view icon,
                                     std::string_view titleKey) {
    const auto card = AddCard(row).Flex().Column(24).Padding(32);
    const auto title = AddRow(card, 12).Justified(Align::Center);
    AddIcon(title, icon).Tinted(Theme::Current().accent);
    AddLabel(title, titleKey, TextRole::Heading);
    SyncConflictView::Version version;
    // The object names derive from `name`: "Local" gives "LocalRegrabs", "LocalSaveTime" and
    // "KeepLocal".
    version.regrabCount = AddFact(card, "sync_conflict.regrabs", TextRole::Title, name + "Regrabs");
    version.saveTime = AddFact(card, "sync_conflict.last_saved", TextRole::Body, name + "SaveTime");
    version.keep = AddButton(card, "sync_conflict.keep", ButtonStyle::Primary).Named("Keep" + name);
    return version;
}

}  // namespace

SyncConflictView BuildSyncConflictLayout(SceneObject& owner) {
    const auto dialog = AddDialog(owner, "sync_conflict.title", 1160, Velmora::UI::Feedback::ConfirmationSortOrder + 1);
    // The player has to pick one of the two versions, so the dialog offers no way to wave it off.
    dialog->isDismissible = false;
    AddLabel(dialog->Body(), "sync_conflict.message").Muted().Wrapped();
    const auto row = AddRow(dialog->Body(), 32, Align::Stretch);
    // The values follow the order of the view's fields. A braced list is evaluated from left to
    // right, so the local card is added to the row before the cloud card.
    return {dialog.Object().Get<CanvasGroup>(), &dialog->Body(),
            AddVersion(row, "Local", "computer", "sync_conflict.local"),
            AddVersion(row, "Cloud", "cloud", "sync_conflict.cloud")};
}
