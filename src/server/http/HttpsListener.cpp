#include "server/http/HttpsListener.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>

#include "core/Log.h"
#include "core/ParseNumber.h"

namespace {

constexpr unsigned Threads = 4;
constexpr unsigned MaxConnections = 900;
constexpr unsigned MaxConnectionsPerAddress = 300;
constexpr unsigned IdleSeconds = 30;
/// A body that is over its limit is still read up to this size, so that the client gets to see the answer.
constexpr size_t MaxDrainedBytes = 32 << 20;

/// A request on its way in.
struct Exchange {
    Request request;
    bool hasHead = false;
    std::optional<size_t> bodyLimit;
    size_t received = 0;
};

std::string_view Header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

std::string PeerOf(MHD_Connection* connection) {
    const sockaddr* address = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr;
    std::array<char, INET6_ADDRSTRLEN> text{};
    const socklen_t size = address->sa_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    getnameinfo(address, size, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST);
    return text.data();
}

void ReadHead(MHD_Connection* connection, const char* method, Request& request) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string_view authorization = Header(connection, "Authorization");
    if (authorization.starts_with(Scheme)) request.ticket = authorization.substr(Scheme.size());
    request.method = method;
    request.origin = "https://" + std::string(Header(connection, "Host"));
    request.peer = PeerOf(connection);
}

MHD_Result Send(MHD_Connection* connection, Reply reply) {
    MHD_Response* response =
        MHD_create_response_from_buffer(reply.body.size(), reply.body.data(), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, "Content-Type", reply.contentType);
    MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
    for (const auto& [name, value] : reply.headers) MHD_add_response_header(response, name.c_str(), value.c_str());
    const MHD_Result result = MHD_queue_response(connection, reply.status, response);
    MHD_destroy_response(response);
    return result;
}

MHD_Result Receive(const HttpsListener::Handlers& handlers, Exchange& exchange, std::string_view data) {
    Request& request = exchange.request;
    if (!exchange.bodyLimit) exchange.bodyLimit = handlers.bodyLimit(request);
    exchange.received += data.size();
    request.isBodyTooLarge = exchange.received > *exchange.bodyLimit;
    if (!request.isBodyTooLarge) request.body += data;
    return exchange.received > MaxDrainedBytes ? MHD_NO : MHD_YES;
}

/// The only callback that sees the target as it was sent; the library's own unescaping turns a plus into a space.
void* OnTarget(void*, const char* target, MHD_Connection*) {
    auto exchange = std::make_unique<Exchange>();
    exchange->request.SetTarget(target ? target : "");
    return exchange.release();
}

void OnCompleted(void*, MHD_Connection*, void** exchange, MHD_RequestTerminationCode) {
    delete static_cast<Exchange*>(std::exchange(*exchange, nullptr));
}

/// Called for the head, for each piece of the body, and once more at the end.
MHD_Result OnRequest(void* owner, MHD_Connection* connection, const char*, const char* method, const char*,
                     const char* data, size_t* size, void** state) try {
    const auto& handlers = *static_cast<const HttpsListener::Handlers*>(owner);
    Exchange& exchange = *static_cast<Exchange*>(*state);
    if (!std::exchange(exchange.hasHead, true)) {
        ReadHead(connection, method, exchange.request);
        const bool isHuge = ParseNumber<size_t>(Header(connection, "Content-Length")).value_or(0) > MaxDrainedBytes;
        return isHuge ? Send(connection, {Status::TooLarge}) : MHD_YES;
    }
    if (*size > 0) return Receive(handlers, exchange, {data, std::exchange(*size, 0)});
    return Send(connection, handlers.answer(exchange.request));
} catch (const std::exception& error) {
    Log::Error("A connection failed: {}", error.what());
    return MHD_NO;
}

}  // namespace

HttpsListener::HttpsListener(const std::string& address, int port, Certificate givenCertificate, Handlers givenHandlers)
    : certificate(std::move(givenCertificate)), handlers(std::move(givenHandlers)) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) {
        // Not epoll, which spins on a TLS handshake that is half done.
        const unsigned flags = MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_TLS | MHD_USE_ITC |
                               (found->ai_family == AF_INET6 ? MHD_USE_DUAL_STACK : 0);
        // clang-format off
        daemon = MHD_start_daemon(flags, port, nullptr, nullptr, OnRequest, &handlers,
                                  MHD_OPTION_SOCK_ADDR, found->ai_addr,
                                  MHD_OPTION_HTTPS_MEM_CERT, certificate.chain.c_str(),
                                  MHD_OPTION_HTTPS_MEM_KEY, certificate.privateKey.c_str(),
                                  MHD_OPTION_HTTPS_PRIORITIES, "NORMAL:-VERS-TLS1.0:-VERS-TLS1.1",
                                  MHD_OPTION_THREAD_POOL_SIZE, Threads,
                                  MHD_OPTION_CONNECTION_LIMIT, MaxConnections,
                                  MHD_OPTION_PER_IP_CONNECTION_LIMIT, IsLoopback(address) ? 0 : MaxConnectionsPerAddress,
                                  MHD_OPTION_CONNECTION_TIMEOUT, IdleSeconds,
                                  MHD_OPTION_URI_LOG_CALLBACK, OnTarget, nullptr,
                                  MHD_OPTION_NOTIFY_COMPLETED, OnCompleted, nullptr,
                                  MHD_OPTION_END);
        // clang-format on
        freeaddrinfo(found);
    }
    if (!daemon) throw std::runtime_error(fmt::format("Cannot listen on {}, port {}", address, port));
}

HttpsListener::~HttpsListener() {
    MHD_stop_daemon(daemon);
}

int HttpsListener::Port() const {
    return MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port;
}
