#pragma once

#include <map>

#include "core/json/Record.h"

// What travels to and from the account service: POST /account/<Operation>, answered 200 or 400.
namespace VelmoraShared::Accounts {

enum class AccountErrorCode {
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountBanned = 1002,
    /// The identity's account has been deleted: the device forgets it, and the server makes no account under it.
    AccountDeleted = 1003,
    AccountAlreadyLinked = 1011,
    LinkedAccountAlreadyClaimed = 1012,
    ServiceUnavailable = 1123,  ///< Also stands for no answer at all.
    APIRequestsDisabledForTitle = 1295,
};

/// The fields of every login and link; an operation reads those that it needs.
struct IdentityRequest {
    std::optional<std::string> CustomId;
    std::optional<std::string> ServerAuthCode;
    bool CreateAccount = false;
    bool ForceLink = false;
    /// Tells an account's devices apart, so that the sync knows whose copy it holds. It is no credential.
    std::string DeviceKey;
    RECORD_FIELDS(CustomId, ServerAuthCode, CreateAccount, ForceLink, DeviceKey)
};

struct LoginResult {
    std::string PlayFabId;
    std::string SessionTicket;
    std::string DisplayName;
    RECORD_FIELDS(PlayFabId, SessionTicket, DisplayName)
};

/// For a ban: its reason, and the date on which it ends, if it does.
using ErrorDetails = std::map<std::string, std::vector<std::string>>;

struct AccountError {
    AccountErrorCode Code = AccountErrorCode::ServiceUnavailable;
    std::string Report;
    ErrorDetails Details;
    RECORD_FIELDS(Code, Report, Details)
};

struct PlatformIdsRequest {
    std::vector<std::string> PlatformIds;
    RECORD_FIELDS(PlatformIds)
};

struct PlatformIdPair {
    std::string PlatformId;
    std::string PlayFabId;
    RECORD_FIELDS(PlatformId, PlayFabId)
};

/// Without the ids that have no account.
struct PlatformIdsResult {
    std::vector<PlatformIdPair> Data;
    RECORD_FIELDS(Data)
};

}  // namespace VelmoraShared::Accounts

using VelmoraShared::Accounts::AccountError;
using VelmoraShared::Accounts::AccountErrorCode;
using VelmoraShared::Accounts::LoginResult;

template <>
struct JsonCodec<VelmoraShared::Accounts::ErrorDetails> {
    static void Write(RecordWriter& writer, const VelmoraShared::Accounts::ErrorDetails& details);
    static VelmoraShared::Accounts::ErrorDetails Read(const nlohmann::json& json);
};
