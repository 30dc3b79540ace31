#include "backend/account/AccountDeletion.h"

#include "backend/BackendClient.h"
#include "backend/account/PlayFabManager.h"
#include "backend/feedback/ErrorToast.h"
#include "backend/sync/MapSyncService.h"
#include "engine/objects/Wait.h"
#include "platform/Preferences.h"
#include "storage/sync/PlayerStores.h"

namespace {

/// Set while the player has not yet seen that the account was deleted. The identity's own keys go with the account;
/// this one outlives them.
constexpr std::string_view UntoldKey = "AccountDeletionUntold";

}  // namespace

Task<bool> AccountDeletion::Request() {
    if (isForgotten) co_return true;
    account.HoldSignInForDeletion();
    isRequesting = true;
    // Also true when the server had deleted the account already, by a request whose answer was lost.
    const bool isDeleted = co_await backend.RequestAccountDeletion();
    isRequesting = false;
    account.ReleaseSignIn(isDeleted);
    if (!isDeleted) co_return false;
    co_await Forget();
    co_return true;
}

Task<> AccountDeletion::ForgetDeletedAccount() {
    if (!isRequesting && !isForgotten) Tell();
    co_await Forget();
}

void AccountDeletion::TellIfUntold() {
    if (preferences.HasKey(UntoldKey)) Tell();
}

void AccountDeletion::Tell() {
    if (std::exchange(isTold, true)) return;
    preferences.SetInt(UntoldKey, 1);
    ErrorToast::Show(ErrorCode::AccountDeleted);
    UnmarkOnceSeen();
}

Task<> AccountDeletion::UnmarkOnceSeen() {
    // No frame runs while the game quits, so a toast shown then leaves the mark for the next start.
    co_await Wait::RealSeconds(ErrorToast::ToastDuration);
    preferences.DeleteKey(UntoldKey);
}

Task<> AccountDeletion::Forget() {
    if (std::exchange(isForgotten, true)) co_return;
    backend.ForgetAccount();
    stores.StartOver();
    // A sync that was running may still write what it knew of the account's maps into the libraries.
    co_await mapSync.StopAsync();
    stores.maps.ForgetAll();
    stores.favorites.ForgetAll();
}
