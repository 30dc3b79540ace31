#pragma once

#include <deque>
#include <map>

#include "core/net/LinkClient.h"
#include "online/Player.h"
#include "scene/level/LevelData.h"

class ChatPanel;

/// Speaks the room's messages over a connection: it keeps an avatar for each participant, feeds those their poses,
/// and carries chat between the room and the scene's panel. Avatars outlive scenes and go when the connection does.
class RoomHub : public Lifetime {
public:
    RoomHub(LinkClient& client, CharacterBuilder& builder);

    /// By connection id, the player's own included.
    const std::map<uint16_t, Ref<Player>>& Players() const { return list; }
    Event<const Player&> Spawned;
    Event<uint16_t> Despawned;

    Event<const LevelData&> mapAnnounced;
    Event<> toldToLeave;

    /// Seconds between poses, as the server wants them.
    float MovementRate() const { return movementRate; }

    /// Chat that came while there was no panel is shown now.
    void SetChatPanel(ChatPanel& panel);

    void Join(const CharacterSelection& look);
    void SendMovement(uint16_t ownId, const MovementUpdate& pose);
    /// The server does it for an administrator only.
    void Kick(uint16_t id);

    void ClearAllPlayers();

private:
    static constexpr float DefaultMovementRate = 0.05f;

    /// False when the message does not fit into a datagram.
    template <class T>
    bool Send(const T& message);
    void Dispatch(Message& content);
    template <class T>
    void RelayToChat(Message& content, void (*show)(ChatPanel&, const T&));

    void Spawn(Message& content);
    void Despawn(uint16_t id);
    void UpdateMovement(Message& content);
    void SetMovementRate(float seconds);

    LinkClient& client;
    CharacterBuilder& builder;
    std::map<uint16_t, Ref<Player>> list;
    float movementRate = DefaultMovementRate;
    Ref<ChatPanel> chatPanel;
    std::deque<std::function<void(ChatPanel&)>> pendingChatUi;
};
