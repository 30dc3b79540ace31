#include "server/rooms/RoomChat.h"

#include "core/HiddenCharacters.h"
#include "core/Log.h"
#include "core/Unicode.h"
#include "online/protocol/CannedChatCatalog.h"

using namespace VelmoraShared::Network;

namespace {

constexpr size_t LongestMessageId = 64;
/// As many as a chat panel keeps.
constexpr size_t TranscriptLength = 100;
/// Of the short code that a player's settings give a line, such as "de".
constexpr size_t LanguageCodeLength = 2;

/// Whether the line's echo fits into a datagram in whichever language it is given: the room's, or the sender's.
bool FitsIntoEcho(ChatMessage message, const std::string& roomLanguage) {
    message.Language = std::string(std::max(roomLanguage.size(), LanguageCodeLength), ' ');
    return RoomCodec::TryEncode(ToClient::ChatMessage{message}).has_value();
}

auto FindLine(const LiveRoom& room, const std::string& messageId) {
    return std::ranges::find(room.transcript, messageId, &ChatMessage::MessageId);
}

}  // namespace

void RoomChat::Update() {
    checks.TakeSteps();
    translations.TakeSteps();
}

void RoomChat::Say(RoomMember& sender, Kind kind, const std::string& messageId, const std::string& text, double now) {
    if (messageId.size() > LongestMessageId) return;
    const Line line{
        sender.id,
        sender.room,
        sender.room->players,
        {.MessageId = messageId, .PlayerId = sender.guest.accountId, .Message = text, .Username = sender.guest.name}};
    using enum ChatFailureReason;
    if (!sender.chatLines.TryTake(now)) return Failure(line, RateLimited)();
    if (kind == Kind::Canned && !CannedChatCatalog::IsApprovedCannedMessage(text))
        return Failure(line, InvalidCanned)();
    // What could never be relayed is refused before it takes the checks' time, which all rooms share.
    if (Unicode::IsBlankAsShown(text) || Unicode::Utf16Length(text) > ChatMessage::MaxLength ||
        !Unicode::ReadsWithin(text, ChatMessage::MaxLength) || !FitsIntoEcho(line.message, line.room->facts->language))
        return Failure(line, DeliveryFailed)();
    if (!checks.Add([this, line] { return Check(line); }, line.room->facts->id)) Failure(line, ServiceUnavailable)();
}

/// Off the rooms' thread. Tiers are looked up for each line, since a player's age may become known in the room.
Errands::Step RoomChat::Check(Line line) try {
    ChatMessage& message = line.message;
    const IChatAuthority::Standing sender = authority.StandingOf(message.PlayerId);
    if (sender.isBanned) return Failure(line, ChatFailureReason::DeliveryFailed);
    message.Language = sender.language.empty() ? line.room->facts->language : sender.language;

    if (!CannedChatCatalog::IsApprovedCannedMessage(message.Message)) {
        if (sender.tier.value_or(ChatTier::Canned) == ChatTier::Canned)
            return Failure(line, ChatFailureReason::InvalidCanned);
        if (!authority.IsAcceptable(message.Message)) return [this, line] { Block(line); };
        // A client that does not know its tier yet holds the line back until it does.
        std::erase_if(line.audience,
                      [&](const auto& player) { return authority.StandingOf(player.second).tier == ChatTier::Canned; });
    }
    return [this, line] { Relay(line); };
} catch (const std::exception& error) {
    Log::Error("A chat line could not be checked: {}", error.what());
    return Failure(line, ChatFailureReason::ServiceUnavailable);
}

Errands::Step RoomChat::Failure(const Line& line, ChatFailureReason reason) {
    return [this, sender = line.sender, failed = ToClient::ChatDeliveryFailed{line.message.MessageId, reason}] {
        SendTo(link, sender, failed);
    };
}

void RoomChat::Block(const Line& line) {
    if (!SendTo(link, line.sender, ToClient::ChatBlockedMessage{line.message}))
        Failure(line, ChatFailureReason::DeliveryFailed)();
}

/// An id that is taken would confirm or translate another line than this one.
void RoomChat::Relay(const Line& line) {
    LiveRoom& room = *line.room;
    const std::optional<Message> content = RoomCodec::TryEncode(ToClient::ChatMessage{line.message});
    if (!content || FindLine(room, line.message.MessageId) != room.transcript.end()) {
        return Failure(line, ChatFailureReason::DeliveryFailed)();
    }
    for (const auto& [id, accountId] : line.audience) link.Send(id, DatagramKind::Reliable, *content);
    if (room.transcript.size() == TranscriptLength) room.transcript.pop_front();
    room.transcript.push_back(line.message);
}

void RoomChat::Translate(RoomMember& asker, const ToServer::ChatTranslateMessage& request, double now) {
    const auto answer = [this, peer = asker.id, messageId = request.messageId](const std::optional<std::string>& text) {
        if (text && SendTo(link, peer, ToClient::ChatTranslateMessage{messageId, *text})) return;
        SendTo(link, peer, ToClient::ChatTranslationFailed{messageId});
    };
    const auto said = FindLine(*asker.room, request.messageId);
    if (said == asker.room->transcript.end() || !asker.translations.TryTake(now)) return answer(std::nullopt);

    const auto errand = [this, answer, message = *said, language = request.language]() -> Errands::Step {
        return std::bind_front(answer, translator.Translate(message.Message, message.Language, language));
    };
    if (!translations.Add(errand)) answer(std::nullopt);
}
