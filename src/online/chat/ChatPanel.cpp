/*
 * Takes lines from the player and the room through `AddChatMessage`, which holds a message, drops
 * it, settles a pending echo with it or appends a row. An own line is first added as a template
 * under a new id, and the send event carries that id, so the room's echo or refusal can find the
 * row. One queue waits for `ApplyTier`, another for the end of a drag, and `AddAll` feeds both
 * back through the same method. Scrolling to the end is only flagged; `LateUpdate` does it.
 */
#include "online/chat/ChatPanel.h"

#include "backend/feedback/ErrorToast.h"
#include "backend/feedback/PiiFeedbackMap.h"
#include "core/Guid.h"
#include "core/HiddenCharacters.h"
#include "core/Unicode.h"
#include "online/protocol/CannedChatCatalog.h"
#include "online/protocol/PiiPatterns.h"
#include "online/protocol/RoomContent.h"

namespace {

constexpr size_t MaxChatHistorySize = 100;
constexpr int MaxMessageLength = ChatMessage::MaxLength;
constexpr float BottomTolerance = 0.05f;

ErrorCode ToErrorCode(ChatFailureReason reason) {
    switch (reason) {
        case ChatFailureReason::RateLimited: return ErrorCode::TooManyRequests;
        case ChatFailureReason::InvalidCanned: return ErrorCode::ChatRejected;
        case ChatFailureReason::ServiceUnavailable:
        case ChatFailureReason::DeliveryFailed: return ErrorCode::ServerError;
    }
    return ErrorCode::Unknown;
}

/// Five hundred letters of some scripts are more bytes than a datagram holds.
bool IsTooLong(const std::string& text) {
    using namespace VelmoraShared::Network;
    // The length counts UTF-16 units, so one "👋" counts as two. The trial encoding includes an id,
    // because the id takes up room in the datagram too.
    return Unicode::Utf16Length(text) > MaxMessageLength ||
           !RoomCodec::TryEncode(ToServer::ChatMessage{NewGuid(), text});
}

}  // namespace

ChatPanel::ChatPanel(const ChatView& view, Context context) : view(view), context(std::move(context)) {
    view.chatInput->submitted.Subscribe(*this, [this](const std::string& text) { SendChatMessage(text); });
    // `this->view` is the member; the bare name would mean the constructor's parameter.
    view.send->clicked.Subscribe(*this, [this] { SendChatMessage(this->view.chatInput->Text()); });
    view.scrollRect->dragEnded.Subscribe(*this, [this] { AddAll(deferredMessages); });
    view.cannedChatButton->clicked.Subscribe(*this, [this] {
        // Before a tier is known the picker offers what the strictest tier may send.
        cannedChatPanel.IsOpen() ? cannedChatPanel.Close()
                                 : cannedChatPanel.Open(currentTier.value_or(ChatTier::Canned));
        scrollsToBottom = true;
    });
    cannedChatPanel.OnCannedPresetSelected.Subscribe(
        [this](const std::string& payload) { SendCannedChat.Raise(AddPendingEcho(payload), payload); });
}

void ChatPanel::OnEnable() {
    unreadCount = 0;
    view.chatNotif->SetActive(false);
    scrollsToBottom = true;
    // A drag may have been cut short by closing the chat, so what it held back is added here as
    // well.
    AddAll(deferredMessages);
}

void ChatPanel::LateUpdate() {
    // Beside the open picker the list has no room for the empty state's picture and words.
    view.emptyState->SetActive(chatHistory.empty() && !cannedChatPanel.IsOpen());
    if (!std::exchange(scrollsToBottom, false)) return;
    // Rows added in this frame may not be measured yet; without a layout now, the end would be
    // that of the old content.
    view.scrollRect->Rect().LayOutNow();
    view.scrollRect->SetNormalizedPosition(1);
}

void ChatPanel::ApplyTier(ChatTier tier) {
    currentTier = tier;
    for (SceneObject* control : {&view.chatInput->Object(), &view.send->Object()})
        control->SetActive(tier != ChatTier::Canned);
    if (tier == ChatTier::Canned) cannedChatPanel.Open(tier);
    // The tier must be set first, or `AddChatMessage` would put these messages straight back into
    // the queue. Those that the tier may not see are dropped on the way.
    AddAll(messagesAwaitingTier);
}

void ChatPanel::SendChatMessage(const std::string& typed) {
    const std::string text = Unicode::Trim(typed);
    if (currentTier == ChatTier::Canned || Unicode::IsBlankAsShown(text)) return;
    if (IsTooLong(text)) return ErrorToast::Show(ErrorCode::ChatRejected);
    if (const PiiCheckResult found = PiiPatterns::CheckAsRead(text); found.IsFlagged) {
        return ErrorToast::Show(PiiFeedbackMap::ToErrorCode(found.Category));
    }
    // Cleared only after all checks have passed, so a refused text stays in the field for the
    // player to edit.
    view.chatInput->SetText("");
    SendChat.Raise(AddPendingEcho(text), text);
}

std::string ChatPanel::AddPendingEcho(const std::string& text) {
    const ChatMessage echo{.MessageId = NewGuid(), .PlayerId = context.playfabId, .Message = text, .IsTemplate = true};
    AddChatMessage(echo, false, true);
    return echo.MessageId;
}

void ChatPanel::AddChatMessage(const ChatMessage& message, bool isBlocked, bool forceScrollToBottom) {
    const auto hold = [&](Waiting& waiting) {
        // When a hundred messages wait, the next one pushes out the oldest, as it would in the
        // history itself.
        if (waiting.size() == MaxChatHistorySize) waiting.pop_front();
        waiting.emplace_back(message, isBlocked);
    };
    if (!currentTier) {
        hold(messagesAwaitingTier);
        return CountUnread(message);
    }
    if (!ChatVisibility::IsVisibleTo(*currentTier, message.Message)) return;
    // The player's own new line is forced, so it appears even during a drag; others wait, lest the
    // list move under the finger.
    if (IsActiveAndEnabled() && view.scrollRect->IsDragging() && !forceScrollToBottom) return hold(deferredMessages);
    // A template is itself the pending line, so it is not matched against pending ones. Any other
    // message gets a new row only if it settles none.
    if (message.IsTemplate || !ConfirmPendingEcho(message, isBlocked)) Append(message, isBlocked, forceScrollToBottom);
}

void ChatPanel::AddAll(Waiting& waiting) {
    // The queue is emptied before the loop, since `AddChatMessage` may hold a message in the same
    // queue again.
    for (const auto& [message, isBlocked] : std::exchange(waiting, {})) AddChatMessage(message, isBlocked);
}

bool ChatPanel::ConfirmPendingEcho(const ChatMessage& echo, bool isBlocked) {
    ChatMessageItem* row = FindRow([&](const ChatMessage& pending) {
        // An echo without an id is matched by its text. Of two equal pending lines the older is
        // settled first, because `FindRow` searches from the oldest.
        const bool isSame =
            echo.MessageId.empty() ? pending.Message == echo.Message : pending.MessageId == echo.MessageId;
        return pending.IsTemplate && pending.PlayerId == echo.PlayerId && isSame;
    });
    if (!row) return false;
    // The echo is not a template, so this also ends the pending state and the row turns opaque.
    row->line.message = echo;
    row->line.isBlocked = isBlocked;
    Refresh(*row);
    return true;
}

void ChatPanel::Append(const ChatMessage& message, bool isBlocked, bool forceScrollToBottom) {
    const ScrollView& list = *view.scrollRect;
    // Measured before the new row lengthens the list. At position 0.96 the list follows the new
    // message, at 0.90 it stays put. `|=` keeps a request made earlier in the frame.
    scrollsToBottom |= forceScrollToBottom || list.MaxOffset() <= 0 || list.NormalizedPosition() >= 1 - BottomTolerance;
    const bool isOwn = message.PlayerId == context.playfabId;
    // Looked up before the new row joins the history; the sender's name shows only on the first of
    // consecutive lines.
    const bool continues = !chatHistory.empty() && chatHistory.back()->line.message.PlayerId == message.PlayerId;

    ChatMessageItem& row = *chatHistory.emplace_back(&TakeRow());
    // The flags not listed fall back to false, so a recycled row forgets an earlier failure,
    // translation or report.
    row.line = {message, isOwn, !isOwn && !continues, isBlocked};
    Refresh(row);
    CountUnread(message);
}

/// A full history gives up its oldest row, and what the player is reading stays where it is.
ChatMessageItem& ChatPanel::TakeRow() {
    ScrollView& list = *view.scrollRect;
    if (chatHistory.size() == MaxChatHistorySize) {
        ChatMessageItem& oldest = *chatHistory.front();
        chatHistory.pop_front();
        const auto top = [](const ChatMessageItem& row) {
            const RectTransform& rect = AsWidget(row.Object()).Rect();
            return rect.Corner().y + rect.Size().y;
        };
        // Removing the oldest row moves the rest up by the distance between the two top edges, gap
        // included. If they are 108 apart, an offset of 500 becomes 392 and the same lines stay in
        // view.
        list.SetOffset(list.Offset() - std::max(top(oldest) - top(*chatHistory.front()), 0.0f));
        // A report still in progress refers to this row and would otherwise mark the next message
        // that the row shows.
        oldest.StopAllRoutines();
        oldest.Object().SetSiblingIndex(MaxChatHistorySize);
        return oldest;
    }
    ChatMessageItem& row = AddChatRow(list.Content());
    // Subscribed once, when the row is made. The handlers read `row.line` at the click, so they
    // stay right after the row is reused.
    row.view.translateButton->clicked.Subscribe([this, &row] { TranslateMessage(row); });
    row.view.muteButton->clicked.Subscribe([this, &row] { ToggleMute(row.line.message.PlayerId); });
    row.view.reportButton->clicked.Subscribe([this, &row] { std::ignore = row.StartRoutine(Report(row)); });
    return row;
}

void ChatPanel::CountUnread(const ChatMessage& message) {
    if (Object().IsActive() || message.PlayerId == context.playfabId) return;
    view.chatNotif->SetActive(true);
    view.chatAmountText->SetText(std::to_string(++unreadCount));
}

void ChatPanel::MarkChatMessageFailed(const std::string& messageId, ChatFailureReason reason) {
    // The toast appears even when the row has already left the history.
    ErrorToast::Show(ToErrorCode(reason));
    ChatMessageItem* row =
        FindRow([&](const ChatMessage& held) { return held.IsTemplate && held.MessageId == messageId; });
    if (!row) return;
    // No longer a template, the line can't be settled by a later echo; `hasFailed` keeps it faint.
    row->line.message.IsTemplate = false;
    row->line.hasFailed = true;
    Refresh(*row);
}

ChatMessageItem* ChatPanel::FindRow(const std::function<bool(const ChatMessage&)>& matches) const {
    const auto found =
        std::ranges::find_if(chatHistory, [&](const ChatMessageItem* row) { return matches(row->line.message); });
    return found == chatHistory.end() ? nullptr : *found;
}
