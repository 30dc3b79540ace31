#pragma once

#include "online/chat/ChatLayout.h"
#include "online/protocol/ChatAccess.h"

/// Offers the emoji and phrases that a player's tier allows, and closes when one is chosen.
class CannedChatPanel {
public:
    explicit CannedChatPanel(const CannedChatView& view);

    /// With what travels: the emoji, or the phrase's key.
    Event<const std::string&> OnCannedPresetSelected;

    bool IsOpen() const { return view.rootPanel->IsActive(); }
    void Open(ChatTier playerTier);
    void Close() const { view.rootPanel->SetActive(false); }

private:
    CannedChatView view;
    std::vector<std::pair<Ref<Button>, ChatTier>> spawnedItems;  ///< With the tier that each requires.
};
