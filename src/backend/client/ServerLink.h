#pragma once

#include "platform/HttpClient.h"

struct ServerAddress {
    std::string url;              ///< Scheme, host and port. Empty when there is no server.
    std::string certificateFile;  ///< Trusted beside the system's certificates; may be empty.
};

/// The way to the one server, which both the account service and the backend client take.
class ServerLink {
public:
    /// A server that is still starting gives its address later, and requests wait for it.
    explicit ServerLink(Task<ServerAddress> address) : address(std::move(address)) {}

    /// Empty until the address is known.
    std::string BaseUrl() const { return address.IsDone() ? address.Result().url : ""; }

    /// True once it is known that there is no server to try.
    bool IsOffline() const { return address.IsDone() && BaseUrl().empty(); }

    /// A URL that begins with a slash is a path on the server. Fails with `HttpFailure`.
    Task<HttpResponse> Send(HttpRequest request);

    bool IsBusy() const { return http.IsBusy(); }
    void AbandonAll() { http.AbandonAll(); }

private:
    Task<ServerAddress> address;
    HttpClient http;
};
