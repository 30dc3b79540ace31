#pragma once

#include <functional>

#include "server/http/Certificate.h"
#include "server/http/Request.h"

struct MHD_Daemon;

/// Takes HTTPS connections, and hands each whole request to a handler on one of its threads.
class HttpsListener {
public:
    struct Handlers {
        /// Asked when a request's head has arrived and a body is to come.
        std::function<size_t(const Request&)> bodyLimit;
        std::function<Reply(const Request&)> answer;
    };

    /// The port 0 takes a free one. Throws when it cannot listen.
    HttpsListener(const std::string& address, int port, Certificate certificate, Handlers handlers);
    ~HttpsListener();
    HttpsListener(const HttpsListener&) = delete;
    HttpsListener& operator=(const HttpsListener&) = delete;

    int Port() const;

private:
    Certificate certificate;
    Handlers handlers;
    MHD_Daemon* daemon = nullptr;
};
