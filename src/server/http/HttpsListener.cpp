#include "server/http/HttpsListener.h"

#include <arpa/inet.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/socket.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "core/Log.h"
#include "core/ParseNumber.h"
#include "server/http/ConnectionWatch.h"
#include "server/http/Exchange.h"

namespace {

constexpr unsigned Threads = 4;
/// A body that is over its limit is still read up to this size, so that the client gets to see the answer.
constexpr size_t MaxDrainedBytes = 32 << 20;

/// One connection, from its opening to its end. Made on the acceptor's thread; from then on only the library's thread
/// that serves it touches it.
struct Connection {
    std::string peer;
    std::string host;  ///< Only for an outsider.
    bool isOutsider = false;
    ConnectionWatch::Watched* watched = nullptr;  ///< Null for the game's own peers.
    std::unique_ptr<Exchange> exchange;           ///< The request on its way in.
};

}  // namespace

struct HttpsListener::Shared {
    Handlers handlers;
    PeerRule peers;
    ListenerLimits limits;
    ConnectionWatch watch{limits};
    HostTally bodies{limits.bodyBytesPerHost};
    std::mutex pendingMutex;
    /// By socket: connections let in and handed to the library, which has not yet said that it has them.
    std::unordered_map<int, std::unique_ptr<Connection>> pending;
    /// Connections handed to the library that it has not closed. Outsiders are held below the limit here, where a
    /// refusal costs nothing; the library's own limit, which its threads each have whole, is for the game's own peers.
    std::atomic<size_t> handed = 0;

    bool IsPendingEmpty() {
        const std::lock_guard lock(pendingMutex);
        return pending.empty();
    }

    std::unique_ptr<Connection> TakePending(int socket) {
        const std::lock_guard lock(pendingMutex);
        auto node = pending.extract(socket);
        return node.empty() ? nullptr : std::move(node.mapped());
    }
};

namespace {

/// Null only when its opening failed.
Connection* ConnectionOf(MHD_Connection* connection) {
    const auto* info = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    return static_cast<Connection*>(info->socket_context);
}

std::string_view Header(MHD_Connection* connection, const char* name) {
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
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
        if (!closed) return;
        shared.watch.Close(closed->watched);
        --shared.handed;
        return;
    }
    const int socket = MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
    *context = shared.TakePending(socket).release();
    if (!*context) shutdown(socket, SHUT_RDWR);  // never the case: each was let in before the library had it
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
    // Not epoll, which spins on a TLS handshake that is half done.
    const unsigned flags = MHD_USE_POLL_INTERNAL_THREAD | MHD_USE_TLS | MHD_USE_ITC | MHD_USE_NO_LISTEN_SOCKET;
    // clang-format off
    daemon = MHD_start_daemon(flags, 0, nullptr, nullptr, OnRequest, shared.get(),
                              MHD_OPTION_HTTPS_MEM_CERT, certificate.chain.c_str(),
                              MHD_OPTION_HTTPS_MEM_KEY, certificate.privateKey.c_str(),
                              MHD_OPTION_HTTPS_PRIORITIES, "NORMAL:-VERS-TLS1.0:-VERS-TLS1.1",
                              MHD_OPTION_THREAD_POOL_SIZE, Threads,
                              // Each thread's share of this, which is the listener's whole limit.
                              MHD_OPTION_CONNECTION_LIMIT, static_cast<unsigned>(limits.connections * Threads),
                              MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(limits.idle.count()),
                              MHD_OPTION_NOTIFY_CONNECTION, OnConnection, shared.get(),
                              MHD_OPTION_URI_LOG_CALLBACK, OnTarget, shared.get(),
                              MHD_OPTION_NOTIFY_COMPLETED, OnCompleted, shared.get(),
                              MHD_OPTION_END);
    // clang-format on
    if (!daemon) throw std::runtime_error(fmt::format("Cannot serve on {}, port {}", address, port));
    try {
        acceptor.emplace(address, port, [this](int socket, const sockaddr_storage& from, const std::string& peer) {
            return Take(socket, from, peer);
        });
    } catch (...) {
        MHD_stop_daemon(daemon);
        throw;
    }
}

HttpsListener::~HttpsListener() {
    acceptor.reset();
    // The library stops for good only once it has taken in every connection handed to it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < until && !shared->IsPendingEmpty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    MHD_stop_daemon(daemon);
    for (auto& [socket, connection] : shared->pending) shared->watch.Close(connection->watched);
}

int HttpsListener::Port() const {
    return acceptor->Port();
}

bool HttpsListener::Take(int socket, const sockaddr_storage& address, const std::string& peer) {
    Shared& state = *shared;
    const bool isOutsider = state.peers.IsOutsider(peer);
    if (isOutsider && state.handed >= state.limits.connections) return false;
    // One that the library closed before it said that it had it, whose socket's number has come round again. Closed
    // before the watch sees the new one, which it could otherwise take for the old.
    if (const auto unseen = state.TakePending(socket)) {
        state.watch.Close(unseen->watched);
        --state.handed;
    }
    auto opened = std::make_unique<Connection>(Connection{.peer = peer, .isOutsider = isOutsider});
    if (isOutsider) {
        opened->host = PeerRule::HostOf(peer);
        opened->watched = state.watch.Open(socket, opened->host, PeerRule::LineOf(peer));
        if (!opened->watched) return false;
    }
    {
        const std::lock_guard lock(state.pendingMutex);
        state.pending[socket] = std::move(opened);
        ++state.handed;
    }
    const socklen_t size = address.ss_family == AF_INET ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    if (MHD_add_connection(daemon, socket, reinterpret_cast<const sockaddr*>(&address), size) != MHD_YES) {
        // The library has closed it: it could not make room for it.
        if (const auto refused = state.TakePending(socket)) {
            state.watch.Close(refused->watched);
            --state.handed;
        }
    }
    return true;
}
