#pragma once

#include "backend/dto/AccountRecords.h"
#include "backend/dto/MapRecords.h"
#include "backend/dto/RoomRecords.h"
#include "backend/dto/ServerRecords.h"

namespace VelmoraShared::Validation {

/// In UTF-16 code units.
namespace PlayerTextLimits {
constexpr int DisplayNameMaxLength = 64;
constexpr int MapNameMaxLength = 50;
constexpr int MapIdMaxLength = 32;
constexpr int LanguageKeyMaxLength = 16;
}  // namespace PlayerTextLimits

// Whether a body has its required members and keeps the limits. The server checks; the game sends without asking.
bool IsValid(const DTOs::AddMapRequest& request);
bool IsValid(const DTOs::UpdateMapRequest& request);
bool IsValid(const DTOs::AddFavoriteRequest& request);
bool IsValid(const DTOs::StartRoomRequest& request);
bool IsValid(const DTOs::TextModerationRequest& request);
bool IsValid(const DTOs::MergeAccountRequest& request);
bool IsValid(const DTOs::RenamePlayerRequest& request);
bool IsValid(const DTOs::AdminMergeAccountRequest& request);

}  // namespace VelmoraShared::Validation
