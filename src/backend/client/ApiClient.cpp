/*
 * Adds the session ticket to requests, renews the session on a 401 and turns failures into results
 * that callers can test. WrapRequest puts the overlay, the 429 retries and error reporting around
 * SendRequestAsync, which resends once after a refresh. Requests refused meanwhile wait on the
 * shared `refresh` source, which SetSession completes when the sign-in delivers a ticket, or
 * FailAfter when it takes too long.
 */
#include "backend/client/ApiClient.h"

#include "backend/feedback/LoadingOverlay.h"
#include "engine/objects/Wait.h"

namespace {

constexpr int DefaultRetrySeconds = 10;

Task<> FailAfter(double seconds, CompletionSource<bool> outcome) {
    co_await Wait::RealSeconds(seconds);
    outcome.TrySetResult(false);
}

}  // namespace

void ApiClient::SetSession(std::string ticket) {
    sessionTicket = std::move(ticket);
    if (refresh) refresh->TrySetResult(IsLoggedIn());
}

void ApiClient::ForgetAccount() {
    ++forgottenAccounts;
    SetSession({});
}

// Works on its own copy of the request, so a resend carries just the current ticket and not the
// refused one as well.
Task<HttpResponse> ApiClient::SendWithTicket(HttpRequest request) {
    if (IsLoggedIn()) request.headers.push_back("Authorization: Bearer " + sessionTicket);
    if (isAdmin) request.headers.push_back("IsAdmin: true");
    return link.Send(std::move(request));
}

Task<bool> ApiClient::AwaitNewSession(const std::string& refusedTicket) {
    if (refresh && refresh->GetTask().IsRunning()) return refresh->GetTask();
    // Must exist before RefreshSession is called, because SetSession completes it and might do so
    // during that very call.
    const CompletionSource<bool> outcome = refresh.emplace();
    if (refusedTicket != sessionTicket) {
        // A slow request: the refresh that it would have shared is over already.
        outcome.TrySetResult(IsLoggedIn());
    } else {
        FailAfter(RefreshLimitSeconds, outcome);
        RefreshSession();
    }
    return outcome.GetTask();
}

Task<HttpResponse> ApiClient::SendRequestAsync(HttpRequest request) {
    try {
        // Remembered before sending, so that AwaitNewSession can tell whether the session has
        // changed since.
        const std::string ticket = sessionTicket;
        HttpResponse response = co_await SendWithTicket(request);
        if (response.status != 401 || !RefreshSession || !co_await AwaitNewSession(ticket)) co_return response;
        co_return co_await SendWithTicket(request);
    } catch (const HttpFailure& failure) {
        if (!failure.isConnectivity) throw;
        Log::Info("[Network Info] Request to {} suppressed: {}", link.BaseUrl(), failure.what());
        co_return HttpResponse{503, OfflineReason};
    }
}

Task<bool> ApiClient::WrapRequest(ApiCall call, std::function<void(const HttpResponse&)> read) {
    if (!IsLoggedIn()) co_return false;
    const int account = forgottenAccounts;
    std::optional<LoadingHandle> loading;
    if (!call.silent) loading.emplace(LoadingOverlay::Scope(call.mode, call.caption));
    try {
        const HttpRequest request{.method = call.method, .url = call.path, .json = std::move(call.json)};
        HttpResponse response = co_await SendRequestAsync(request);
        // Counts the first send: with maxAttempts 3, a server that keeps answering 429 gets two
        // resends.
        for (int attempt = 1; response.status == 429 && attempt < call.maxAttempts; ++attempt) {
            co_await Wait::RealSeconds(static_cast<double>(response.retryAfterSeconds.value_or(DefaultRetrySeconds)));
            response = co_await SendRequestAsync(request);
        }
        read(response);
        co_return true;
    } catch (const std::exception& failure) {
        const bool isShown = call.reportErrors || call.mode == LoadingMode::Hard;
        // A failure of an account that has since been found deleted: the player has been told of that instead.
        ReportFailure(failure, !call.silent && account == forgottenAccounts && isShown);
        co_return false;
    }
}

Task<bool> ApiClient::Perform(ApiCall call) {
    return WrapRequest(call, [codes = call.codes](const HttpResponse& response) { EnsureSuccess(response, codes); });
}
