#include "server/http/HttpsListener.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>

#include "core/Log.h"
#include "core/ParseNumber.h"
#include "server/http/ConnectionWatch.h"
#include "server/http/Exchange.h"

struct HttpsListener::Shared {
    Handlers handlers;
    PeerRule peers;
    ListenerLimits limits;
    ConnectionWatch watch{limits};
    HostTally bodies{limits.bodyBytesPerHost};
};

namespace {

constexpr unsigned Threads = 4;
/// A body that is over its limit is still read up to this size, so that the client gets to see the answer.
constexpr size_t MaxDrainedBytes = 32 << 20;

/// One connection, from its opening to its end. Only the thread that serves it touches it.
struct Connection {
    std::string peer;
    std::string host;  ///< Only for an outsider.
    bool isOutsider = false;
    ConnectionWatch::Watched* watched = nullptr;  ///< Null for the game's own peers, and for a refused outsider.
    std::unique_ptr<Exchange> exchange;           ///< The request on its way in.
};

/// Null only when its opening failed.
Connection* ConnectionOf(MHD_Connection* connection) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return static_cast<Connection*>(info->socket_context);
}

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

void OnConnection(void* owner, MHD_Connection* connection, void** context, MHD_ConnectionNotificationCode code) try {
    auto& shared = *static_cast<HttpsListener::Shared*>(owner);
    if (code == MHD_CONNECTION_NOTIFY_CLOSED) {
        const std::unique_ptr<Connection> closed(static_cast<Connection*>(std::exchange(*context, nullptr)));
        if (closed) shared.watch.Close(closed->watched);
        return;
    }
    auto opened = std::make_unique<Connection>(Connection{.peer = PeerOf(connection)});
    if (shared.peers.IsOutsider(opened->peer)) {
        opened->isOutsider = true;
        opened->host = PeerRule::HostOf(opened->peer);
        const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
        opened->watched = shared.watch.Open(socket, opened->host);
    }
    *context = opened.release();
} catch (const std::exception& error) {
    Log::Error("A connection failed: {}", error.what());
    shutdown(MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd, SHUT_RDWR);
}

/// The only callback that sees the target as it was sent; the library's own unescaping turns a plus into a space.
void* OnTarget(void* owner, const char* target, MHD_Connection* connection) try {
    auto& shared = *static_cast<HttpsListener::Shared*>(owner);
    Connection* open = ConnectionOf(connection);
    if (!open) return nullptr;
    HostTally* bodies = open->isOutsider ? &shared.bodies : nullptr;
    open->exchange = std::make_unique<Exchange>(target ? target : "", bodies, open->host);
    open->exchange->request.peer = open->peer;
    return open->exchange.get();
} catch (const std::exception& error) {
    Log::Error("A connection failed: {}", error.what());
    return nullptr;
}

void OnCompleted(void* owner, MHD_Connection* connection, void** exchange, MHD_RequestTerminationCode) {
    auto& shared = *static_cast<HttpsListener::Shared*>(owner);
    Connection* open = ConnectionOf(connection);
    *exchange = nullptr;
    if (!open) return;
    open->exchange.reset();
    if (open->watched) shared.watch.Answered(*open->watched);
}

MHD_Result Receive(HttpsListener::Shared& shared, Connection& open, std::string_view piece) {
    Exchange& exchange = *open.exchange;
    if (!exchange.bodyLimit) exchange.bodyLimit = shared.handlers.bodyLimit(exchange.request);
    exchange.Take(piece, *exchange.bodyLimit);
    if (open.watched) shared.watch.BodyArrived(*open.watched, piece.size());
    return exchange.Received() > MaxDrainedBytes ? MHD_NO : MHD_YES;
}

MHD_Result Answer(HttpsListener::Shared& shared, MHD_Connection* connection, Connection& open) {
    if (open.watched) shared.watch.Answering(*open.watched);
    const Exchange& exchange = *open.exchange;
    if (exchange.IsCrowded()) return Send(connection, Refusal::RetryAfter(shared.limits.crowdedRetry.count()).reply);
    return Send(connection, shared.handlers.answer(exchange.request));
}

/// Called for the head, for each piece of the body, and once more at the end.
MHD_Result OnRequest(void* owner, MHD_Connection* connection, const char*, const char* method, const char*,
                     const char* data, size_t* size, void** state) try {
    auto& shared = *static_cast<HttpsListener::Shared*>(owner);
    Connection* found = ConnectionOf(connection);
    if (!found || !*state) return MHD_NO;
    Connection& open = *found;
    Exchange& exchange = *open.exchange;
    if (!std::exchange(exchange.hasHead, true)) {
        ReadHead(connection, method, exchange.request);
        exchange.declaredSize = ParseNumber<size_t>(Header(connection, "Content-Length"));
        if (open.watched) shared.watch.HeadArrived(*open.watched);
        return exchange.declaredSize.value_or(0) > MaxDrainedBytes ? Send(connection, {Status::TooLarge}) : MHD_YES;
    }
    if (*size > 0) return Receive(shared, open, {data, std::exchange(*size, 0)});
    return Answer(shared, connection, open);
} catch (const std::exception& error) {
    Log::Error("A connection failed: {}", error.what());
    return MHD_NO;
}

}  // namespace

HttpsListener::HttpsListener(const std::string& address, int port, Certificate givenCertificate, Handlers handlers,
                             PeerRule peers, const ListenerLimits& limits)
    : certificate(std::move(givenCertificate)), shared(new Shared{std::move(handlers), peers, limits}) {
    const addrinfo hints{.ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &hints, &found) == 0) {
        // Not epoll, which spins on a TLS handshake that is half done.
        const unsigned flags = MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_TLS | MHD_USE_ITC |
                               (found->ai_family == AF_INET6 ? MHD_USE_DUAL_STACK : 0);
        // clang-format off
        daemon = MHD_start_daemon(flags, port, nullptr, nullptr, OnRequest, shared.get(),
                                  MHD_OPTION_SOCK_ADDR, found->ai_addr,
                                  MHD_OPTION_HTTPS_MEM_CERT, certificate.chain.c_str(),
                                  MHD_OPTION_HTTPS_MEM_KEY, certificate.privateKey.c_str(),
                                  MHD_OPTION_HTTPS_PRIORITIES, "NORMAL:-VERS-TLS1.0:-VERS-TLS1.1",
                                  MHD_OPTION_THREAD_POOL_SIZE, Threads,
                                  MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(limits.connections),
                                  MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(limits.idle.count()),
                                  MHD_OPTION_NOTIFY_CONNECTION, OnConnection, shared.get(),
                                  MHD_OPTION_URI_LOG_CALLBACK, OnTarget, shared.get(),
                                  MHD_OPTION_NOTIFY_COMPLETED, OnCompleted, shared.get(),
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
