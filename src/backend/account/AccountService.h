#pragma once

#include "backend/dto/SignInRecords.h"
#include "core/tasks/Task.h"

class ServerLink;

/// How a login or a link ended.
struct AccountAnswer {
    LoginResult login;  ///< Of a login that succeeded.
    std::optional<AccountError> error;

    bool Is(AccountErrorCode code) const { return error && error->Code == code; }
};

/// The client of the account service. A login makes its account the current session's, and a link acts on that one.
class AccountService {
public:
    /// Platform ids beside their account ids, or nothing when the lookup failed.
    using IdPairs = std::optional<std::vector<std::pair<std::string, std::string>>>;

    AccountService(ServerLink& link, std::string deviceKey) : link(link), deviceKey(std::move(deviceKey)) {}

    bool IsClientLoggedIn() const { return !sessionTicket.empty(); }
    void SignOut() { sessionTicket.clear(); }
    const std::string& SessionTicket() const { return sessionTicket; }

    Task<AccountAnswer> LoginWithCustomID(const std::string& customId, bool createAccount);
    /// Creates the account when there is none.
    Task<AccountAnswer> LoginWithGooglePlayGamesServices(const std::string& serverAuthCode);
    /// Takes the id away from any other account.
    Task<AccountAnswer> LinkCustomID(const std::string& customId);
    /// Refused when the identity has an account already.
    Task<AccountAnswer> LinkGooglePlayGamesServicesAccount(const std::string& serverAuthCode);

    Task<IdPairs> GetPlayFabIDsFromGooglePlayGamesPlayerIDs(std::vector<std::string> ids);
    Task<IdPairs> GetPlayFabIDsFromGameCenterIDs(std::vector<std::string> ids);

private:
    using Reader = std::function<void(std::string_view json)>;

    Task<std::optional<AccountError>> Call(std::string operation, std::string json, Reader read);
    Task<AccountAnswer> Login(std::string operation, VelmoraShared::Accounts::IdentityRequest request);
    Task<AccountAnswer> Link(std::string operation, VelmoraShared::Accounts::IdentityRequest request);
    Task<IdPairs> LookUp(std::string operation, std::vector<std::string> ids);

    ServerLink& link;
    std::string deviceKey;
    std::string sessionTicket;
};
