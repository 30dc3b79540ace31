/*
 * Records for finding players, sending friend requests and listing friends. A lookup takes a batch
 * of account ids and describes each candidate by a relationship status, with a request id while
 * one is pending. Friends and open requests have records of their own, and a friend's record can
 * nest the room that they are in.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/UtcTime.h"
#include "core/json/RecordFields.h"

// The bodies and answers of the friend endpoints.
namespace VelmoraShared::DTOs {

// None comes first and is also the default of a candidate, so a record that nobody filled in
// claims no relationship.
enum class FriendRelationshipStatus { None, OutgoingPending, IncomingPending, Friend };
enum class FriendRequestStatus { Pending, Accepted, Rejected };

struct SendFriendRequest {
    std::string TargetDisplayName;
    RECORD_FIELDS(TargetDisplayName)
};

// Names the player by account id, where SendFriendRequest goes by display name.
struct SendFriendRequestByIdRequest {
    std::string TargetPlayFabId;
    RECORD_FIELDS(TargetPlayFabId)
};

/// Asks about the accounts of the platform's friends list.
struct FriendCandidateLookupRequest {
    std::vector<std::string> PlayFabIds;
    RECORD_FIELDS(PlayFabIds)
};

struct FriendCandidateResponse {
    std::string PlayFabId;
    std::string DisplayName;
    FriendRelationshipStatus RelationshipStatus = FriendRelationshipStatus::None;
    std::optional<int64_t> RequestId;  ///< The request that is pending between the two players.
    RECORD_FIELDS(PlayFabId, DisplayName, RelationshipStatus, RequestId)
};

/// The room that a friend is in.
struct FriendRoomPresence {
    std::string RoomId;
    std::string MapName;
    std::string CreatorName;
    int PlayerCount = 0;
    // Can be absent while Port is still 0, so a reader has to test it before connecting.
    std::optional<std::string> Ip;
    int Port = 0;
    RECORD_FIELDS(RoomId, MapName, CreatorName, PlayerCount, Ip, Port)
};

struct FriendResponse {
    std::string PlayFabId;
    std::string DisplayName;
    UtcTime FriendsSince;
    // Unset is the way to say that there is no room to show; a room with empty texts would be a
    // different answer.
    std::optional<FriendRoomPresence> CurrentRoom;
    RECORD_FIELDS(PlayFabId, DisplayName, FriendsSince, CurrentRoom)
};

// Names both sides, so one shape serves incoming and outgoing requests: a player whose own id is
// RequesterPlayFabId sent it.
struct FriendRequestResponse {
    int64_t RequestId = 0;
    std::string RequesterPlayFabId;
    std::string RequesterDisplayName;
    std::string AddresseePlayFabId;
    std::string AddresseeDisplayName;
    UtcTime CreatedAt;
    RECORD_FIELDS(RequestId, RequesterPlayFabId, RequesterDisplayName, AddresseePlayFabId, AddresseeDisplayName,
                  CreatedAt)
};

}  // namespace VelmoraShared::DTOs
