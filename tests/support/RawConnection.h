#pragma once

#include <openssl/ssl.h>
#include <sys/socket.h>

#include <chrono>
#include <memory>
#include <span>
#include <string>

#include "core/FileDescriptor.h"

/// A connection to a server that a test drives by hand, as a hostile client would: from an address of its choice,
/// held open with its TLS handshake undone, or with its head or its body trickled in or stalled.
class RawConnection {
public:
    using Milliseconds = std::chrono::milliseconds;

    /// Connects over TCP from `source`, such as "127.0.0.2", to 127.0.0.1, or from an IPv6 address to ::1. Throws
    /// when that fails.
    RawConnection(const std::string& source, int port);

    /// Makes the TLS handshake, trusting any certificate. False when the server ends the connection first.
    bool Secure();
    /// Over TLS once secured. False when the server has ended the connection.
    bool Send(std::string_view bytes);
    /// Whether the server ends the connection within the time. Whatever it sends before is dropped.
    bool EndsWithin(Milliseconds time);
    /// The status of an answer whose head arrives within the time, or 0.
    int StatusWithin(Milliseconds time);

    /// The head of a request with a bearer ticket and a body of that size, such as for "POST /v1/maps".
    static std::string RequestHead(std::string_view route, const std::string& ticket, size_t bodySize = 0);
    /// How many of the connections, none of them secured, the server ends within the time.
    static size_t CountEndedWithin(std::span<const std::unique_ptr<RawConnection>> connections, Milliseconds time);

private:
    RawConnection(const std::string& source, int port, const sockaddr_storage& from);

    /// Above 0 for bytes, 0 at the end of the connection, below 0 when the time passes first.
    int Read(std::string& into, Milliseconds time);

    FileDescriptor socket;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{nullptr, SSL_CTX_free};
    std::unique_ptr<SSL, decltype(&SSL_free)> tls{nullptr, SSL_free};
    bool isEnded = false;
};
