#include "backend/dto/AnswerLimits.h"

#include "core/Unicode.h"

namespace VelmoraShared::Validation {

using namespace PlayerTextLimits;

namespace {

void Hold(std::string& text, int maxLength) {
    text = Unicode::Truncated(text, maxLength);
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

}  // namespace VelmoraShared::Validation
