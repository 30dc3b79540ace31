/*
 * Turns a failure code into the key under which a label finds its message, one fixed key for each
 * code. It keeps no state and allocates nothing: the views it returns point at string literals,
 * which live as long as the program, so a caller may hold on to them.
 */
#include "backend/feedback/ErrorCode.h"

namespace Velmora::UI::Feedback {

// The switch has no default, so a compiler that warns about unhandled enumerators can point out a
// new code that was given no key here. Without a case, such a code would still compile and show
// the message for unknown errors.
std::string_view ErrorCatalog::GetKey(ErrorCode code) {
    switch (code) {
        // Leaves the switch for the return at the end, so the fallback key is written only once.
        case ErrorCode::Unknown: break;
        case ErrorCode::NetworkUnreachable: return "error.network_unreachable";
        case ErrorCode::RequestTimeout: return "error.request_timeout";
        case ErrorCode::ServerError: return "error.server_error";
        case ErrorCode::Unauthorized: return "error.unauthorized";
        case ErrorCode::Forbidden: return "error.forbidden";
        case ErrorCode::BadRequest: return "error.bad_request";
        case ErrorCode::NotFound: return "error.not_found";
        case ErrorCode::PlayerNotFound: return "error.player_not_found";
        case ErrorCode::RoomUnavailable: return "error.room_unavailable";
        case ErrorCode::RoomFull: return "error.room_full";
        case ErrorCode::MapUnavailable: return "error.map_unavailable";
        case ErrorCode::ChatRejected: return "error.chat_rejected";
        case ErrorCode::SyncConflict: return "error.sync_conflict";
        case ErrorCode::PublicMapLimitReached: return "error.public_map_limit_reached";
        case ErrorCode::PrivateMapLimitReached: return "error.private_map_limit_reached";
        case ErrorCode::FavoriteLimitReached: return "error.favorite_limit_reached";
        case ErrorCode::NameTaken: return "error.name_taken";
        case ErrorCode::NameRejected: return "error.name_rejected";
        case ErrorCode::NameChangeLimitReached: return "error.name_change_limit_reached";
        case ErrorCode::LocalStorageError: return "error.local_storage_error";
        case ErrorCode::DataMigrationFailed: return "error.data_migration_failed";
        case ErrorCode::KickedByServer: return "error.kicked_by_server";
        case ErrorCode::TooManyRequests: return "error.too_many_requests";
        case ErrorCode::PhoneNumberRejected: return "error.phone_number_rejected";
        case ErrorCode::EmailRejected: return "error.email_rejected";
        case ErrorCode::LinkRejected: return "error.link_rejected";
        case ErrorCode::HandleRejected: return "error.handle_rejected";
        case ErrorCode::AddressRejected: return "error.address_rejected";
        case ErrorCode::FriendRequestUnavailable: return "error.friend_request_unavailable";
        case ErrorCode::FriendRequestCooldown: return "error.friend_request_cooldown";
        case ErrorCode::AccountDeleted: return "error.account_deleted";
    }
    // Also reached by a number cast to the enum that matches no enumerator, such as 99: no case
    // takes it, and the caller still gets a usable key.
    return "error.unknown";
}

}  // namespace Velmora::UI::Feedback
