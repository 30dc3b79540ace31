#pragma once

#include <vector>

#include "backend/dto/AccountRecords.h"
#include "backend/dto/FriendRecords.h"
#include "backend/dto/RequestRules.h"
#include "backend/dto/ShopRecords.h"
#include "backend/dto/SignInRecords.h"
#include "cosmetics/model/CharacterDefinitionsSO.h"
#include "online/protocol/RoomMessages.h"

// The texts of a server's answers cut to the limits that our server keeps for them, and rid of the characters that
// would hide what they say or turn them around, so that a server that breaks its own rules cannot hand the screens
// more. Ids are left as they came: whoever uses one checks it.
namespace VelmoraShared::Validation {

void HoldToLimits(Accounts::LoginResult& answer);
void HoldToLimits(DTOs::RenamePlayerRequest& answer);
void HoldToLimits(DTOs::RoomResponse& answer);
void HoldToLimits(Responses::MapResponse& answer);
void HoldToLimits(Responses::OwnedMapResponse& answer);
void HoldToLimits(Responses::FavoriteResponse& answer);
void HoldToLimits(DTOs::FriendRoomPresence& answer);
void HoldToLimits(DTOs::FriendResponse& answer);
void HoldToLimits(DTOs::FriendRequestResponse& answer);
void HoldToLimits(DTOs::FriendCandidateResponse& answer);

// What a room's server relays: its players' names and what they said.
void HoldToLimits(Network::ToClient::SpawnPlayer& message);
void HoldToLimits(Network::ChatMessage& line);
void HoldToLimits(Network::ToClient::ChatTranslateMessage& message);

// The shop's feed: its texts as any answer's,
void HoldToLimits(ShopItemsPage& answer);

// and, like the daily reward, its numbers to the game's own rules, so that a screen shows none that the game could
// not have made.

/// The amounts to the reward table, the wait to one interval, the new offers to what a shop holds.
void HoldToLimits(DTOs::RewardResponse& answer);

/// Keeps the offers that still run at the server's time and grant looks of the catalogue, with only those looks. An
/// offer of looks that grants none of them goes, as does an end further off than any offer runs.
void HoldToLimits(ShopItemsPage& answer, UtcTime serverNow, const CharacterDefinitionsSO& catalog);

template <class T>
    requires requires(T& item) { HoldToLimits(item); }
void HoldToLimits(std::vector<T>& answer) {
    for (T& item : answer) HoldToLimits(item);
}

}  // namespace VelmoraShared::Validation
