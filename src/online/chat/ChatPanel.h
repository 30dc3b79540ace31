#pragma once

#include <deque>

#include "online/chat/CannedChatPanel.h"

/// The room's chat. It shows the player's own line at once, faintly, until the room echoes or refuses it; it
/// translates, mutes and reports, and counts what comes while it is closed. It never touches the network: it raises
/// events and is told the answers. Nothing shows until the age gate has applied a tier.
class ChatPanel final : public Component {
public:
    /// What the panel needs to know of the player, and of the backend.
    struct Context {
        std::string playfabId;
        std::function<std::string()> languageKey;
        std::function<Task<bool>(const ChatMessage&)> submitReport;
    };

    /// Add it to the view's screen.
    ChatPanel(const ChatView& view, Context context);

    using Text = const std::string&;
    Event<Text, Text> SendChat;             ///< The message's id and its text.
    Event<Text, Text> SendCannedChat;       ///< The id and the payload.
    Event<Text, Text, Text> TranslateChat;  ///< The id, the language wanted and the text.

    void ApplyTier(ChatTier tier);
    void SendChatMessage(const std::string& text);

    void AddChatMessage(const ChatMessage& message, bool isBlocked, bool forceScrollToBottom = false);
    void MarkChatMessageFailed(const std::string& messageId, ChatFailureReason reason);
    void TranslateChatMessage(const std::string& messageId, const std::string& translated);
    void MarkTranslationFailed(const std::string& messageId);

private:
    using Waiting = std::deque<std::pair<ChatMessage, bool>>;  ///< With whether each was blocked.

    void OnEnable() override;
    void LateUpdate() override;

    std::string AddPendingEcho(const std::string& text);
    bool ConfirmPendingEcho(const ChatMessage& message, bool isBlocked);
    void Append(const ChatMessage& message, bool isBlocked, bool forceScrollToBottom);
    ChatMessageItem& TakeRow();
    void AddAll(Waiting& waiting);
    void CountUnread(const ChatMessage& message);
    ChatMessageItem* FindRow(const std::function<bool(const ChatMessage&)>& matches) const;
    void Refresh(const ChatMessageItem& row) const;

    void TranslateMessage(ChatMessageItem& row);
    void ToggleMute(const std::string& playerId);
    Routine Report(ChatMessageItem& row);

    ChatView view;
    Context context;
    CannedChatPanel cannedChatPanel{view.canned};
    std::deque<ChatMessageItem*> chatHistory;  ///< Oldest first, as the list shows them.
    Waiting messagesAwaitingTier;
    Waiting deferredMessages;  ///< Those that came while the player dragged the list.
    std::optional<ChatTier> currentTier;
    int unreadCount = 0;
    bool scrollsToBottom = false;
};
