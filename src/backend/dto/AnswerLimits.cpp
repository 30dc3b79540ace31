#include "backend/dto/AnswerLimits.h"

#include <algorithm>

#include "core/Unicode.h"
#include "online/protocol/RoomMessages.h"

namespace VelmoraShared::Validation {

using namespace PlayerTextLimits;

namespace {

void Hold(std::string& text, int maxLength) {
    text = Unicode::Truncated(text, maxLength);
}

int PlayersInRoom(int count) {
    return std::clamp<int>(count, 0, Network::SharedConstants::MaxPlayers);
}

}  // namespace

void HoldToLimits(Accounts::LoginResult& answer) {
    Hold(answer.DisplayName, DisplayNameMaxLength);
}

void HoldToLimits(DTOs::RenamePlayerRequest& answer) {
    Hold(answer.DisplayName, DisplayNameMaxLength);
}

void HoldToLimits(DTOs::RoomResponse& answer) {
    Hold(answer.Language, LanguageKeyMaxLength);
    Hold(answer.MapName, MapNameMaxLength);
    Hold(answer.CreatorName, DisplayNameMaxLength);
    answer.PlayerCount = PlayersInRoom(answer.PlayerCount);
}

void HoldToLimits(Responses::MapResponse& answer) {
    Hold(answer.MapName, MapNameMaxLength);
    Hold(answer.CreatorName, DisplayNameMaxLength);
}

void HoldToLimits(Responses::OwnedMapResponse& answer) {
    Hold(answer.Name, MapNameMaxLength);
}

void HoldToLimits(Responses::FavoriteResponse& answer) {
    Hold(answer.Name, MapNameMaxLength);
}

void HoldToLimits(DTOs::FriendRoomPresence& answer) {
    Hold(answer.MapName, MapNameMaxLength);
    Hold(answer.CreatorName, DisplayNameMaxLength);
    answer.PlayerCount = PlayersInRoom(answer.PlayerCount);
}

void HoldToLimits(DTOs::FriendResponse& answer) {
    Hold(answer.DisplayName, DisplayNameMaxLength);
    if (answer.CurrentRoom) HoldToLimits(*answer.CurrentRoom);
}

void HoldToLimits(DTOs::FriendRequestResponse& answer) {
    Hold(answer.RequesterDisplayName, DisplayNameMaxLength);
    Hold(answer.AddresseeDisplayName, DisplayNameMaxLength);
}

void HoldToLimits(DTOs::FriendCandidateResponse& answer) {
    Hold(answer.DisplayName, DisplayNameMaxLength);
}

void HoldToLimits(DTOs::RewardResponse& answer) {
    using namespace DTOs::DailyRewardRules;
    answer.SecondsRemaining = std::clamp(answer.SecondsRemaining, 0, IntervalSeconds);
    answer.RewardAmount = std::clamp(answer.RewardAmount, 0, Amount);
    answer.NextRewardAmount = std::clamp(answer.NextRewardAmount, 0, Amount);
    answer.ShopNotificationCount = std::clamp(answer.ShopNotificationCount, 0, ShopRules::MostOffers);
}

void HoldToLimits(ShopItemsPage& answer, UtcTime serverNow, const CharacterDefinitionsSO& catalog) {
    std::erase_if(answer.Items, [&](ShopItem& item) {
        if (item.ExpirationUtc && *item.ExpirationUtc <= serverNow) return true;
        if (item.ExpirationUtc && *item.ExpirationUtc - serverNow > ShopRules::LongestOffer) item.ExpirationUtc.reset();
        if (item.ShopItemCosmetics.empty()) return false;
        std::erase_if(item.ShopItemCosmetics, [&](const ShopItemCosmetic& cosmetic) {
            return !catalog.HasItem(cosmetic.Gender, cosmetic.CharacterCategory, cosmetic.Index);
        });
        return item.ShopItemCosmetics.empty();
    });
}

}  // namespace VelmoraShared::Validation
