#pragma once

#include "core/json/RecordFields.h"
#include "cosmetics/model/CosmeticTransfer.h"
#include "online/protocol/ChatAccess.h"
#include "online/protocol/ChatMessage.h"
#include "scene/level/LevelData.h"

// What a client and a room's server say to each other. A message is its identifier and then its listed fields, of
// which records are framed; RoomCodec.h writes and reads them. Poses travel unreliably and all the rest reliably.
namespace VelmoraShared::Network {

namespace SharedConstants {
constexpr uint16_t ProtocolVersion = 3;
constexpr uint16_t MaxPlayers = 15;
}  // namespace SharedConstants

enum class ClientToServerId : uint16_t {
    PlayerJoin = 1,
    ChatMessage,
    ChatTranslateMessage,
    KickPlayer,
    UpdateMovement,
    CannedChatMessage,
};

enum class ServerToClientId : uint16_t {
    SpawnPlayer = 1,
    ChatMessage,
    ChatBlockedMessage,
    ChatTranslateMessage,
    UpdateMap,
    UpdateMovement,
    KickPlayer,
    SetMovementRate,
    ChatDeliveryFailed,
    ChatTranslationFailed,
};

/// A client's first message.
struct PlayerConnectionData {
    static constexpr auto Id = ClientToServerId::PlayerJoin;
    uint32_t ProtocolVersion = SharedConstants::ProtocolVersion;
    std::string PlayerToken;  ///< Always empty: the join token travels with the connection request.
    DTOs::CharacterSelection CharacterSelection;
    RECORD_FIELDS(ProtocolVersion, PlayerToken, CharacterSelection)
};

namespace ToServer {

struct ChatMessage {
    static constexpr auto Id = ClientToServerId::ChatMessage;
    std::string messageId;
    std::string text;
    RECORD_FIELDS(messageId, text)
};

struct ChatTranslateMessage {
    static constexpr auto Id = ClientToServerId::ChatTranslateMessage;
    std::string messageId;
    std::string language;  ///< To translate into.
    std::string text;
    RECORD_FIELDS(messageId, language, text)
};

struct KickPlayer {
    static constexpr auto Id = ClientToServerId::KickPlayer;
    uint16_t playerId = 0;
    RECORD_FIELDS(playerId)
};

/// The pose's body follows.
struct UpdateMovement {
    static constexpr auto Id = ClientToServerId::UpdateMovement;
    uint16_t playerId = 0;  ///< The sender's own connection id.
    RECORD_FIELDS(playerId)
};

struct CannedChatMessage {
    static constexpr auto Id = ClientToServerId::CannedChatMessage;
    std::string messageId;
    std::string payload;
    RECORD_FIELDS(messageId, payload)
};

}  // namespace ToServer

namespace ToClient {

struct SpawnPlayer {
    static constexpr auto Id = ServerToClientId::SpawnPlayer;
    uint16_t playerId = 0;
    std::string username;
    std::string accountId;
    bool isAdmin = false;
    DTOs::CharacterSelection selection;
    RECORD_FIELDS(playerId, username, accountId, isAdmin, selection)
};

struct ChatMessage {
    static constexpr auto Id = ServerToClientId::ChatMessage;
    Network::ChatMessage chat;
    RECORD_FIELDS(chat)
};

/// The sender's own message, which the moderation refused.
struct ChatBlockedMessage {
    static constexpr auto Id = ServerToClientId::ChatBlockedMessage;
    Network::ChatMessage chat;
    RECORD_FIELDS(chat)
};

struct ChatTranslateMessage {
    static constexpr auto Id = ServerToClientId::ChatTranslateMessage;
    std::string messageId;
    std::string text;
    RECORD_FIELDS(messageId, text)
};

/// A datagram holds some forty objects at most, so clients fetch the map's lists from the backend.
struct UpdateMap {
    static constexpr auto Id = ServerToClientId::UpdateMap;
    LevelData level;
    RECORD_FIELDS(level)
};

/// The pose's body follows.
struct UpdateMovement {
    static constexpr auto Id = ServerToClientId::UpdateMovement;
    uint16_t playerId = 0;
    RECORD_FIELDS(playerId)
};

struct KickPlayer {
    static constexpr auto Id = ServerToClientId::KickPlayer;
};

struct SetMovementRate {
    static constexpr auto Id = ServerToClientId::SetMovementRate;
    float seconds = 0;  ///< Between two poses.
    RECORD_FIELDS(seconds)
};

struct ChatDeliveryFailed {
    static constexpr auto Id = ServerToClientId::ChatDeliveryFailed;
    std::string messageId;
    ChatFailureReason reason = ChatFailureReason::RateLimited;
    RECORD_FIELDS(messageId, reason)
};

struct ChatTranslationFailed {
    static constexpr auto Id = ServerToClientId::ChatTranslationFailed;
    std::string messageId;
    RECORD_FIELDS(messageId)
};

}  // namespace ToClient

}  // namespace VelmoraShared::Network
