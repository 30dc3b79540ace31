#pragma once

#include "server/rooms/RoomChat.h"

/// Runs every room, on one UDP port and one thread of its own: it lets in whoever has a token, introduces the players
/// to each other, and relays their poses and chat. When it goes, all are told that the server has stopped.
class RoomHost : private LinkServer::Listener {
public:
    static constexpr float MovementRate = 0.05f;

    RoomHost(UdpSocket socket, RoomRegistry& registry, IChatAuthority& authority, Translator translator = {});

    uint16_t Port() const { return link.Socket().Port(); }

private:
    using PeerId = LinkServer::PeerId;

    void Run(const std::stop_token& stop);
    void EmptyClosedRooms();

    std::optional<RejectReason> OnConnectRequest(PeerId peer, Message& payload) override;
    void OnMessage(PeerId peer, Message& content) override;
    void OnDisconnected(PeerId peer) override;

    std::shared_ptr<LiveRoom> LiveRoomOf(const std::shared_ptr<const Room>& room) const;
    void Join(RoomMember& member, const VelmoraShared::Network::PlayerConnectionData& request);
    void RelayPose(RoomMember& member, Message& content);
    void Kick(const RoomMember& asker, PeerId target);
    void Expel(PeerId peer, const DisconnectNotice& notice);
    void ExpelAll(const DisconnectNotice& notice, const std::function<bool(const RoomMember&)>& applies);

    RoomRegistry& registry;
    LinkServer link;
    RoomChat chat;
    std::map<PeerId, RoomMember> members;
    std::vector<PeerId> scratchRecipients;
    double now = 0;
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};
