/*
 * Obtains a credential from the games platform and decides whether it logs in directly, waits for
 * an anonymous login, or is linked to an anonymous account. SignInSocially and
 * SignInAnonymouslyIfSocialStalls work on the same attempt, and after a wait they compare it with
 * `attemptInFlight` so that a superseded attempt changes nothing. UseSocialCredential picks the
 * path from the attempt's flags. If the credential turns out to belong to another account,
 * MergeIntoSocialAccount logs in there and passes the anonymous session's ticket on as the merge
 * source. Successful paths end in OnLoginSuccess or, when a session is already published, in an
 * updated login record.
 */
#include "backend/account/PlayFabLoginPolicy.h"
#include "backend/account/PlayFabManager.h"
#include "core/tasks/CompletionSource.h"
#include "engine/objects/Time.h"
#include "engine/objects/Wait.h"

// The social route: the games platform's credential, and what becomes of an anonymous account when it arrives.

using namespace PlayFabLoginPolicy;

namespace {

std::string NameOf(AccountErrorCode code) {
    switch (code) {
        case AccountErrorCode::InvalidParams: return "InvalidParams";
        case AccountErrorCode::AccountNotFound: return "AccountNotFound";
        case AccountErrorCode::ServiceUnavailable: return "ServiceUnavailable";
        case AccountErrorCode::APIRequestsDisabledForTitle: return "APIRequestsDisabledForTitle";
        default: return std::to_string(static_cast<int>(code));
    }
}

double SecondsBetween(int64_t fromMillis, int64_t toMillis) {
    return static_cast<double>(toMillis - fromMillis) / 1000;
}

// TrySetResult lets several forwarded tasks compete for one source: the first result stands and
// later ones are ignored.
template <class T>
Task<> Forward(Task<T> task, CompletionSource<T> to) {
    to.TrySetResult(co_await task);
}

template <class T>
Task<T> After(double realSeconds, T value) {
    co_await Wait::RealSeconds(realSeconds);
    co_return value;
}

}  // namespace

Task<> PlayFabManager::SignInSocially(Attempt attempt) {
    SocialAnswer answer = co_await AcquireSocialCredential();
    if (attempt != attemptInFlight) co_return;
    if (const auto* reason = std::get_if<SocialUnavailableReason>(&answer)) {
        // Copied out because `reason` points into `answer`, which is assigned again below.
        const bool isTransient = *reason == SocialUnavailableReason::Transient;
        // Not awaited, so the anonymous login runs while the second social try is waiting. After a
        // transient failure it starts only if it can land; otherwise the attempt stays unstarted
        // and the stall watch may still end it.
        if (!isTransient || AnonymousFallbackCanLand()) SignInAnonymously(attempt);
        if (!isTransient) co_return;
        co_await Wait::RealSeconds(TransientSocialRetryDelaySeconds);
        if (attempt != attemptInFlight) co_return;
        answer = co_await AcquireSocialCredential();
    }
    const auto* credential = std::get_if<SocialCredential>(&answer);
    if (!credential) co_return Log::Info("Social sign-in is still unavailable. The next launch will try again.");
    if (attempt == attemptInFlight) UseSocialCredential(attempt, *credential);
}

// Watches in two stages. After the timeout it falls back to an anonymous login if that can land;
// if not, it keeps waiting until the deadline and then gives up. An attempt that has started or
// been replaced ends the watch.
Task<> PlayFabManager::SignInAnonymouslyIfSocialStalls(Attempt attempt) {
    const auto isStalled = [&] { return attempt == attemptInFlight && !attempt->HasStarted(); };
    co_await Wait::RealSeconds(SocialAcquireTimeoutSeconds);
    if (!isStalled()) co_return;
    if (AnonymousFallbackCanLand()) {
        Log::Info("Social sign-in has not answered in {}s. Continuing without it and adopting it later if it arrives.",
                  SocialAcquireTimeoutSeconds);
        SignInAnonymously(attempt);
        co_return;
    }
    // The deadline counts from the start of the watch, so only the remainder is waited for here.
    co_await Wait::RealSeconds(SocialAcquireDeadlineSeconds - SocialAcquireTimeoutSeconds);
    if (!isStalled()) co_return;
    Log::Warning(
        "Social sign-in never answered and there is no anonymous account to fall back to. Staying offline after {}s.",
        SocialAcquireDeadlineSeconds);
    GiveUp();
}

Task<PlayFabManager::SocialAnswer> PlayFabManager::AcquireSocialCredential() {
    using enum IGamesPlatform::SignInStatus;
    if (!GamesPlatform().IsAvailable()) co_return SocialUnavailableReason::NoAccount;
    const auto status = co_await GamesPlatform().SignIn();
    // A cancelled sign-in counts as having no account, which SignInSocially does not retry. Other
    // failures are transient and get a second try.
    if (status != Success)
        co_return status == Canceled ? SocialUnavailableReason::NoAccount : SocialUnavailableReason::Transient;
    // The exchange lets only the first successful platform sign-in send the leaderboard, since
    // later credentials pass through here too.
    if (!std::exchange(platformSignedIn, true)) SendLeaderboard();
    co_return co_await FetchSocialCredential();
}

Task<PlayFabManager::SocialAnswer> PlayFabManager::FetchSocialCredential() {
    // Taken before the request, so that a failed link can log both the age of the code and how
    // long its delivery took.
    const int64_t requestedAt = Time::UtcMillis();
    const std::string code = co_await GamesPlatform().RequestServerSideAccess();
    if (!code.empty()) co_return SocialCredential{code, requestedAt, Time::UtcMillis()};
    Log::Warning("Google Play Games returned an empty server auth code. Continuing without a social identity.");
    co_return SocialUnavailableReason::Transient;
}

/// No stall watch runs any more by now, so this wait has a limit of its own.
Task<PlayFabManager::SocialAnswer> PlayFabManager::RefreshSocialCredential() {
    // A race between a new credential and a timer that yields Transient. Both write to the same
    // source, so the caller gets whichever comes first, and a credential that arrives after the
    // limit is dropped.
    const CompletionSource<SocialAnswer> first;
    Forward(FetchSocialCredential(), first);
    Forward(After<SocialAnswer>(SocialAcquireTimeoutSeconds, SocialUnavailableReason::Transient), first);
    return first.GetTask();
}

// With an anonymous session the credential is adopted at once; with an anonymous login under way
// it is parked for SignInAnonymously to pick up. Otherwise the social route starts, going through
// the anonymous account first if that may be a separate one.
void PlayFabManager::UseSocialCredential(const Attempt& attempt, const SocialCredential& credential) {
    if (attempt->AnonymousSession) {
        AdoptSocialIdentity(credential, *attempt->AnonymousSession, true);
    } else if (attempt->AnonymousSignInStarted) {
        attempt->CredentialAwaitingAnonymousSession = credential;
    } else {
        attempt->SocialSignInStarted = true;
        const bool mayBeSeparate = AnonymousAccountMayBeSeparate(identity.Mode(), identity.AnonymousIdClaimed(),
                                                                 identity.DeviceIdReclaimPending());
        mayBeSeparate ? LoginAnonymousForAdoption(credential) : LoginWithSocial(credential);
    }
}

Task<> PlayFabManager::LoginAnonymousForAdoption(SocialCredential credential) {
    Reclaim anonymous;
    if (identity.DeviceIdReclaimPending()) {
        anonymous = co_await ReclaimLegacyDeviceAccount();
    } else {
        const AccountAnswer answer = co_await service.LoginWithCustomID(identity.CustomId(), false);
        // `found` is filled even when the login failed, so the error has to be checked before it
        // is used.
        anonymous = {ExistingAccount{answer.login}, answer.error};
    }
    // The credential goes along as the spare: if the anonymous account is missing,
    // OnAnonymousLoginError logs in with it instead of giving up.
    if (anonymous.error) co_return OnAnonymousLoginError(*anonymous.error, false, credential);
    anonymous.found ? AdoptSocialIdentity(credential, *anonymous.found, false) : LoginWithSocial(credential);
}

// Links the credential to the anonymous account that is logged in. `isPublished` tells whether
// OnLoginSuccess has already run for that account: if so, only the login record and the id link
// are updated; if not, one of the publish calls must still follow, even when the link fails, or
// the player would be left without a session.
Task<> PlayFabManager::AdoptSocialIdentity(SocialCredential credential, ExistingAccount anonymous, bool isPublished) {
    const AccountAnswer link = co_await service.LinkGooglePlayGamesServicesAccount(credential.ServerAuthCode);
    if (!link.error || link.Is(AccountErrorCode::AccountAlreadyLinked)) {
        if (!isPublished) co_return PublishSocialSession(anonymous);
        identity.RecordLogin(anonymous.Login.PlayFabId, true);
        co_return co_await LinkAnonymousId(true, anonymous.FromLegacyDeviceId);
    }
    if (link.Is(AccountErrorCode::AccountBanned)) co_return OnPlayerBanned(*link.error);
    if (link.Is(AccountErrorCode::LinkedAccountAlreadyClaimed)) {
        // False means that the other account could not be entered, and the anonymous session is
        // kept.
        if (co_await MergeIntoSocialAccount(anonymous)) co_return;
    } else {
        Log::Info("Social link failed: auth code requested {:.1f}s ago, delivered after {:.1f}s.",
                  SecondsBetween(credential.RequestedAtUtc, Time::UtcMillis()),
                  SecondsBetween(credential.RequestedAtUtc, credential.ReceivedAtUtc));
        Log::Error("Linking the social identity failed ({}): {}", NameOf(link.error->Code), link.error->Report);
    }
    if (!isPublished) PublishAnonymousSession(anonymous);
}

Task<bool> PlayFabManager::MergeIntoSocialAccount(ExistingAccount anonymous) {
    // A server auth code can be exchanged only once and the link attempt has used the first, so
    // the login needs a new one.
    const SocialAnswer fresh = co_await RefreshSocialCredential();
    const auto* credential = std::get_if<SocialCredential>(&fresh);
    if (!credential) {
        Log::Warning(
            "Could not mint a second social credential after a link conflict. Staying on the anonymous account this "
            "session.");
        co_return false;
    }
    const AccountAnswer answer = co_await service.LoginWithGooglePlayGamesServices(credential->ServerAuthCode);
    if (answer.error) {
        Log::Warning("Social login after a link conflict failed: {}", answer.error->Report);
        co_return false;
    }
    // The session is now the social account's, while the ticket of the anonymous one travels with
    // it as the merge source.
    PublishSocialSession({answer.login, anonymous.Login.SessionTicket, anonymous.FromLegacyDeviceId});
    co_return true;
}

Task<> PlayFabManager::LoginWithSocial(SocialCredential credential) {
    const AccountAnswer answer = co_await service.LoginWithGooglePlayGamesServices(credential.ServerAuthCode);
    answer.error ? OnSocialLoginError(*answer.error) : PublishSocialSession({answer.login});
}

// Also links this device's custom id to the account and marks it claimed, so that later anonymous
// logins lead to the same account.
void PlayFabManager::PublishSocialSession(const ExistingAccount& account) {
    OnLoginSuccess(account.Login, true, account.MergeSourceTicket,
                   [this, isLegacy = account.FromLegacyDeviceId] { LinkAnonymousId(true, isLegacy); });
}

void PlayFabManager::OnSocialLoginError(const AccountError& error) {
    switch (ClassifySocialError(error.Code)) {
        case SocialErrorAction::Banned: return OnPlayerBanned(error);
        case SocialErrorAction::Retry: return ScheduleRetry("social login", error);
        case SocialErrorAction::Fatal: Log::Error("Fatal PlayFab error: {}", error.Report); return GiveUp();
        case SocialErrorAction::CredentialRejected: break;
    }
    Log::Warning("PlayFab rejected the social credential: {}", error.Report);
    // If the anonymous route has already run in this attempt, falling back to it again could go
    // round in circles, so the attempt ends here.
    if (!IsAttempting() || attemptInFlight->AnonymousSignInStarted) return GiveUp();
    // SignInAnonymously returns at once for an attempt that has started, so the flag has to be
    // cleared first.
    attemptInFlight->SocialSignInStarted = false;
    SignInAnonymously(attemptInFlight);
}
