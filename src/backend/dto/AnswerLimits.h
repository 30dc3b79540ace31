#pragma once

#include <vector>

#include "backend/dto/FriendRecords.h"
#include "backend/dto/RequestRules.h"
#include "backend/dto/ShopRecords.h"
#include "backend/dto/SignInRecords.h"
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

// The shop's feed.
void HoldShopTexts(ShopItem& item);
void HoldToLimits(ShopItemsPage& answer);

template <class T>
    requires requires(T& item) { HoldToLimits(item); }
void HoldToLimits(std::vector<T>& answer) {
    for (T& item : answer) HoldToLimits(item);
}

}  // namespace VelmoraShared::Validation
