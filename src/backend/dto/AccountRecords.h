#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/json/RecordFields.h"

// The bodies and answers of the account, moderation and reward endpoints.
namespace VelmoraShared::DTOs {

struct MergeAccountRequest {
    std::string SourceSessionTicket;  ///< Of the account whose data moves into the signed-in one.
    RECORD_FIELDS(SourceSessionTicket)
};

struct MergeAccountResponse {
    bool Merged = false;
    int MapsMoved = 0;
    int FavoritesMoved = 0;
    int FriendsMoved = 0;
    int FriendRequestsMoved = 0;
    RECORD_FIELDS(Merged, MapsMoved, FavoritesMoved, FriendsMoved, FriendRequestsMoved)
};

struct RenamePlayerRequest {
    std::string DisplayName;
    RECORD_FIELDS(DisplayName)
};

struct TextModerationRequest {
    std::string Text;
    RECORD_FIELDS(Text)
};

struct TextModerationResponse {
    bool Allowed = false;
    std::string Category;
    float Score = 0;
    RECORD_FIELDS(Allowed, Category, Score)
};

struct ReportChatRequest {
    std::string ReportedPlayFabId;
    std::string RoomId;
    RECORD_FIELDS(ReportedPlayFabId, RoomId)
};

struct ClaimDailyRewardRequest {
    bool Claim = false;            ///< False only asks how things stand.
    int64_t LastShopOpenTime = 0;  ///< Unix milliseconds, or 0 for never.
    RECORD_FIELDS(Claim, LastShopOpenTime)
};

/// What the daily reward gives and how often: the server grants by it, and the game believes no more of an answer.
namespace DailyRewardRules {

constexpr int Amount = 50;  ///< Coins, the same every day.
constexpr std::chrono::hours Interval{24};
constexpr int IntervalSeconds = std::chrono::seconds(Interval).count();

}  // namespace DailyRewardRules

struct RewardResponse {
    int SecondsRemaining = 0;  ///< Until the next claim, which is open at 0 or less.
    int RewardAmount = 0;      ///< What this answer grants, if it grants.
    int NextRewardAmount = 0;
    bool RewardGranted = false;
    int ShopNotificationCount = 0;
    RECORD_FIELDS(SecondsRemaining, RewardAmount, NextRewardAmount, RewardGranted, ShopNotificationCount)
};

/// The ways in which a shop item is unlocked.
namespace ShopItemUnlockType {

constexpr std::string_view RewardedAd = "RewardedAd";
constexpr std::string_view RedirectLink = "RedirectLink";
constexpr std::string_view Free = "Free";

constexpr bool IsSupported(std::string_view unlockType) {
    return unlockType == RewardedAd || unlockType == RedirectLink || unlockType == Free;
}

}  // namespace ShopItemUnlockType

}  // namespace VelmoraShared::DTOs
