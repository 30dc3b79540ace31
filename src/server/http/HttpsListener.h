#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "server/http/Acceptor.h"
#include "server/http/Certificate.h"
#include "server/http/ListenerLimits.h"
#include "server/http/Peers.h"
#include "server/http/Request.h"

struct MHD_Daemon;

/// Takes HTTPS connections, and hands each whole request to a handler on one of its threads. Outside peers are held
/// to the limits: the `Acceptor` asks the `ConnectionWatch` about each connection as it is taken, and hands the library
/// only those that it lets in.
class HttpsListener {
public:
    struct Handlers {
        /// Asked when a request's head has arrived and a body is to come.
        std::function<size_t(const Request&)> bodyLimit;
        std::function<Reply(const Request&)> answer;
    };

    /// The port 0 takes a free one. Throws when it cannot listen.
    HttpsListener(const std::string& address, int port, Certificate certificate, Handlers handlers, PeerRule peers = {},
                  const ListenerLimits& limits = {});
    ~HttpsListener();
    HttpsListener(const HttpsListener&) = delete;
    HttpsListener& operator=(const HttpsListener&) = delete;

    int Port() const;

    /// What the library's callbacks reach.
    struct Shared;

private:
    bool Take(int socket, const sockaddr_storage& address, const std::string& peer);

    Certificate certificate;
    std::unique_ptr<Shared> shared;
    MHD_Daemon* daemon = nullptr;
    std::optional<Acceptor> acceptor;  ///< Last, so that it stops before the library does.
};
