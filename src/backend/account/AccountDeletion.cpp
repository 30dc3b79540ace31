#include "backend/account/AccountDeletion.h"

#include "backend/BackendClient.h"
#include "backend/account/PlayFabManager.h"
#include "backend/feedback/ErrorToast.h"
#include "backend/sync/MapSyncService.h"
#include "storage/sync/PlayerStores.h"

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
    if (!isRequesting && !isForgotten) ErrorToast::Show(ErrorCode::AccountDeleted);
    co_await Forget();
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
