#pragma once

#include <deque>

#include "core/net/LinkServer.h"
#include "online/protocol/RoomContent.h"
#include "server/rooms/Allowance.h"
#include "server/rooms/RoomRegistry.h"

struct LiveRoom;

/// One connection that a token has let in.
struct RoomMember {
    LinkServer::PeerId id;
    RoomGuest guest;
    std::shared_ptr<LiveRoom> room;
    /// How the others learn of this player. Empty until the player has sent the join message.
    std::optional<Message> spawnMessage;

    Allowance poses{60, 60};
    Allowance chatLines{5, 1};
    Allowance translations{5, 1};
};

/// A room as the rooms' thread has it, for as long as anybody is connected.
struct LiveRoom {
    std::shared_ptr<const Room> facts;
    /// Those who have joined, by connection, with their accounts' ids.
    std::map<LinkServer::PeerId, std::string> players;
    /// What was said lately, the newest last. Only this is ever translated.
    std::deque<ChatMessage> transcript;
};

/// False when the message does not fit into a datagram.
template <class T>
bool SendTo(LinkServer& link, LinkServer::PeerId peer, const T& message) {
    namespace RoomCodec = VelmoraShared::Network::RoomCodec;
    const std::optional<Message> content = RoomCodec::TryEncode(message);
    if (content) link.Send(peer, RoomCodec::SendMode<T>, *content);
    return content.has_value();
}
