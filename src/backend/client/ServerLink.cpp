/*
 * Waits for the server's address, then completes relative URLs with it; a full URL is sent even
 * without a server.
 */
#include "backend/client/ServerLink.h"

Task<HttpResponse> ServerLink::Send(HttpRequest request) {
    const ServerAddress server = co_await address;
    if (request.url.starts_with('/')) {
        if (server.url.empty()) throw HttpFailure("There is no server", true);
        request.url.insert(0, server.url);
    }
    request.certificateFile = server.certificateFile;
    co_return co_await http.Send(std::move(request));
}
