#pragma once

#include <map>

#include "core/net/LinkClient.h"
#include "online/protocol/MovementUpdate.h"
#include "online/protocol/RoomContent.h"

class RemotePlayer;

/// A participant of a room without a game, who keeps all that the room says. Every bot is polled by `PollAll`.
class RoomBot : public Lifetime {
public:
    using SpawnPlayer = VelmoraShared::Network::ToClient::SpawnPlayer;

    RoomBot();
    ~RoomBot();

    static double Now();
    static void PollAll();
    /// Polls in real time. False when the time runs out first.
    static bool WaitUntil(const std::function<bool()>& condition, double seconds = 30);

    /// Whether the room let the bot in.
    bool Connect(uint16_t port, const std::string& token);
    /// Connects and joins. Throws when the bot does not get to see itself in the room.
    void Enter(uint16_t port, const std::string& token);

    template <class T>
    void Send(const T& message) {
        link.Send(DatagramKind::Reliable, *VelmoraShared::Network::RoomCodec::TryEncode(message));
    }
    void SendPose(const MovementUpdate& pose, uint16_t underId);
    /// The line's id.
    std::string Say(const std::string& text);

    uint16_t Id() const { return link.Id().value(); }

    LinkClient link;
    std::map<uint16_t, SpawnPlayer> players;
    std::optional<LevelData> map;
    std::vector<ChatMessage> chat;
    /// By a line's id, the room's latest word on it: "echo", "blocked", "failed N", "untranslated" or a translation.
    std::map<std::string, std::string> answers;
    Event<uint16_t, Message&> poseReceived;
    std::optional<DisconnectNotice> farewell;

private:
    void Receive(Message& content);
};

/// A room that a player has opened on a server, with a small map.
struct OpenRoom {
    explicit OpenRoom(RemotePlayer& creator, bool isPrivate = false,
                      const LevelData& map = {.BarTransforms = {{.PosY = 4}}});

    std::string Route(std::string_view method, std::string_view ending = {}) const;
    std::string TokenFor(RemotePlayer& player) const;

    std::string id;
    uint16_t port = 0;
};
