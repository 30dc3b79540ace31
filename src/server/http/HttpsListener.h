#pragma once

#include <functional>
#include <memory>

#include "server/http/Certificate.h"
#include "server/http/ListenerLimits.h"
#include "server/http/Peers.h"
#include "server/http/Request.h"

struct MHD_Daemon;

/// Takes HTTPS connections, and hands each whole request to a handler on one of its threads. Outside peers are held
/// to the limits.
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
    Certificate certificate;
    std::unique_ptr<Shared> shared;
    MHD_Daemon* daemon = nullptr;
};
