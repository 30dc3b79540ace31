/*
 * Turns a row's `line` into what its widgets show. `Refresh` sets text, colours, alignment and
 * button states anew on each call, because a reused row still carries the looks of its previous
 * message. Whoever changes `line` has to call it afterwards.
 */
#include "online/chat/ChatMessageItem.h"

#include "core/Unicode.h"
#include "online/protocol/CannedChatCatalog.h"

namespace {

constexpr Color BlockedColor{1, 0, 0, 0.5f};
constexpr float UndeliveredOpacity = 0.5f;

// Canned entries are not offered for translation: a phrase key already reads in the player's
// language, and an emoji needs none.
bool CanTranslate(const ChatMessage& message, const std::string& playerLanguage) {
    return message.Language != playerLanguage && !CannedChatCatalog::IsApprovedCannedMessage(message.Message);
}

/// A canned phrase travels as its key, and reads in the receiver's language.
void ShowText(Label& label, const ChatMessageItem::Line& line) {
    const std::string& text = line.message.Message;
    if (line.showsTranslation) return label.SetText(line.message.TranslatedMessage);
    CannedChatCatalog::IsTranslationKey(text) ? label.SetKey(text) : label.SetText(text);
}

}  // namespace

void ChatMessageItem::Refresh(bool isMuted, const std::string& playerLanguage) const {
    const ChatMessage& message = line.message;
    // A muted sender's row stays in the list without its text, so that its mute button can still
    // undo the mute.
    isMuted ? view.messageText->SetText("") : ShowText(*view.messageText, line);
    view.messageText->alpha = message.IsTemplate || line.hasFailed ? UndeliveredOpacity : 1;
    // Blocked and failed come before ownership, so a refused own line turns red though it stays on
    // its own side.
    view.backgroundImage->color = line.isBlocked || line.hasFailed ? BlockedColor
                                  : line.isOwn                     ? view.ownColor
                                                                   : view.otherColor;
    view.layoutGroup->along = line.isOwn ? Align::End : Align::Start;

    view.senderNameText->Object().SetActive(line.showsName);
    view.senderNameText->SetText(Unicode::IsBlank(message.Username) ? message.PlayerId : message.Username);
    view.translateButton->Object().SetActive(!line.isOwn && !isMuted && CanTranslate(message, playerLanguage));
    view.muteButton->Object().SetActive(!line.isOwn);
    view.muteButton->icon->color = isMuted ? view.mutedColor : view.muteColor;
    view.reportButton->Object().SetActive(!line.isOwn);
    view.reportButton->SetInteractable(!line.isReported);
}
