/*
 * Translates between the room's messages and the game's objects. Dispatch reads the id of an
 * incoming message and then its content: players go into list as avatars, poses go to the avatar
 * they name, chat goes to the panel or waits in a queue until SetChatPanel brings one, and the map
 * and the order to leave go out as events. Outgoing messages pass through Send, except for poses,
 * which SendMovement writes itself. ClearAllPlayers resets what belongs to one room, so that the
 * next starts afresh.
 */
#include "online/RoomHub.h"

#include "backend/dto/AnswerLimits.h"
#include "cosmetics/model/CosmeticTransfer.h"
#include "online/chat/ChatPanel.h"
#include "online/protocol/RoomContent.h"

using namespace VelmoraShared::Network;

namespace {

constexpr size_t MaxPendingChatActions = 60;
constexpr float ShortestMovementRate = 0.01f;

/// With its texts held to our server's limits, since a room's server may break them as a backend may.
template <class T>
T ReadHeld(Message& content) {
    using VelmoraShared::Validation::HoldToLimits;
    T message = RoomCodec::Read<T>(content);
    // A message with a chat part that HoldToLimits accepts has that part held; otherwise the
    // message itself is, if there is an overload for it. A type with neither passes unchanged, so
    // a new message with texts needs an overload.
    if constexpr (requires { HoldToLimits(message.chat); }) {
        HoldToLimits(message.chat);
    } else if constexpr (requires { HoldToLimits(message); }) {
        HoldToLimits(message);
    }
    return message;
}

}  // namespace

RoomHub::RoomHub(LinkClient& client, CharacterBuilder& builder) : client(client), builder(builder) {
    client.messageReceived.Subscribe(*this, [this](Message& content) { Dispatch(content); });
    client.clientDisconnected.Subscribe(*this, [this](uint16_t id) { Despawn(id); });
}

template <class T>
bool RoomHub::Send(const T& message) {
    const std::optional<Message> content = RoomCodec::TryEncode(message);
    if (content) client.Send(RoomCodec::SendMode<T>, *content);
    return content.has_value();
}

void RoomHub::Join(const CharacterSelection& look) {
    // A look too elaborate for one datagram must not keep the player out.
    if (!Send(PlayerConnectionData{.CharacterSelection = PlayerDataDtoMapper::ToDto(look)}))
        Send(PlayerConnectionData());
}

void RoomHub::SendMovement(uint16_t ownId, const MovementUpdate& pose) {
    Message content;
    pose.WriteBody(RoomCodec::Write(content, ToServer::UpdateMovement{ownId}));
    client.Send(DatagramKind::Unreliable, content);
}

void RoomHub::Kick(uint16_t id) {
    Send(ToServer::KickPlayer{id});
}

void RoomHub::SetChatPanel(ChatPanel& panel) {
    chatPanel = panel;
    using Text = const std::string&;
    panel.SendChat.Subscribe(*this, [this](Text id, Text text) { Send(ToServer::ChatMessage{id, text}); });
    panel.SendCannedChat.Subscribe(*this,
                                   [this](Text id, Text payload) { Send(ToServer::CannedChatMessage{id, payload}); });
    panel.TranslateChat.Subscribe(*this, [this](Text id, Text language, Text text) {
        // Nothing was sent, so no answer will come to end the wait; the panel is told here.
        if (!Send(ToServer::ChatTranslateMessage{id, language, text})) chatPanel->MarkTranslationFailed(id);
    });
    // The queue is emptied before the replay, which runs in order of arrival.
    for (const auto& show : std::exchange(pendingChatUi, {})) show(panel);
}

template <class T>
void RoomHub::RelayToChat(Message& content, void (*show)(ChatPanel&, const T&)) {
    // Decoded now and kept by value, because the action may run long after this message has been
    // handled.
    const auto action = [show, message = ReadHeld<T>(content)](ChatPanel& panel) { show(panel, message); };
    if (chatPanel) return action(*chatPanel);
    // With 60 waiting, the oldest makes room for the newest.
    if (pendingChatUi.size() == MaxPendingChatActions) pendingChatUi.pop_front();
    pendingChatUi.push_back(action);
}

void RoomHub::Dispatch(Message& content) {
    using enum ServerToClientId;
    switch (RoomCodec::ReadId<ServerToClientId>(content)) {
        case SpawnPlayer: return Spawn(content);
        case UpdateMap: return mapAnnounced.Raise(RoomCodec::Read<ToClient::UpdateMap>(content).level);
        case UpdateMovement: return this->UpdateMovement(content);
        case KickPlayer: return toldToLeave.Raise();
        case SetMovementRate: return this->SetMovementRate(RoomCodec::Read<ToClient::SetMovementRate>(content).seconds);
        case ChatMessage:
            return RelayToChat<ToClient::ChatMessage>(
                content, [](auto& panel, auto& sent) { panel.AddChatMessage(sent.chat, false); });
        case ChatBlockedMessage:
            return RelayToChat<ToClient::ChatBlockedMessage>(
                content, [](auto& panel, auto& sent) { panel.AddChatMessage(sent.chat, true); });
        case ChatTranslateMessage:
            return RelayToChat<ToClient::ChatTranslateMessage>(
                content, [](auto& panel, auto& sent) { panel.TranslateChatMessage(sent.messageId, sent.text); });
        case ChatDeliveryFailed:
            return RelayToChat<ToClient::ChatDeliveryFailed>(
                content, [](auto& panel, auto& sent) { panel.MarkChatMessageFailed(sent.messageId, sent.reason); });
        case ChatTranslationFailed:
            return RelayToChat<ToClient::ChatTranslationFailed>(
                content, [](auto& panel, auto& sent) { panel.MarkTranslationFailed(sent.messageId); });
    }
}

void RoomHub::Spawn(Message& content) {
    const auto sent = ReadHeld<ToClient::SpawnPlayer>(content);
    // A repeated id keeps the avatar it has; replacing the entry would leave the old persistent
    // object in the game with nothing here to remove it.
    if (list.contains(sent.playerId) || list.size() >= SharedConstants::MaxPlayers) return;
    const PlayerIdentity identity{PlayerDataDtoMapper::ToDomain(sent.selection),
                                  sent.playerId,
                                  sent.username,
                                  sent.accountId,
                                  sent.isAdmin,
                                  sent.playerId == client.Id()};
    SceneObject& avatar = SceneObject::Instantiate(Player::Avatar(builder, identity, this));
    avatar.MakePersistent();
    // Entered in the list before the event, so that a listener that looks at Players() finds the
    // newcomer.
    Spawned.Raise(*(list[sent.playerId] = avatar.Get<Player>()));
}

void RoomHub::Despawn(uint16_t id) {
    const auto entry = list.extract(id);
    if (!entry) return;
    // The avatar may already be gone; the event is raised all the same, so that listeners drop the
    // id.
    if (entry.mapped()) entry.mapped()->Object().Destroy();
    Despawned.Raise(id);
}

/// What belongs to the room that has ended goes with its players.
void RoomHub::ClearAllPlayers() {
    while (!list.empty()) Despawn(list.begin()->first);
    pendingChatUi.clear();
    chatPanel = nullptr;
    movementRate = DefaultMovementRate;
}

void RoomHub::UpdateMovement(Message& content) {
    // Reading the id leaves content at the pose, and UpdateMove reads on from there.
    const auto found = list.find(RoomCodec::Read<ToClient::UpdateMovement>(content).playerId);
    // The player's own avatar follows the gymnast, so a pose sent back for it is ignored.
    if (found != list.end() && !found->second->identity.IsLocalOwner) found->second->UpdateMove(content);
}

void RoomHub::SetMovementRate(float seconds) {
    // Interpolate divides by this value. 0.01 or less, infinity and NaN give the default of 0.05,
    // while 0.02 is kept.
    movementRate = std::isfinite(seconds) && seconds > ShortestMovementRate ? seconds : DefaultMovementRate;
}
