#pragma once

#include "backend/client/BackendErrors.h"
#include "backend/client/ServerLink.h"
#include "backend/dto/AnswerLimits.h"
#include "backend/feedback/LoadingMode.h"
#include "core/json/Record.h"

/// One call of an endpoint, and what the player sees of it.
struct ApiCall {
    std::string method = "GET";
    std::string path;
    std::optional<std::string> json;
    RefusalCodes codes;
    LoadingMode mode = LoadingMode::Soft;
    std::string caption;        ///< A text key.
    bool reportErrors = false;  ///< A `Hard` call always shows its failure.
    /// For work that the player did not ask for and plays on through: neither overlay nor toast, whatever the mode.
    /// Failures are still logged.
    bool silent = false;
    int maxAttempts = 1;  ///< While the answer is 429.
};

/// Sends requests under the session's ticket. A 401 starts one refresh of the session, which all requests that meet
/// a 401 meanwhile share, and each is then sent once more.
class ApiClient {
public:
    /// Longer than the slowest sign-in that still succeeds.
    static constexpr double RefreshLimitSeconds = 60;

    explicit ApiClient(ServerLink& link) : link(link) {}

    /// Asks for a new session; `SetSession` then tells the outcome. The sign-in installs it.
    std::function<void()> RefreshSession;

    bool IsLoggedIn() const { return !sessionTicket.empty(); }
    const std::string& SessionTicket() const { return sessionTicket; }
    /// An empty ticket signs out.
    void SetSession(std::string ticket);
    /// Signs out of an account that is gone. A request of it that fails then says nothing more: the player has been
    /// told.
    void ForgetAccount();
    /// Tells an answer that its account is gone.
    int ForgottenAccounts() const { return forgottenAccounts; }

    /// Only tells the server which buttons this client shows.
    void UpdateRole(bool value) { isAdmin = value; }

    /// The answer, whatever its status. A server that cannot be reached answers 503 with `OfflineReason`.
    Task<HttpResponse> SendRequestAsync(HttpRequest request);

    /// Sends under the loading overlay and hands the answer, whatever its status, to `read`. False when signed out,
    /// and when anything throws, which has then been reported.
    Task<bool> WrapRequest(ApiCall call, std::function<void(const HttpResponse&)> read);

    /// Whether the call succeeded.
    Task<bool> Perform(ApiCall call);

    /// What `read` makes of the answer, or nothing on a failure.
    template <class T>
    Task<std::optional<T>> Fetch(ApiCall call, std::function<std::optional<T>(const HttpResponse&)> read) {
        std::optional<T> result;
        co_await WrapRequest(std::move(call), [&](const HttpResponse& response) { result = read(response); });
        co_return result;
    }

    template <class T>
    Task<std::optional<T>> Fetch(const ApiCall& call) {
        return Fetch<T>(call, [codes = call.codes](const HttpResponse& answer) { return ReadJson<T>(answer, codes); });
    }

    /// Texts that the screens show come cut to our server's limits.
    template <class T>
    static std::optional<T> ReadJson(const HttpResponse& response, const RefusalCodes& codes = {}) {
        EnsureSuccess(response, codes);
        std::optional<T> answer = FromJson<T>(response.body);
        if constexpr (requires(T& record) { VelmoraShared::Validation::HoldToLimits(record); }) {
            if (answer) VelmoraShared::Validation::HoldToLimits(*answer);
        }
        return answer;
    }

    /// For a record that would replace the player's own: there, null is a failure.
    template <class T>
    static T Require(std::optional<T> record) {
        if (!record) throw std::runtime_error("The answer is empty");
        return std::move(*record);
    }

private:
    Task<HttpResponse> SendWithTicket(HttpRequest request);
    Task<bool> AwaitNewSession(const std::string& refusedTicket);

    ServerLink& link;
    std::string sessionTicket;
    bool isAdmin = false;
    int forgottenAccounts = 0;
    std::optional<CompletionSource<bool>> refresh;
};
