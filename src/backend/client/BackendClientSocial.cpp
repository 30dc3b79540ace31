/*
 * Builds the requests for friends, chat access, moderation and the account, and turns their
 * answers into records or a plain yes or no. Friend actions share one helper that gives refusals
 * their meaning, and chat access answers share one reader. In the lookups written here as
 * coroutines, an empty optional means that there is no answer, which differs from an empty list.
 * Work that can outlive an account compares the count of forgotten accounts before and after.
 */
#include <set>

#include "backend/BackendClient.h"
#include "backend/client/ApiClient.h"
#include "backend/client/Paging.h"
#include "backend/dto/ChatAccessRecords.h"
#include "core/Unicode.h"
#include "core/Url.h"
#include "storage/sync/PlayerStores.h"

// Friends, chat access, moderation and the account.

namespace AgeGate = Velmora::AgeVerification;
namespace Shared = VelmoraShared::ChatAccess;

namespace {

// In the order of the fields of RefusalCodes: 409 is a taken name, 400 a rejected one, 404 an
// unknown player and 429 the limit on changes.
constexpr RefusalCodes NameCodes{ErrorCode::NameTaken, ErrorCode::NameRejected, ErrorCode::NotFound,
                                 ErrorCode::NameChangeLimitReached};

// A 409 becomes FriendRequestUnavailable and a 429 FriendRequestCooldown whatever the action; only
// the meaning of a 404 is left to the caller.
Task<bool> SendFriendActionAsync(ApiClient& api, ApiCall call, ErrorCode notFoundCode = ErrorCode::NotFound) {
    call.codes = {ErrorCode::FriendRequestUnavailable, ErrorCode::BadRequest, notFoundCode,
                  ErrorCode::FriendRequestCooldown};
    call.reportErrors = true;
    return api.Perform(std::move(call));
}

/// Without blank ids, and without repeats in any letter case.
std::vector<DTOs::FriendCandidateLookupRequest> InBatches(const std::vector<std::string>& ids) {
    std::set<std::string> seen;
    std::vector<DTOs::FriendCandidateLookupRequest> batches;
    for (const std::string& id : ids) {
        // The folded id serves only to compare, and the first spelling met is the one sent: of
        // "Ab", a blank, "aB" and "c", "Ab" and "c" remain.
        if (Unicode::IsBlank(id) || !seen.insert(Unicode::FoldCase(id)).second) continue;
        // A batch is opened only when an id is at hand to fill it, so none is empty. Twice the
        // maximum plus one id makes three batches, the last with a single id.
        if (batches.empty() || batches.back().PlayFabIds.size() == BackendClient::MaxCandidateLookupIds)
            batches.emplace_back();
        batches.back().PlayFabIds.push_back(id);
    }
    return batches;
}

// The members of the answer that have one fixed form. The source has two, so ReadAccess takes it
// from the JSON itself.
struct AccessFlags {
    std::optional<int> chatTier;
    bool requiresNativeRefresh = false;
    bool manualDobLocked = false;
    RECORD_FIELDS(chatTier, requiresNativeRefresh, manualDobLocked)
};

/// A server may give the source by its number or by its name.
std::optional<AgeGate::ChatAccessResponse> ReadAccess(const HttpResponse& response) {
    const auto access = ApiClient::ReadJson<AccessFlags>(response);
    if (!access) return std::nullopt;
    const nlohmann::json json = RecordReader::Parse(response.body);
    const nlohmann::json* source = RecordReader::FindMember(json, "verificationSource");
    // The number 2 becomes the text "2", a name is read as a string, and a missing member gives an
    // empty text, so the record holds a string in each case.
    const std::string sourceText = source && source->is_number() ? source->dump()
                                   : source                      ? JsonCodec<std::string>::Read(*source)
                                                                 : "";
    return {{access->chatTier, sourceText, access->requiresNativeRefresh, access->manualDobLocked}};
}

}  // namespace

BackendClient::List<DTOs::FriendResponse> BackendClient::GetFriends(std::optional<UtcTime> cursorDate,
                                                                    const std::string& cursorPlayFabId, int limit) {
    std::string path = fmt::format("/v1/friends?limit={}", ClampPageSize(limit));
    // The cursor is a pair. With either half missing, the request goes out without one.
    if (cursorDate && !Unicode::IsBlank(cursorPlayFabId)) {
        path += fmt::format("&cursorDate={}&cursorPlayFabId={}", Url::Escape(FormatCursorDate(*cursorDate)),
                            Url::Escape(cursorPlayFabId));
    }
    return api->Fetch<std::vector<DTOs::FriendResponse>>({.path = path, .reportErrors = true});
}

BackendClient::List<DTOs::FriendRequestResponse> BackendClient::GetFriendRequests(const std::string& type, int limit,
                                                                                  bool reportErrors) {
    const auto path = fmt::format("/v1/friends/requests?type={}&limit={}", Url::Escape(type), ClampPageSize(limit));
    return api->Fetch<std::vector<DTOs::FriendRequestResponse>>({.path = path, .reportErrors = reportErrors});
}

BackendClient::List<DTOs::FriendCandidateResponse> BackendClient::GetFriendCandidates(
    std::vector<std::string> playFabIds) {
    if (!IsLoggedIn()) co_return std::nullopt;
    std::vector<DTOs::FriendCandidateResponse> candidates;
    // The batches go one after another, and one failure gives up the whole lookup, so that a
    // partial list is not taken for a full one. If no usable id is left, no request is made and
    // the list is empty.
    for (const auto& batch : InBatches(playFabIds)) {
        const auto found = co_await api->Fetch<std::vector<DTOs::FriendCandidateResponse>>(
            {.method = "POST", .path = "/v1/friends/candidates", .json = ToJson(batch), .reportErrors = true});
        if (!found) co_return std::nullopt;
        candidates.insert(candidates.end(), found->begin(), found->end());
    }
    co_return candidates;
}

Task<bool> BackendClient::SendFriendRequest(const std::string& targetDisplayName) {
    // The body is built before this returns its task, so the request does not depend on the
    // caller's string staying alive.
    const std::string body = ToJson(DTOs::SendFriendRequest{targetDisplayName});
    return SendFriendActionAsync(*api, {"POST", "/v1/friends/requests", body}, ErrorCode::PlayerNotFound);
}

Task<bool> BackendClient::SendFriendRequestById(const std::string& targetPlayFabId) {
    const std::string body = ToJson(DTOs::SendFriendRequestByIdRequest{targetPlayFabId});
    return SendFriendActionAsync(*api, {"POST", "/v1/friends/requests/by-id", body}, ErrorCode::PlayerNotFound);
}

Task<bool> BackendClient::AcceptFriendRequest(int64_t requestId) {
    return SendFriendActionAsync(*api, {"POST", fmt::format("/v1/friends/requests/{}/accept", requestId)});
}

Task<bool> BackendClient::RejectFriendRequest(int64_t requestId) {
    return SendFriendActionAsync(*api, {"POST", fmt::format("/v1/friends/requests/{}/reject", requestId)});
}

Task<bool> BackendClient::CancelFriendRequest(int64_t requestId) {
    return SendFriendActionAsync(*api, {"DELETE", fmt::format("/v1/friends/requests/{}", requestId)});
}

Task<bool> BackendClient::RemoveFriend(const std::string& friendPlayFabId) {
    // This id is text within a path and has to be escaped; the request ids above are integers and
    // need no escaping.
    return SendFriendActionAsync(*api, {"DELETE", "/v1/friends/" + Url::Escape(friendPlayFabId)});
}

BackendClient::Access BackendClient::GetChatAccessAsync() {
    return api->Fetch<AgeGate::ChatAccessResponse>({.path = "/v1/chat/access"}, ReadAccess);
}

BackendClient::Access BackendClient::SubmitChatDobAsync(int birthMonth, int birthYear) {
    bool isLocked = false;
    const ApiCall call{"POST", "/v1/chat/access/dob", ToJson(Shared::SubmitChatDobRequest{birthMonth, birthYear})};
    const auto access = co_await api->Fetch<AgeGate::ChatAccessResponse>(call, [&](const HttpResponse& response) {
        // Set before the body is read, so that the lock is noted even if ReadAccess gets nothing
        // out of a 409.
        isLocked = response.status == 409;
        return ReadAccess(response);
    });
    // After a 409 the access that stands is asked for, and the caller gets that instead of the
    // refused submission's result.
    if (isLocked) co_return co_await GetChatAccessAsync();
    co_return access;
}

BackendClient::Access BackendClient::SubmitNativeAgeSignalAsync(NativeAgeSignalResult signal) {
    // Any other status ends here without a request, and the caller gets an empty answer.
    if (signal.Status != AgeGate::NativeAgeSignalStatus::Shared) co_return std::nullopt;
    using enum Shared::ChatVerificationSource;
    // Every source but Apple is sent as GooglePlay, so a further source would need its own case
    // here.
    const Shared::SubmitNativeAgeSignalRequest body{
        signal.Source == AgeGate::NativeAgeSignalSource::Apple ? Apple : GooglePlay,
        Shared::NativeAgeSignalStatus::Shared, signal.LowerBound, signal.UpperBound, signal.DeclarationMethod};
    co_return co_await api->Fetch<AgeGate::ChatAccessResponse>({"POST", "/v1/chat/access/native-signal", ToJson(body)},
                                                               ReadAccess);
}

// The message and room are taken by value, so the coroutine owns them while it waits. Only the two
// ids are sent, not what the message said.
Task<bool> BackendClient::SubmitChatReport(ChatMessage message, std::string roomId) {
    if (Unicode::IsBlank(message.PlayerId) || Unicode::IsBlank(roomId)) co_return false;
    const std::string body = ToJson(DTOs::ReportChatRequest{message.PlayerId, roomId});
    co_return co_await api->Perform({.method = "POST", .path = "/v1/chat/report", .json = body, .reportErrors = true});
}

BackendClient::Answer<DTOs::TextModerationResponse> BackendClient::CheckText(std::string text) {
    if (!IsLoggedIn()) co_return std::nullopt;
    // Goes straight to SendRequestAsync and turns any standard exception into an empty answer.
    // That means that no verdict was had, which is not the same as a verdict with Allowed false,
    // and the caller has to tell them apart.
    try {
        const std::string body = ToJson(DTOs::TextModerationRequest{text});
        const HttpResponse response =
            co_await api->SendRequestAsync({.method = "POST", .url = "/v1/moderation/check", .json = body});
        co_return ApiClient::ReadJson<DTOs::TextModerationResponse>(response);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
}

Task<bool> BackendClient::UpdateDisplayName(const std::string& newName) {
    const ApiCall call{.method = "PATCH",
                       .path = "/v1/players/displayname",
                       .json = ToJson(DTOs::RenamePlayerRequest{newName}),
                       .mode = LoadingMode::Hard};
    return api->WrapRequest(call, [this](const HttpResponse& response) {
        // The session takes the name from the answer, not the one asked for, so it follows the
        // server where the two differ. A refusal leaves the old name in place.
        const auto renamed = ApiClient::ReadJson<DTOs::RenamePlayerRequest>(response, NameCodes);
        if (renamed) stores.session.SetPlayerName(renamed->DisplayName);
    });
}

Task<bool> BackendClient::RequestAccountDeletion() {
    // Read before the request so that the handler can compare: with 3 here and 4 when the answer
    // comes, the success check is skipped and the deletion counts as done.
    const int account = api->ForgottenAccounts();
    bool isDeleted = false;
    const ApiCall call{.method = "POST", .path = "/v1/players/deletion-request", .mode = LoadingMode::Hard};
    co_await api->WrapRequest(call, [&](const HttpResponse& response) {
        // A 401 whose refresh found the account deleted already: an earlier request did it, and its answer was lost.
        if (account == api->ForgottenAccounts()) EnsureSuccess(response);
        isDeleted = true;
    });
    co_return isDeleted;
}

void BackendClient::ForgetAccount() {
    // The event comes last, so that listeners find the cached reward gone and the client's own
    // account state already dropped.
    cachedReward.reset();
    lastRewardFetchUtc = 0;
    api->ForgetAccount();
    OnAccountForgotten.Raise();
}
