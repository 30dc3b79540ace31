/*
 * Carries out what a row's buttons ask for: translating, muting and reporting. Each action changes
 * the row's `line` and redraws it through `Refresh`, which adds the stored mute state and the
 * current language. Translations are requested by event and come back by message id, whereas a
 * report is awaited in a routine on the row.
 */
#include "core/Unicode.h"
#include "online/chat/ChatPanel.h"
#include "platform/Preferences.h"

namespace {

constexpr const char* MutePreferencePrefix = "chat-muted:";
constexpr const char* TranslationPendingText = "...";

bool IsMuted(const std::string& playerId) {
    return Preferences::Current().GetInt(MutePreferencePrefix + playerId) == 1;
}

}  // namespace

void ChatPanel::Refresh(const ChatMessageItem& row) const {
    row.Refresh(!row.line.isOwn && IsMuted(row.line.message.PlayerId), context.languageKey());
}

/// The first tap asks; later ones switch between the translation and what was written.
void ChatPanel::TranslateMessage(ChatMessageItem& row) {
    ChatMessage& message = row.line.message;
    const bool asks = message.TranslatedMessage.empty();
    // The dots are shown as text and also mark a request under way: as the field is no longer
    // empty, a second tap only switches the view and asks for nothing.
    if (asks) message.TranslatedMessage = TranslationPendingText;
    row.line.showsTranslation = asks || !row.line.showsTranslation;
    Refresh(row);
    if (asks) TranslateChat.Raise(message.MessageId, context.languageKey(), message.Message);
}

void ChatPanel::TranslateChatMessage(const std::string& messageId, const std::string& translated) {
    ChatMessageItem* row = FindRow([&](const ChatMessage& held) { return held.MessageId == messageId; });
    if (!row) return;
    row->line.message.TranslatedMessage = translated;
    // An empty translation brings back the original text and leaves the field empty, so the next
    // tap asks again.
    row->line.showsTranslation = !translated.empty();
    Refresh(*row);
}

void ChatPanel::MarkTranslationFailed(const std::string& messageId) {
    const ChatMessageItem* row = FindRow([&](const ChatMessage& held) { return held.MessageId == messageId; });
    // A translation that has already arrived is kept; only the waiting dots are taken back.
    if (row && row->line.message.TranslatedMessage == TranslationPendingText) TranslateChatMessage(messageId, "");
}

/// It lasts on this device, across rooms and restarts.
void ChatPanel::ToggleMute(const std::string& playerId) {
    // Without an id, all such senders would share one preference.
    if (Unicode::IsBlank(playerId)) return;
    Preferences::Current().SetInt(MutePreferencePrefix + playerId, IsMuted(playerId) ? 0 : 1);
    Preferences::Current().Save();
    for (ChatMessageItem* row : chatHistory) {
        if (row->line.message.PlayerId != playerId) continue;
        // After unmuting, the row starts again with what was written.
        row->line.showsTranslation = false;
        Refresh(*row);
    }
}

/// It runs on the row, and stops when that is given another message.
Routine ChatPanel::Report(ChatMessageItem& row) {
    // Set before the wait, so the button is disabled meanwhile; a result of false enables it
    // again.
    row.line.isReported = true;
    Refresh(row);
    row.line.isReported = co_await context.submitReport(row.line.message);
    Refresh(row);
}
