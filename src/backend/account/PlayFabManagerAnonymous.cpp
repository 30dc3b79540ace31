/*
 * Signs the player in to the account behind the identity's custom id, looking first for one under
 * the legacy device id while that reclaim is pending. SignInAnonymously shares the attempt's state
 * with the social route: a credential that arrives during the login is parked there and used once
 * the outcome is known. A successful login is published through OnLoginSuccess, whose callback
 * links the custom id to a reclaimed account. The flags in `identity` are set only after the
 * server has answered, so a step that fails stays pending.
 */
#include "backend/account/PlayFabLoginPolicy.h"
#include "backend/account/PlayFabManager.h"

// The anonymous route, and the account that earlier versions kept under the device's identifier.

using namespace PlayFabLoginPolicy;

bool PlayFabManager::AnonymousFallbackCanLand() const {
    return PlayFabLoginPolicy::AnonymousFallbackCanLand(identity.Mode(), identity.AnonymousIdClaimed(),
                                                        identity.DeviceIdReclaimPending());
}

Task<> PlayFabManager::SignInAnonymously(Attempt attempt) {
    if (attempt->HasStarted()) co_return;
    // Set before the first co_await, so that UseSocialCredential parks a credential arriving
    // during the login instead of starting a second sign-in.
    attempt->AnonymousSignInStarted = true;
    const bool allowCreate = AllowAccountCreation(identity.Mode());
    auto& parked = attempt->CredentialAwaitingAnonymousSession;

    Reclaim reclaim;
    if (identity.DeviceIdReclaimPending()) reclaim = co_await ReclaimLegacyDeviceAccount();
    if (reclaim.error) {
        if (parked)
            Log::Info(
                "Legacy account reclaim failed while holding a social credential. Not spending it on a new account; "
                "the retry mints another.");
        co_return OnAnonymousLoginError(*reclaim.error, false, {});
    }
    if (!reclaim.found) {
        const AccountAnswer answer = co_await service.LoginWithCustomID(identity.CustomId(), allowCreate);
        if (answer.error) {
            const bool spends = ShouldSpendParkedCredential(answer.error->Code, allowCreate, parked.has_value());
            co_return OnAnonymousLoginError(*answer.error, allowCreate,
                                            spends ? std::exchange(parked, {}) : std::nullopt);
        }
        reclaim.found = {answer.login};
    }

    // There is no wait between storing the session and taking the parked credential: one that came
    // earlier is parked by now, and one that comes later is adopted by UseSocialCredential.
    attempt->AnonymousSession = {reclaim.found->Login, {}, reclaim.found->FromLegacyDeviceId};
    PublishAnonymousSession(*reclaim.found);
    if (const auto credential = std::exchange(parked, {}))
        AdoptSocialIdentity(*credential, *attempt->AnonymousSession, true);
}

void PlayFabManager::PublishAnonymousSession(const ExistingAccount& account) {
    OnLoginSuccess(account.Login, false, account.MergeSourceTicket, [this, isLegacy = account.FromLegacyDeviceId] {
        if (isLegacy) LinkAnonymousId(false, true);
    });
}

// Returns an error, an account, or neither when no account turned up. If both ids lead to
// accounts, the legacy one wins and the other's session ticket goes along as the merge source.
Task<PlayFabManager::Reclaim> PlayFabManager::ReclaimLegacyDeviceAccount() {
    std::optional<ExistingAccount> anonymous;
    if (identity.Mode() != AuthMode::FirstRun) {
        const AccountAnswer answer = co_await service.LoginWithCustomID(identity.CustomId(), false);
        if (answer.error && !answer.Is(AccountErrorCode::AccountNotFound)) co_return {.error = answer.error};
        if (!answer.error) anonymous = {answer.login};
    }
    const AccountAnswer probe = co_await service.LoginWithCustomID(identity.LegacyDeviceId(), false);
    if (!probe.error) co_return {ExistingAccount{probe.login, anonymous ? anonymous->Login.SessionTicket : "", true}};
    if (probe.Is(AccountErrorCode::AccountNotFound)) {
        identity.MarkDeviceIdReclaimed();
    } else if (!anonymous) {
        // With a usable account at hand a failed probe is not fatal: that account is returned and
        // the reclaim stays pending.
        co_return {.error = probe.error};
    }
    co_return {anonymous};
}

void PlayFabManager::OnAnonymousLoginError(const AccountError& error, bool allowCreate,
                                           std::optional<SocialCredential> spare) {
    switch (ClassifyAnonymousError(error.Code, allowCreate)) {
        case AnonymousErrorAction::Banned: return OnPlayerBanned(error);
        case AnonymousErrorAction::Retry: return ScheduleRetry("login", error);
        case AnonymousErrorAction::AccountDeleted: return OnAccountDeletedOnServer();
        case AnonymousErrorAction::AccountMissing: break;
    }
    // No account and no creation allowed: a credential handed over by the caller is the last way
    // in.
    if (spare) {
        LoginWithSocial(*spare);
    } else {
        Log::Warning("Anonymous id is not linked to any account; not creating one. Staying offline this session.");
        GiveUp();
    }
}

Task<> PlayFabManager::LinkAnonymousId(bool claim, bool finishesReclaim) {
    const AccountAnswer answer = co_await service.LinkCustomID(identity.CustomId());
    if (answer.error) co_return Log::Warning("Linking the anonymous id failed: {}", answer.error->Report);
    if (claim) identity.MarkAnonymousIdClaimed();
    if (finishesReclaim) identity.MarkDeviceIdReclaimed();
}

Task<> PlayFabManager::LinkDeviceId() {
    const std::string deviceId = identity.LegacyDeviceId();
    // Until the reclaim is finished the device id may still lead to an older account, so it is not
    // linked to this one yet.
    if (deviceId.empty() || !identity.DeviceIdReclaimed() || identity.LinkedDeviceId() == deviceId) co_return;
    const AccountAnswer answer = co_await service.LinkCustomID(deviceId);
    if (answer.error) co_return Log::Warning("Linking the device id failed: {}", answer.error->Report);
    identity.MarkDeviceIdLinked(deviceId);
}
