#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tasks/CompletionSource.h"

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers;  ///< "Name: value"
    std::optional<std::string> json;   ///< The body.
    std::string certificateFile;       ///< Trusted beside the system's certificates; may be empty.
    std::chrono::seconds timeout{15};
    size_t maxAnswerBytes = 16 << 20;
    std::string sourceAddress;  ///< The local address to send from; empty for the system's choice.
};

struct HttpResponse {
    int status = 0;
    std::string reason;
    std::string body;
    std::optional<int64_t> retryAfterSeconds;   ///< "Retry-After" as a delay,
    std::optional<int64_t> retryAtUnixSeconds;  ///< or as a date.

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// A request that got no answer.
class HttpFailure : public std::runtime_error {
public:
    HttpFailure(const std::string& message, bool isConnectivity)
        : std::runtime_error(message), isConnectivity(isConnectivity) {}

    /// A lost, refused or timed-out connection, a failed name lookup or a failed TLS handshake.
    bool isConnectivity;
};

/// Runs HTTP and HTTPS requests side by side on a thread of its own, and answers on the main thread. Certificates
/// are always verified. Only a GET follows redirects, and its "Authorization" header stays with the first origin.
class HttpClient : private Lifetime {
public:
    HttpClient();
    ~HttpClient();

    /// Fails with `HttpFailure`.
    Task<HttpResponse> Send(HttpRequest request);

    bool IsBusy() const { return !waiting.empty(); }

    /// Unwinds whoever waits for an answer.
    void AbandonAll();

private:
    class Transfer;
    class Pump;

    void Deliver(Transfer& finished);

    std::map<const Transfer*, CompletionSource<HttpResponse>> waiting;
    std::unique_ptr<Pump> pump;  ///< Started by the first request.
};
