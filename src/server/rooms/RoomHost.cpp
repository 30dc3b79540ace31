/*
 * Runs the connections of all rooms on one thread: Run polls the link, whose events arrive in the
 * On... handlers, then sends what the chat has finished and clears out closed rooms. A peer is let
 * in by its token, must then join, and only after that may move, chat or kick. `members` holds
 * every connection, a room's `players` only those who have joined. The handlers change both
 * without a lock, so they must stay on this thread.
 */
#include "server/rooms/RoomHost.h"

#include <poll.h>

#include "online/protocol/MovementUpdate.h"

using namespace VelmoraShared::Network;

namespace {

/// How long the thread sleeps when no datagram comes, with and without players.
constexpr int BusyWaitMilliseconds = 10;
constexpr int IdleWaitMilliseconds = 100;
constexpr double HousekeepingSeconds = 0.25;

/// A pose with every bone positioned, and some room for what leads and pads it.
const int LongestPoseBits = MovementUpdate::BoneDataBits(MovementUpdate::MaxBones, UINT32_MAX) + 64;

double Seconds() {
    return std::chrono::duration<double>(RoomRegistry::Clock::now().time_since_epoch()).count();
}

/// The objects would not fit into a datagram: clients fetch them.
LevelData WithoutObjects(LevelData map) {
    map.BarTransforms = {};
    map.GroundTransforms = {};
    map.EnvironmentTransforms = {};
    return map;
}

// A look that does not fit into a datagram is replaced by an empty one, so that the player still
// appears to the others.
Message SpawnMessage(const RoomMember& member, const VelmoraShared::DTOs::CharacterSelection& look) {
    ToClient::SpawnPlayer spawn{member.id, member.guest.name, member.guest.accountId, member.guest.isAdmin, look};
    if (const std::optional<Message> dressed = RoomCodec::TryEncode(spawn)) return *dressed;
    spawn.selection = {};
    return *RoomCodec::TryEncode(spawn);
}

}  // namespace

RoomHost::RoomHost(UdpSocket socket, RoomRegistry& registry, IChatAuthority& authority, Translator translator)
    : registry(registry), link(std::move(socket), *this), chat(link, authority, std::move(translator)) {}

void RoomHost::Run(const std::stop_token& stop) {
    for (double housekeepingTime = 0; !stop.stop_requested();) {
        pollfd readable{link.Socket().Descriptor(), POLLIN};
        // The wait also bounds how long a checked chat line or a stop request goes unnoticed:
        // about 10 ms with players, 100 ms without.
        poll(&readable, 1, members.empty() ? IdleWaitMilliseconds : BusyWaitMilliseconds);
        // `now` is set before the link calls any handler, since they measure the allowances by it.
        link.Poll(now = Seconds());
        chat.Update();
        if (now < housekeepingTime) continue;
        housekeepingTime = now + HousekeepingSeconds;
        // Comes first, so that the members of a room closed here are expelled in the same round.
        registry.CloseAbandoned();
        EmptyClosedRooms();
    }
    for (const auto& [id, member] : members) link.Disconnect(id, {DisconnectReason::ServerStopped});
}

void RoomHost::EmptyClosedRooms() {
    ExpelAll({DisconnectReason::Kicked, "The room was closed."},
             [this](const RoomMember& member) { return !registry.Find(member.room->facts->id); });
}

std::optional<RejectReason> RoomHost::OnConnectRequest(PeerId peer, Message& payload) {
    const std::optional<RoomRegistry::Admission> admission = registry.Redeem(payload.GetString());
    if (!admission) return RejectReason::Rejected;
    // Usually the same player's connection that has dropped and not yet timed out.
    const std::string& accountId = admission->guest.accountId;
    // Must come before Enter: the old connection's Leave names the same account, and could
    // otherwise undo the new entry.
    ExpelAll({DisconnectReason::Disconnected},
             [&](const RoomMember& member) { return member.guest.accountId == accountId; });

    if (!registry.Enter(admission->room->id, accountId)) return RejectReason::ServerFull;
    members.emplace(peer, RoomMember{peer, admission->guest, LiveRoomOf(admission->room)});
    return std::nullopt;
}

// Members of one room must share one LiveRoom, or they would not see each other. It is found
// through any member; when nobody is connected, a new one starts with an empty transcript.
std::shared_ptr<LiveRoom> RoomHost::LiveRoomOf(const std::shared_ptr<const Room>& room) const {
    for (const auto& [id, member] : members) {
        if (member.room->facts == room) return member.room;
    }
    return std::make_shared<LiveRoom>(room);
}

void RoomHost::OnMessage(PeerId peer, Message& content) {
    RoomMember& member = members.at(peer);
    const auto id = RoomCodec::ReadId<ClientToServerId>(content);
    // The join message comes first, and once.
    if (member.spawnMessage.has_value() == (id == ClientToServerId::PlayerJoin)) return;

    // An id without a case is ignored.
    switch (id) {
        case ClientToServerId::PlayerJoin: return Join(member, RoomCodec::Read<PlayerConnectionData>(content));
        case ClientToServerId::UpdateMovement: return RelayPose(member, content);
        case ClientToServerId::KickPlayer: return Kick(member, RoomCodec::Read<ToServer::KickPlayer>(content).playerId);
        case ClientToServerId::ChatMessage: {
            const auto line = RoomCodec::Read<ToServer::ChatMessage>(content);
            return chat.Say(member, RoomChat::Kind::FreeText, line.messageId, line.text, now);
        }
        case ClientToServerId::CannedChatMessage: {
            const auto line = RoomCodec::Read<ToServer::CannedChatMessage>(content);
            return chat.Say(member, RoomChat::Kind::Canned, line.messageId, line.payload, now);
        }
        case ClientToServerId::ChatTranslateMessage:
            return chat.Translate(member, RoomCodec::Read<ToServer::ChatTranslateMessage>(content), now);
    }
}

void RoomHost::Join(RoomMember& member, const PlayerConnectionData& request) {
    if (request.ProtocolVersion != SharedConstants::ProtocolVersion) {
        return Expel(member.id, {DisconnectReason::Kicked, "This room needs another version of the game."});
    }
    LiveRoom& room = *member.room;
    SendTo(link, member.id, ToClient::SetMovementRate{MovementRate});
    // A map that does not fit even without its objects is replaced by an empty update.
    if (!SendTo(link, member.id, ToClient::UpdateMap{WithoutObjects(room.facts->map)}))
        SendTo(link, member.id, ToClient::UpdateMap());
    // The newcomer is not among the players yet. When C joins A and B, C gets the spawns of A and
    // B here, and the loop below sends C's to all three.
    for (const auto& [other, accountId] : room.players)
        link.Send(member.id, DatagramKind::Reliable, *members.at(other).spawnMessage);

    // Set before the member enters `players`, because Join dereferences the spawn message of
    // everyone in there.
    member.spawnMessage = SpawnMessage(member, request.CharacterSelection);
    room.players[member.id] = member.guest.accountId;
    for (const auto& [player, accountId] : room.players)
        link.Send(player, DatagramKind::Reliable, *member.spawnMessage);
}

/// The body goes on unread: each receiver checks it against its own layout.
void RoomHost::RelayPose(RoomMember& member, Message& content) {
    const bool isOwn = RoomCodec::Read<ToServer::UpdateMovement>(content).playerId == member.id;
    // The allowance is asked last, so a pose refused for its sender or its length uses none of it.
    if (!isOwn || content.UnreadBits() > LongestPoseBits || !member.poses.TryTake(now)) return;
    scratchRecipients.clear();
    for (const auto& [player, accountId] : member.room->players) {
        if (player != member.id) scratchRecipients.push_back(player);
    }
    Message relayed;
    // The id is written anew, and what is left unread of the content follows it.
    link.SendUnreliable(scratchRecipients,
                        RoomCodec::Write(relayed, ToClient::UpdateMovement{member.id}).AddMessage(content));
}

// An admin can kick only players who have joined the admin's own room.
void RoomHost::Kick(const RoomMember& asker, PeerId target) {
    if (asker.guest.isAdmin && asker.room->players.contains(target)) Expel(target, {DisconnectReason::Kicked});
}

// The member is destroyed when this returns, so callers must not touch their reference to it
// afterwards.
void RoomHost::Expel(PeerId peer, const DisconnectNotice& notice) {
    link.Disconnect(peer, notice);
    OnDisconnected(peer);
}

void RoomHost::ExpelAll(const DisconnectNotice& notice, const std::function<bool(const RoomMember&)>& applies) {
    for (auto next = members.begin(); next != members.end();) {
        // The iterator moves on before Expel, which removes the member's entry and would leave it
        // invalid.
        const RoomMember& member = (next++)->second;
        if (applies(member)) Expel(member.id, notice);
    }
}

void RoomHost::OnDisconnected(PeerId peer) {
    // The extracted entry keeps the member, and through it the room, alive to the end of this
    // method, even when the last one leaves.
    const auto gone = members.extract(peer);
    LiveRoom& room = *gone.mapped().room;
    registry.Leave(room.facts->id, gone.mapped().guest.accountId);
    // Whoever never joined was never shown to the others, so they are told nothing.
    if (room.players.erase(peer) == 0) return;
    for (const auto& [player, accountId] : room.players)
        link.Send(player, DatagramKind::ClientDisconnected, Message().AddUShort(peer));
}
