/*
 * Records for the calls between servers: merging accounts, moderating and translating chat, bans
 * and reports, starting and stopping rooms, and verifying a player who connects. They hold data
 * only. Members that may be missing are optional, while the others start at a zero, an empty text
 * or false.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/RecordFields.h"

// What the backend and the room servers exchange among themselves. The game neither sends nor reads these.
namespace VelmoraShared::DTOs {

// Both ids are plain strings, so swapping them still compiles and would reverse the merge.
struct AdminMergeAccountRequest {
    std::string SourcePlayFabId;
    std::string TargetPlayFabId;
    RECORD_FIELDS(SourcePlayFabId, TargetPlayFabId)
};

// Takes a batch of senders, and the answer is a second list instead of a flag for each, so results
// are matched by value and not by position.
struct BanStatusRequest {
    std::vector<std::string> Senders;
    RECORD_FIELDS(Senders)
};

struct BanStatusResponse {
    std::vector<std::string> Banned;
    RECORD_FIELDS(Banned)
};

// The message alone makes a request; sender and room are context that may be missing.
struct ChatModerationRequest {
    std::string Message;
    std::optional<std::string> Sender;
    std::optional<std::string> RoomId;
    RECORD_FIELDS(Message, Sender, RoomId)
};

struct ChatModerationResponse {
    std::string Message;
    std::string Language;
    // Starts as false, so an answer that was never filled in lets no message through.
    bool Allowed = false;
    std::string Category;
    float Score = 0;
    RECORD_FIELDS(Message, Language, Allowed, Category, Score)
};

struct ChatTranslationRequest {
    std::string Message;
    std::string TargetLanguage;
    RECORD_FIELDS(Message, TargetLanguage)
};

struct ChatTranslationResponse {
    std::string Message;
    std::string TranslatedMessage;
    std::string Language;
    RECORD_FIELDS(Message, TranslatedMessage, Language)
};

struct KickBanRequest {
    std::string PlayFabId;
    std::string AdminPlayFabId;
    std::string RoomId;
    RECORD_FIELDS(PlayFabId, AdminPlayFabId, RoomId)
};

struct ReportRequest {
    std::string User;
    std::string ChatText;
    RECORD_FIELDS(User, ChatText)
};

struct RoomConnectionResponse {
    std::string RoomId;
    std::string Ip;
    int Port = 0;
    RECORD_FIELDS(RoomId, Ip, Port)
};

struct SetRoomPlayerCountRequest {
    int PlayerCount = 0;
    RECORD_FIELDS(PlayerCount)
};

// Carries far less than StartRoomRequest: neither the level data nor the privacy flag is part of
// it.
struct StartRoomApiRequest {
    std::string Language;
    std::string MapName;
    RECORD_FIELDS(Language, MapName)
};

// HostId and Ip can be absent and Port starts at 0, so a caller has to check them before sending a
// player there.
struct StartRoomApiResponse {
    std::optional<std::string> HostId;
    int Port = 0;
    std::optional<std::string> Ip;
    RECORD_FIELDS(HostId, Port, Ip)
};

// The port alone names the room to stop, so it has to be the one the room was started on.
struct StopRoomApiRequest {
    int Port = 0;
    RECORD_FIELDS(Port)
};

struct VerifyPlayerRequest {
    std::string PlayerToken;
    RECORD_FIELDS(PlayerToken)
};

struct VerifyPlayerResponse {
    // False until set, as is IsAdmin, so a default answer neither admits a player nor grants
    // rights.
    bool Success = false;
    std::string Username;
    std::string PlayfabId;  ///< The small f is part of the protocol.
    bool IsAdmin = false;
    RECORD_FIELDS(Success, Username, PlayfabId, IsAdmin)
};

}  // namespace VelmoraShared::DTOs
