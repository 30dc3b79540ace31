#pragma once

#include <string_view>

namespace Velmora::UI::Feedback {

/// The failures that the player is told about.
enum class ErrorCode {
    Unknown = 0,
    NetworkUnreachable = 1,
    RequestTimeout = 2,
    ServerError = 3,
    Unauthorized = 4,
    Forbidden = 5,
    BadRequest = 6,
    NotFound = 7,
    PlayerNotFound = 8,
    RoomUnavailable = 9,
    RoomFull = 10,
    MapUnavailable = 11,
    ChatRejected = 12,
    SyncConflict = 13,
    PublicMapLimitReached = 14,
    PrivateMapLimitReached = 15,
    FavoriteLimitReached = 16,
    NameTaken = 17,
    NameRejected = 18,
    NameChangeLimitReached = 19,
    LocalStorageError = 20,
    DataMigrationFailed = 21,
    KickedByServer = 22,
    TooManyRequests = 23,
    PhoneNumberRejected = 24,
    EmailRejected = 25,
    LinkRejected = 26,
    HandleRejected = 27,
    AddressRejected = 28,
    FriendRequestUnavailable = 29,
    FriendRequestCooldown = 30,
    AccountDeleted = 31,
};

namespace ErrorCatalog {

/// The key of the code's message, and that of `Unknown` for a value that has none.
std::string_view GetKey(ErrorCode code);

}  // namespace ErrorCatalog

}  // namespace Velmora::UI::Feedback

using Velmora::UI::Feedback::ErrorCode;
