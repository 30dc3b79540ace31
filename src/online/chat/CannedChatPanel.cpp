/*
 * Builds one button for each catalog entry at construction, in the emoji or the phrase grid, and
 * on opening only switches buttons on or off by tier. A tap raises the chosen payload, then closes
 * the panel.
 */
#include "online/chat/CannedChatPanel.h"

#include "online/protocol/CannedChatCatalog.h"

CannedChatPanel::CannedChatPanel(const CannedChatView& view) : view(view) {
    for (const auto& entry : CannedChatCatalog::Entries()) {
        const bool isEmoji = CannedChatCatalog::IsEmoji(entry.KeyOrEmoji);
        Button& button = AddCannedItem(isEmoji ? *view.emojiGrid : *view.phraseGrid, isEmoji);
        isEmoji ? button.label->SetText(entry.KeyOrEmoji) : button.label->SetKey(entry.KeyOrEmoji);
        button.clicked.Subscribe([this, payload = std::string(entry.KeyOrEmoji)] {
            OnCannedPresetSelected.Raise(payload);
            Close();
        });
        spawnedItems.emplace_back(button, entry.RequiredTier);
    }
}

void CannedChatPanel::Open(ChatTier playerTier) {
    for (const auto& [button, requiredTier] : spawnedItems) {
        // Only `Canned` is held to the entry's required tier; for the other tiers every button
        // shows.
        button->Object().SetActive(playerTier != ChatTier::Canned || requiredTier <= playerTier);
    }
    view.rootPanel->SetActive(true);
}
