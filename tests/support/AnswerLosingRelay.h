#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

#include "core/FileDescriptor.h"

/// Stands between a game and a server's HTTPS port on loopback and passes the bytes of both ways, until it is told
/// to lose answers. From then on, each connection on which the game sends a request gets nothing more back, while
/// the request goes on to the server: the server carries out what it was asked, and the game hears nothing, as when
/// an answer is lost on the way. New connections still make their TLS handshakes.
///
/// It reads the TLS record headers of what the game sends, which are in the clear: a request travels as application
/// data (type 23). Under TLS 1.3 the client's Finished does too, so on a new connection the answers are lost from
/// the end of its handshake on, which is what the game sends its request after.
class AnswerLosingRelay {
public:
    explicit AnswerLosingRelay(uint16_t serverPort);

    uint16_t Port() const { return port; }

    /// Whether requests that start from now on lose their answers. A connection that has lost one stays silent.
    std::atomic<bool> losesAnswers = false;
    /// The connections that have fallen silent so far.
    std::atomic<int> silenced = 0;

private:
    struct Link;

    void Run(const std::stop_token& stop);

    const uint16_t serverPort;
    FileDescriptor listener;
    uint16_t port = 0;
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};
