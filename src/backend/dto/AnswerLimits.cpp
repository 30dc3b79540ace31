/*
 * Holds the records of an answer to the game's limits, changing them in place. Names are cut and
 * cleaned, while chat and shop texts are only cleaned. Counts and amounts are clamped to their
 * ranges, and shop offers that cannot be used are removed. A record that contains another passes
 * it on to that record's own overload.
 */
#include "backend/dto/AnswerLimits.h"

#include <algorithm>

#include "core/HiddenCharacters.h"
#include "core/Unicode.h"
#include "online/protocol/RoomMessages.h"

namespace VelmoraShared::Validation {

using namespace PlayerTextLimits;

namespace {

/// Without what would hide or turn the text around, by the rule that our server keeps for display names.
void Clean(std::string& text) {
    text = Unicode::WithoutStrayHiddenCharacters(text);
}

/// Cut first, so that a joiner left at the end goes too.
void Hold(std::string& text, int maxLength) {
    text = Unicode::Truncated(text, maxLength);
    Clean(text);
}

// A negative count becomes 0, and one above MaxPlayers becomes MaxPlayers.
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
    // A friend who is in no room has no presence to hold. For one who is, the map's name, its
    // creator and the player count are held as well.
    if (answer.CurrentRoom) HoldToLimits(*answer.CurrentRoom);
}

void HoldToLimits(DTOs::FriendRequestResponse& answer) {
    Hold(answer.RequesterDisplayName, DisplayNameMaxLength);
    Hold(answer.AddresseeDisplayName, DisplayNameMaxLength);
}

void HoldToLimits(DTOs::FriendCandidateResponse& answer) {
    Hold(answer.DisplayName, DisplayNameMaxLength);
}

void HoldToLimits(Network::ToClient::SpawnPlayer& message) {
    Hold(message.username, DisplayNameMaxLength);
}

void HoldToLimits(Network::ChatMessage& line) {
    Hold(line.Username, DisplayNameMaxLength);
    // Neither the message nor its translation is cut here, so code that shows them must cope with
    // any length.
    Clean(line.Message);
    Clean(line.TranslatedMessage);
}

void HoldToLimits(Network::ToClient::ChatTranslateMessage& message) {
    Clean(message.text);
}

/// The shop's texts have no length of our server's to keep, only the rule of what they may hold.
void HoldToLimits(ShopItemsPage& answer) {
    for (ShopItem& item : answer.Items) {
        for (std::string* text : {&item.Title, &item.SubTitle, &item.ButtonText}) Clean(*text);
    }
}

void HoldToLimits(DTOs::RewardResponse& answer) {
    using namespace DTOs::DailyRewardRules;
    // The interval is 24 hours, or 86400 seconds: 90000 becomes 86400, and -5 becomes 0, which
    // means that a claim is open.
    answer.SecondsRemaining = std::clamp(answer.SecondsRemaining, 0, IntervalSeconds);
    // With an Amount of 50, an answer of 500 coins is held to 50 and a negative one to 0, so a
    // grant cannot take coins away.
    answer.RewardAmount = std::clamp(answer.RewardAmount, 0, Amount);
    answer.NextRewardAmount = std::clamp(answer.NextRewardAmount, 0, Amount);
    answer.ShopNotificationCount = std::clamp(answer.ShopNotificationCount, 0, ShopRules::MostOffers);
}

// Leaves the texts alone; the overload that takes only the page cleans those.
void HoldToLimits(ShopItemsPage& answer, UtcTime serverNow, const CharacterDefinitionsSO& catalog) {
    std::erase_if(answer.Items, [&](ShopItem& item) {
        // An offer that ends exactly at the server's time is already over.
        if (item.ExpirationUtc && *item.ExpirationUtc <= serverNow) return true;
        // Only the end is dropped here. The offer stays, and from then on counts as one without an
        // end.
        if (item.ExpirationUtc && *item.ExpirationUtc - serverNow > ShopRules::LongestOffer) item.ExpirationUtc.reset();
        // Has to be asked before the looks are filtered: an offer that never had any is kept,
        // while one that is empty afterwards has lost them all and goes. Of three looks with one
        // unknown, the offer stays with two.
        if (item.ShopItemCosmetics.empty()) return false;
        std::erase_if(item.ShopItemCosmetics, [&](const ShopItemCosmetic& cosmetic) {
            return !catalog.HasItem(cosmetic.Gender, cosmetic.CharacterCategory, cosmetic.Index);
        });
        return item.ShopItemCosmetics.empty();
    });
}

}  // namespace VelmoraShared::Validation
