#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Status {

constexpr int Ok = 200;
constexpr int NoContent = 204;
constexpr int BadRequest = 400;
constexpr int Unauthorized = 401;
constexpr int Forbidden = 403;
constexpr int NotFound = 404;
constexpr int Conflict = 409;
constexpr int Gone = 410;
constexpr int PreconditionFailed = 412;
constexpr int TooLarge = 413;
constexpr int TooManyRequests = 429;
constexpr int ServerError = 500;
constexpr int InsufficientStorage = 507;

}  // namespace Status

struct Request {
    std::string method;
    std::vector<std::string> path;  ///< Its segments, unescaped.
    std::map<std::string, std::string, std::less<>> query;
    std::string ticket;  ///< Of the "Authorization" header.
    std::string origin;  ///< The server's, as the client named it: "https://host:port".
    std::string peer;    ///< The client's address.
    std::string body;
    bool isBodyTooLarge = false;  ///< Then it has been dropped.

    /// Takes "/path?query" apart. A plus sign stands for itself.
    void SetTarget(std::string_view target);
};

struct Reply {
    int status = Status::NoContent;
    std::string body;
    const char* contentType = "application/json; charset=utf-8";
    std::vector<std::pair<std::string, std::string>> headers;

    static Reply Image(std::string webp) { return {Status::Ok, std::move(webp), "image/webp"}; }
};

/// Ends a request with its reply, and undoes whatever the request has written.
struct Refusal {
    explicit Refusal(Reply reply) : reply(std::move(reply)) {}
    Refusal(int status, std::string reason) : reply{status, std::move(reason), "text/plain; charset=utf-8"} {}

    static Refusal RetryAfter(int64_t seconds);

    Reply reply;
};

/// Refuses the request unless the condition holds.
inline void Demand(bool condition, int status, const char* reason) {
    if (!condition) throw Refusal(status, reason);
}

inline bool IsLoopback(std::string_view address) {
    return address.starts_with("127.") || address.starts_with("::ffff:127.") || address == "::1";
}
