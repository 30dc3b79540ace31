/*
 * Decides for each request body whether its required members are there and its texts keep the
 * limits of PlayerTextLimits. The overloads of IsValid are built from a few small helpers, and
 * they only answer yes or no: nothing is trimmed or corrected, and the caller isn't told which
 * rule failed.
 */
#include "backend/dto/RequestRules.h"

#include "core/HiddenCharacters.h"
#include "core/Unicode.h"

namespace VelmoraShared::Validation {

using namespace PlayerTextLimits;

namespace {

// Counts UTF-16 units, not bytes or visible characters: an emoji outside the basic plane counts as
// two, so 32 of them fill a display name of 64.
bool Fits(std::string_view text, int maxLength) {
    return Unicode::Utf16Length(text) <= maxLength;
}

bool IsGivenAndFits(std::string_view text, int maxLength) {
    return !Unicode::IsBlank(text) && Fits(text, maxLength);
}

// Shared by maps and favourites, which name these members alike. Data starts out set in both
// records, so that test fails only where it has been emptied.
bool IsCompleteUpload(const auto& request) {
    return IsGivenAndFits(request.Id, MapIdMaxLength) && IsGivenAndFits(request.Name, MapNameMaxLength) &&
           request.Data && !request.Image.empty();
}

}  // namespace

// An absent revision counts as 0 and passes, as an older game sends none; -1 is refused.
bool IsValid(const DTOs::AddMapRequest& request) {
    return IsCompleteUpload(request) && Fits(request.CreatorName, DisplayNameMaxLength) &&
           request.BaseRevision.value_or(0) >= 0;
}

// An unset name counts as empty text and passes, so a body that changes only the visibility is
// valid.
bool IsValid(const DTOs::UpdateMapRequest& request) {
    return Fits(request.Name.value_or(""), MapNameMaxLength);
}

bool IsValid(const DTOs::AddFavoriteRequest& request) {
    return IsCompleteUpload(request) && Fits(request.SourceMapId.value_or(""), MapIdMaxLength);
}

// Unlike an uploaded map, a room may come without an image.
bool IsValid(const DTOs::StartRoomRequest& request) {
    return IsGivenAndFits(request.Language, LanguageKeyMaxLength) &&
           !Unicode::HoldsHiddenCharacters(request.Language) && IsGivenAndFits(request.Name, MapNameMaxLength) &&
           Fits(request.CreatorName, DisplayNameMaxLength) && request.Data;
}

// Text can hold characters and still show nothing, so blankness is tested both as stored and as
// shown, and the length limit is likewise applied twice.
bool IsValid(const DTOs::TextModerationRequest& request) {
    return IsGivenAndFits(request.Text, DisplayNameMaxLength) && !Unicode::IsBlankAsShown(request.Text) &&
           Unicode::ReadsWithin(request.Text, DisplayNameMaxLength);
}

bool IsValid(const DTOs::MergeAccountRequest& request) {
    return !Unicode::IsBlank(request.SourceSessionTicket);
}

bool IsValid(const DTOs::RenamePlayerRequest& request) {
    return IsGivenAndFits(request.DisplayName, DisplayNameMaxLength) &&
           !Unicode::HoldsHiddenCharacters(request.DisplayName);
}

// Both ids must be given, but nothing here compares them, so equal ids pass.
bool IsValid(const DTOs::AdminMergeAccountRequest& request) {
    return !Unicode::IsBlank(request.SourcePlayFabId) && !Unicode::IsBlank(request.TargetPlayFabId);
}

}  // namespace VelmoraShared::Validation
