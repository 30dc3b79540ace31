/*
 * Posts JSON to the "/account/" paths and turns each outcome into a value the sign-in can branch
 * on. The public methods only fill in an operation and its fields; Login, Link and LookUp then
 * give Call a reader, which runs only on a successful answer. A login's reader stores the session
 * ticket, and Call sends that ticket with the requests that follow until SignOut clears it.
 */
#include "backend/account/AccountService.h"

#include "backend/client/ServerLink.h"
#include "backend/dto/AnswerLimits.h"

using namespace VelmoraShared::Accounts;

namespace {

/// A ticket goes into a header, where a line break would start another.
bool IsUsableTicket(std::string_view ticket) {
    return !ticket.empty() && std::ranges::all_of(ticket, [](char c) { return c > ' ' && c <= '~'; });
}

}  // namespace

Task<std::optional<AccountError>> AccountService::Call(std::string operation, std::string json, Reader read) {
    HttpRequest request{.method = "POST", .url = "/account/" + operation, .json = std::move(json)};
    // The ticket is taken when the request is built, so a login made while signed in still carries
    // the earlier session's ticket.
    if (IsClientLoggedIn()) request.headers.push_back("Authorization: Bearer " + sessionTicket);
    try {
        const HttpResponse response = co_await link.Send(std::move(request));
        // Only a 400 carries the service's own error code. A body that cannot be read still counts
        // as a failure, with a default AccountError.
        if (response.status == 400) co_return FromJson<AccountError>(response.body).value_or(AccountError());
        if (!response.IsSuccess()) throw std::runtime_error(fmt::format("The service answered {}", response.status));
        // The reader runs inside the try, so what it throws comes back as ServiceUnavailable, just
        // like a failed send or another bad status.
        read(response.body);
        co_return std::nullopt;
    } catch (const std::exception& failure) {
        co_return AccountError{AccountErrorCode::ServiceUnavailable, operation + ": " + failure.what()};
    }
}

Task<AccountAnswer> AccountService::Login(std::string operation, IdentityRequest request) {
    request.DeviceKey = deviceKey;
    AccountAnswer answer;
    answer.error = co_await Call(operation, ToJson(request), [&](std::string_view json) {
        answer.login = FromJson<LoginResult>(json).value_or(LoginResult());
        VelmoraShared::Validation::HoldToLimits(answer.login);
        // Checked before the ticket is stored, so a bad answer leaves the earlier session in
        // place. The throw ends in Call's catch; answer.login is already filled by then, so
        // callers must look at the error first.
        if (!IsUsableTicket(answer.login.SessionTicket)) throw std::runtime_error("The answer holds no session");
        sessionTicket = answer.login.SessionTicket;
    });
    co_return answer;
}

Task<AccountAnswer> AccountService::Link(std::string operation, IdentityRequest request) {
    co_return AccountAnswer{.error = co_await Call(operation, ToJson(request), [](std::string_view) {})};
}

Task<AccountService::IdPairs> AccountService::LookUp(std::string operation, std::vector<std::string> ids) {
    IdPairs pairs;
    // The error is dropped on purpose of the return type: a failed call never reaches the reader,
    // and pairs stays empty as an optional.
    co_await Call(operation, ToJson(PlatformIdsRequest{ids}), [&](std::string_view json) {
        const PlatformIdsResult result = FromJson<PlatformIdsResult>(json).value_or(PlatformIdsResult());
        // From here on the lookup counts as successful, so ids without an account give an empty
        // list rather than nothing.
        pairs.emplace();
        for (const PlatformIdPair& pair : result.Data) pairs->emplace_back(pair.PlatformId, pair.PlayFabId);
    });
    co_return pairs;
}

Task<AccountAnswer> AccountService::LoginWithCustomID(const std::string& customId, bool createAccount) {
    return Login("LoginWithCustomID", {.CustomId = customId, .CreateAccount = createAccount});
}

Task<AccountAnswer> AccountService::LoginWithGooglePlayGamesServices(const std::string& serverAuthCode) {
    return Login("LoginWithGooglePlayGamesServices", {.ServerAuthCode = serverAuthCode, .CreateAccount = true});
}

Task<AccountAnswer> AccountService::LinkCustomID(const std::string& customId) {
    return Link("LinkCustomID", {.CustomId = customId, .ForceLink = true});
}

Task<AccountAnswer> AccountService::LinkGooglePlayGamesServicesAccount(const std::string& serverAuthCode) {
    return Link("LinkGooglePlayGamesServicesAccount", {.ServerAuthCode = serverAuthCode});
}

Task<AccountService::IdPairs> AccountService::GetPlayFabIDsFromGooglePlayGamesPlayerIDs(std::vector<std::string> ids) {
    return LookUp("GetPlayFabIDsFromGooglePlayGamesPlayerIDs", std::move(ids));
}

Task<AccountService::IdPairs> AccountService::GetPlayFabIDsFromGameCenterIDs(std::vector<std::string> ids) {
    return LookUp("GetPlayFabIDsFromGameCenterIDs", std::move(ids));
}
