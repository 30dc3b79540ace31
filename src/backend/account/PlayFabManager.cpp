/*
 * Starts the sign-in attempts and brings them to their end. Login lets the social and the
 * anonymous route share one LoginAttempt, which ends in OnLoginSuccess, OnPlayerBanned,
 * ScheduleRetry or GiveUp; until it is marked finished, further calls of Login start nothing. The
 * deletion state stands above this: Pending parks a login, and Done turns it into GiveUp for the
 * rest of the run. The backend and the menu, if it still exists, hear the outcome.
 */
#include "backend/account/PlayFabManager.h"

#include <unistd.h>

#include "backend/BackendClient.h"
#include "backend/account/PlayFabLoginPolicy.h"
#include "backend/client/ServerLink.h"
#include "core/AppSettings.h"
#include "core/Hash.h"
#include "core/UnixMillis.h"
#include "engine/objects/Wait.h"
#include "engine/text/LocalDates.h"
#include "storage/sync/PlayerStores.h"

namespace {

/// Differs between two installations even when one is a copy of the other, and gives away neither.
std::string DeviceKey(const std::string& customId, const std::filesystem::path& dataFolder) {
    // The last byte is never offered to gethostname and stays zero, so a name that fills the
    // buffer still ends.
    std::array<char, 256> host{};
    gethostname(host.data(), host.size() - 1);
    return Sha256Hex(fmt::format("{}\n{}\n{}", customId, host.data(), dataFolder.string()));
}

std::string BanDate(const std::vector<std::string>& texts) {
    // Only the first text counts. Without one, or when it is no date, the result is empty and the
    // panel keeps its own text.
    const auto date = texts.empty() ? std::nullopt : ParseIso8601(texts.front());
    return date ? LocalDates::Full(ToUnixMillis(*date)) : "";
}

}  // namespace

// The order of the members matters: the identity reads the services already moved into outside,
// and the service's device key needs the identity's custom id, which is created here on a first
// run.
PlayFabManager::PlayFabManager(ServerLink& link, BackendClient& backend, PlayerStores& stores, Preferences& preferences,
                               OutsideServices given)
    : link(link),
      backend(backend),
      stores(stores),
      outside(std::move(given)),
      identity(preferences, outside.deviceIdentifier),
      service(link, DeviceKey(identity.CustomId(), stores.storage.PersistentRoot())) {}

void PlayFabManager::OnMenuStarted() {
    outside.ratePrompt->ShowIfDue();
    if (link.IsOffline()) return GiveUp();
    if (!IsClientLoggedIn()) return Login();
    // The account service can hold a session that the backend lacks, for instance after
    // OnLoginFailed; the ticket is then handed over again without a new login.
    if (!backend.IsLoggedIn()) backend.OnPlayFabLoginSuccess(service.SessionTicket());
    if (Menu()) Menu()->ShowWhenOnline();
    SendLeaderboard();
}

void PlayFabManager::Login() {
    if (deletion == Deletion::Done) return GiveUp();
    if (deletion == Deletion::Pending) {
        isSignInHeld = true;
        return;
    }
    if (IsAttempting()) return;
    // Each route keeps its own pointer to the attempt, so one that finishes late looks at the
    // attempt it belongs to, even when a newer one has taken its place here.
    const Attempt attempt = attemptInFlight = std::make_shared<LoginAttempt>();
    SignInAnonymouslyIfSocialStalls(attempt);
    SignInSocially(attempt);
}

// Renews the session through the custom id alone, and falls back on a full login whenever that id
// might not lead to the current account. For example, a social device whose custom id is not yet
// claimed goes straight to Login.
Task<> PlayFabManager::RefreshSession() {
    if (deletion == Deletion::Done) co_return GiveUp();
    if (IsAttempting()) co_return;
    if (playfabId.empty() ||
        !PlayFabLoginPolicy::CustomIdReachesCurrentAccount(identity.Mode(), identity.AnonymousIdClaimed())) {
        co_return Login();
    }
    const AccountAnswer answer = co_await service.LoginWithCustomID(identity.CustomId(), false);
    // Asked again because the deletion may have finished during the wait. It comes first, so that
    // even a successful answer is not passed to the backend.
    if (deletion == Deletion::Done) {
        GiveUp();
    } else if (answer.Is(AccountErrorCode::AccountDeleted)) {
        OnAccountDeletedOnServer();
    } else if (answer.error) {
        Log::Warning("Session refresh failed: {}", answer.error->Report);
        Login();
    } else if (answer.login.PlayFabId != playfabId) {
        Log::Warning("Session refresh landed on a different account. Running a full login instead.");
        Login();
    } else {
        // The session is good again, so a retry still waiting would only repeat the login.
        delayedLoginCancellation.Cancel();
        retryCount = 0;
        backend.OnPlayFabSessionRefreshed(answer.login.SessionTicket);
        if (Menu()) Menu()->ShowOfflineIcon(false);
    }
}

void PlayFabManager::HoldSignInForDeletion() {
    deletion = Deletion::Pending;
}

void PlayFabManager::ReleaseSignIn(bool accountDeleted) {
    const bool wasHeld = std::exchange(isSignInHeld, false);
    if (!accountDeleted) {
        // Reset before Login, which would otherwise see Pending and park itself again.
        deletion = Deletion::None;
        if (wasHeld) Login();
        return;
    }
    ForgetIdentity();
    GiveUp();
}

void PlayFabManager::ForgetIdentity() {
    // Done is never left again in this run, so logins and late answers that check it end in
    // GiveUp.
    deletion = Deletion::Done;
    delayedLoginCancellation.Cancel();
    service.SignOut();
    playfabId.clear();
    identity.Forget();
}

void PlayFabManager::OnAccountDeletedOnServer() {
    Log::Warning("The account has been deleted on the server. Starting over as a new player at the next start.");
    ForgetIdentity();
    // Before the backend hears that the sign-in failed, so that a request waiting for it knows why.
    if (onAccountDeleted) onAccountDeleted();
    GiveUp();
}

void PlayFabManager::FinishAttempt() {
    if (attemptInFlight) attemptInFlight->Finished = true;
}

void PlayFabManager::OnLoginSuccess(const LoginResult& login, bool isSocial, const std::string& mergeTicket,
                                    Step followUp) {
    // An answer that arrives after the deletion must stop here: RecordLogin would write back keys
    // that Forget has removed.
    if (deletion == Deletion::Done) return GiveUp();
    retryCount = 0;
    delayedLoginCancellation.Cancel();
    FinishAttempt();
    playfabId = login.PlayFabId;
    identity.RecordLogin(playfabId, isSocial);
    stores.session.SetPlayerName(login.DisplayName);
    // The backend decides when this step runs. The route's own follow-up, which may be empty, goes
    // before the linking of the device id.
    backend.OnPlayFabLoginSuccess(login.SessionTicket, mergeTicket, [this, followUp] {
        if (followUp) followUp();
        LinkDeviceId();
    });
    SendLeaderboard();
    if (!Menu()) return;
    Menu()->ShowOfflineIcon(false);
    Menu()->ShowWhenOnline();
}

// A ban ends the attempt without a retry and cancels one that is waiting.
void PlayFabManager::OnPlayerBanned(const AccountError& error) {
    delayedLoginCancellation.Cancel();
    FinishAttempt();
    backend.OnLoginFailed();
    if (!Menu()) return;
    if (error.Details.empty()) return Menu()->ShowBanPanel("", "");
    // Only the first entry is shown: its key is the reason, and its list holds the date.
    const auto& [reason, dates] = *error.Details.begin();
    Menu()->ShowBanPanel(reason, BanDate(dates));
}

void PlayFabManager::ScheduleRetry(const char* subject, const AccountError& error) {
    if (!PlayFabLoginPolicy::HasRetriesLeft(retryCount, MaxRetries)) {
        Log::Warning("Failed PlayFab {}: {}", subject, error.Report);
        return GiveUp();
    }
    // Also with a retry pending, which could not start while this attempt counted as running.
    FinishAttempt();
    // The flag alone is not enough, since a cancelled wait can leave it set. A retry that is still
    // live is kept, and the count does not rise.
    if (isRetryPending && !delayedLoginCancellation.Token().IsCancelled()) return;
    if (Menu()) Menu()->ShowOfflineIcon(true);
    // The count rises first, so the delays are 2, 4 and 8 seconds; the fourth failure in a row
    // finds the count at 3 and gives up.
    const float delay = PlayFabLoginPolicy::RetryDelaySeconds(++retryCount);
    Log::Info("Retrying {} in {} seconds...", subject, delay);
    LoginAfter(delay, delayedLoginCancellation.Renew());
}

Task<> PlayFabManager::LoginAfter(float gameSeconds, CancellationToken token) {
    isRetryPending = true;
    co_await Wait::Seconds(gameSeconds, token);
    // Cleared before Login, so that a failure of the new attempt can schedule the next retry.
    isRetryPending = false;
    Login();
}

// Ends the attempt as offline. The count starts at zero again, so a later Login has all its
// retries.
void PlayFabManager::GiveUp() {
    retryCount = 0;
    FinishAttempt();
    if (Menu()) Menu()->ShowOfflineIcon(true);
    backend.OnLoginFailed();
}

void PlayFabManager::SendLeaderboard() {
    // Without the games platform no score is sent, and the leaderboard button is not shown from
    // here.
    if (!platformSignedIn) return;
    const ContentNode boards = AppSettings()["leaderboards"];
    GamesPlatform().ReportScore(boards["regrabs"].As<std::string>(), stores.money.MoneyData().regrabsCount);
    GamesPlatform().ReportScore(boards["sticks"].As<std::string>(), stores.money.MoneyData().sticksCount);
    if (Menu()) Menu()->ShowLeaderboardButton();
}
