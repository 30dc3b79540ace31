#pragma once

#include "core/Bytes.h"
#include "scene/level/LevelData.h"

// The bodies and answers of the room endpoints.
namespace VelmoraShared::DTOs {

struct StartRoomRequest {
    std::string Language;  ///< The creator's language key.
    std::string Name;      ///< The map's name, shown for the room.
    std::string CreatorName;
    std::optional<Bytes> Image;
    bool IsPrivate = false;
    std::optional<LevelData> Data;
    RECORD_FIELDS(Language, Name, CreatorName, Image, IsPrivate, Data)
};

/// Where the new room's server listens.
struct StartRoomResponse {
    std::optional<std::string> RoomId;
    int Port = 0;
    std::optional<std::string> Ip;
    RECORD_FIELDS(RoomId, Port, Ip)
};

struct JoinRoomResponse {
    std::string Token;  ///< Goes with the connection request.
    RECORD_FIELDS(Token)
};

/// An entry of the room list, which shows private rooms too.
struct RoomResponse {
    std::string Id;
    int Port = 0;
    std::string Language;
    std::string MapName;
    std::string CreatorName;
    int PlayerCount = 0;
    bool IsPrivate = false;
    std::optional<std::string> Ip;
    std::optional<std::string> CoverUrl;
    RECORD_FIELDS(Id, Port, Language, MapName, CreatorName, PlayerCount, IsPrivate, Ip, CoverUrl)
};

}  // namespace VelmoraShared::DTOs
