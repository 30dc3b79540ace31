#pragma once

#include "backend/account/AccountService.h"
#include "backend/account/IAccountMenu.h"
#include "backend/account/PlayFabIdentity.h"
#include "core/tasks/Cancellation.h"
#include "platform/OutsideServices.h"

class BackendClient;
struct PlayerStores;

/// Signs the player in and hands the session to the backend client.
///
/// It prefers the games platform's identity (the social route) and falls back on the installation's custom id (the
/// anonymous route). Within an attempt, whichever route starts first excludes the other: a social credential that
/// comes late is linked into the anonymous account, and where that identity has an account of its own the two are
/// merged. An account that earlier versions kept under the device's identifier is reclaimed on the way.
class PlayFabManager {
public:
    static constexpr int MaxRetries = 3;
    static constexpr double SocialAcquireTimeoutSeconds = 12;
    static constexpr double SocialAcquireDeadlineSeconds = 30;
    static constexpr double TransientSocialRetryDelaySeconds = 5;

    PlayFabManager(ServerLink& link, BackendClient& backend, PlayerStores& stores, Preferences& preferences,
                   OutsideServices outside);

    /// For each start of the menu, which is told the outcome for as long as it exists.
    template <class Menu>
    void StartPlayfab(Menu& startedMenu) {
        uiMenu = &startedMenu;
        uiMenuExists = startedMenu.LifetimeToken();
        OnMenuStarted();
    }

    /// Both do nothing while an attempt runs.
    void Login();
    Task<> RefreshSession();

    /// While the server deletes the account, a sign-in that could create an account waits for the outcome: it would
    /// make a new one under the same custom id and hand the device's data to it. A refresh, which creates nothing,
    /// goes on.
    void HoldSignInForDeletion();
    /// After a deletion the installation forgets its identity and stays signed out for the rest of the run, so that
    /// no request of the deleted account, still on its way, reaches another; the next start makes a new account.
    /// Otherwise a sign-in that waited runs now.
    void ReleaseSignIn(bool accountDeleted);
    /// Runs when a sign-in or a refresh learns that the server has deleted the account, from another device or by a
    /// request of this one whose answer was lost. The installation has then forgotten its identity, as after a
    /// deletion; the handler forgets the rest.
    void SetDeletedAccountHandler(std::function<void()> forget) { onAccountDeleted = std::move(forget); }

    bool IsClientLoggedIn() const { return service.IsClientLoggedIn(); }
    /// The account's id; empty until the first sign-in.
    const std::string& PlayfabID() const { return playfabId; }

    AccountService& Service() { return service; }
    IGamesPlatform& GamesPlatform() const { return *outside.gamesPlatform; }
    void ShowLeaderboard() { GamesPlatform().ShowLeaderboards(); }

private:
    using Step = std::function<void()>;

    struct SocialCredential {
        std::string ServerAuthCode;  ///< Spent by the one login or link that uses it.
        int64_t RequestedAtUtc = 0;  ///< Unix milliseconds.
        int64_t ReceivedAtUtc = 0;
    };

    enum class SocialUnavailableReason { NoAccount, Transient };
    using SocialAnswer = std::variant<SocialCredential, SocialUnavailableReason>;

    /// An account reached without the social identity.
    struct ExistingAccount {
        LoginResult Login;
        std::string MergeSourceTicket;    ///< Of an account to merge into this one; may be empty.
        bool FromLegacyDeviceId = false;  ///< Then the custom id does not lead to it yet.
    };

    /// Neither, when there is no such account.
    struct Reclaim {
        std::optional<ExistingAccount> found;
        std::optional<AccountError> error;
    };

    struct LoginAttempt {
        bool SocialSignInStarted = false;
        bool AnonymousSignInStarted = false;
        std::optional<ExistingAccount> AnonymousSession;  ///< Once published.
        std::optional<SocialCredential> CredentialAwaitingAnonymousSession;
        bool Finished = false;

        bool HasStarted() const { return SocialSignInStarted || AnonymousSignInStarted; }
    };
    using Attempt = std::shared_ptr<LoginAttempt>;

    // How an attempt ends: PlayFabManager.cpp
    void OnMenuStarted();
    IAccountMenu* Menu() const { return uiMenuExists && *uiMenuExists ? uiMenu : nullptr; }
    bool IsAttempting() const { return attemptInFlight && !attemptInFlight->Finished; }
    void FinishAttempt();
    void ForgetIdentity();
    void OnAccountDeletedOnServer();
    void OnLoginSuccess(const LoginResult& login, bool isSocial, const std::string& mergeTicket, Step followUp);
    void OnPlayerBanned(const AccountError& error);
    void ScheduleRetry(const char* subject, const AccountError& error);
    Task<> LoginAfter(float gameSeconds, CancellationToken token);
    void GiveUp();
    void SendLeaderboard();

    // PlayFabManagerAnonymous.cpp
    bool AnonymousFallbackCanLand() const;
    Task<> SignInAnonymously(Attempt attempt);
    void PublishAnonymousSession(const ExistingAccount& account);
    Task<Reclaim> ReclaimLegacyDeviceAccount();
    void OnAnonymousLoginError(const AccountError& error, bool allowCreate, std::optional<SocialCredential> spare);
    Task<> LinkAnonymousId(bool claim, bool finishesReclaim);
    Task<> LinkDeviceId();

    // PlayFabManagerSocial.cpp
    Task<> SignInSocially(Attempt attempt);
    Task<> SignInAnonymouslyIfSocialStalls(Attempt attempt);
    Task<SocialAnswer> AcquireSocialCredential();
    Task<SocialAnswer> FetchSocialCredential();
    Task<SocialAnswer> RefreshSocialCredential();
    void UseSocialCredential(const Attempt& attempt, const SocialCredential& credential);
    Task<> LoginAnonymousForAdoption(SocialCredential credential);
    Task<> AdoptSocialIdentity(SocialCredential credential, ExistingAccount anonymous, bool isPublished);
    Task<bool> MergeIntoSocialAccount(ExistingAccount anonymous);
    Task<> LoginWithSocial(SocialCredential credential);
    void PublishSocialSession(const ExistingAccount& account);
    void OnSocialLoginError(const AccountError& error);

    ServerLink& link;
    BackendClient& backend;
    PlayerStores& stores;
    OutsideServices outside;
    PlayFabIdentity identity;
    AccountService service;

    IAccountMenu* uiMenu = nullptr;
    Lifetime::Token uiMenuExists;
    bool platformSignedIn = false;
    std::string playfabId;
    int retryCount = 0;
    Attempt attemptInFlight;
    bool isRetryPending = false;  ///< Unless it has been cancelled.
    enum class Deletion { None, Pending, Done } deletion = Deletion::None;
    bool isSignInHeld = false;  ///< A sign-in waits for the deletion's outcome.
    CancellationSource delayedLoginCancellation;
    std::function<void()> onAccountDeleted;
};
