#include "backend/account/AccountDeletion.h"

#include "backend/BackendClient.h"
#include "backend/account/PlayFabManager.h"
#include "backend/sync/MapSyncService.h"
#include "storage/sync/PlayerStores.h"

Task<bool> AccountDeletion::Request() {
    account.HoldSignInForDeletion();
    const bool isDeleted = co_await backend.RequestAccountDeletion();
    account.ReleaseSignIn(isDeleted);
    if (!isDeleted) co_return false;
    backend.ForgetAccount();
    stores.StartOver();
    // A sync that was running may still write what it knew of the account's maps into the libraries.
    co_await mapSync.StopAsync();
    stores.maps.ForgetAll();
    stores.favorites.ForgetAll();
    co_return true;
}
