// Reads the input as every datagram that a client or a room can receive.
#include "Require.h"
#include "online/protocol/MovementUpdate.h"
#include "online/protocol/PackedRotation.h"
#include "online/protocol/RoomCodec.h"

using namespace VelmoraShared::Network;

namespace {

// The lambda takes its message by value, so each type reads from the same starting point, whatever
// the type before it consumed.
template <class... Contents>
void ReadAsEach(const Message& datagram) {
    ([](Message copy) { RoomCodec::Read<Contents>(copy); }(datagram), ...);
}

template <class... Values>
void DeserializeAsEach(const Message& datagram) {
    ([](Message copy) { Values().Deserialize(copy); }(datagram), ...);
}

void ReadPose(Message datagram) {
    // The result is dropped: this read only moves the datagram past the message's own fields, to
    // where the pose's body begins.
    RoomCodec::Read<ToClient::UpdateMovement>(datagram);
    MovementUpdate pose(16, 0x3FFF);
    if (!pose.TryReadBody(datagram)) return;
    for (const Vector3& position : pose.Positions)
        Require(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
    // A NaN or infinity in any component makes the length non-finite too, so one check covers the
    // whole rotation.
    for (const uint32_t packed : pose.Rotations) Require(std::isfinite(glm::length(PackedRotation::Unpack(packed))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Message datagram(ByteView(data, size));
    if (!DatagramHeader::Read(datagram)) return 0;
    // These are read right behind the header, so they come before the id below is taken off the
    // datagram.
    DeserializeAsEach<Acknowledgement, Heartbeat, DisconnectNotice, CharacterSelection>(datagram);

    // Room messages start after their id, whose value does not matter here since every type is
    // tried.
    RoomCodec::ReadId<ServerToClientId>(datagram);
    ReadAsEach<PlayerConnectionData, ToServer::ChatMessage, ToServer::ChatTranslateMessage, ToServer::KickPlayer,
               ToServer::UpdateMovement, ToServer::CannedChatMessage>(datagram);
    ReadAsEach<ToClient::SpawnPlayer, ToClient::ChatMessage, ToClient::ChatBlockedMessage,
               ToClient::ChatTranslateMessage, ToClient::UpdateMap, ToClient::UpdateMovement, ToClient::KickPlayer,
               ToClient::SetMovementRate, ToClient::ChatDeliveryFailed, ToClient::ChatTranslationFailed>(datagram);
    ReadPose(datagram);
    return 0;
}
