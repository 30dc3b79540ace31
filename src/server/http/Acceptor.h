#pragma once

#include <sys/socket.h>

#include <functional>
#include <string>
#include <thread>

#include "core/FileDescriptor.h"

/// Listens on a TCP port and takes each connection from the kernel's queue as soon as it is there, on a thread of its
/// own, handing it to `take` with the peer's numeric address. What `take` does not keep it closes. So a crowd that
/// opens connections faster than they are served waits in no queue in front of a newcomer: whatever the listener
/// refuses is closed within microseconds, where the library's own loop would take one connection per turn, and none
/// while it is full.
class Acceptor {
public:
    /// Gets the socket, non-blocking, and the peer's address. It owns the socket once it returns true.
    using Take = std::function<bool(int socket, const sockaddr_storage& address, const std::string& peer)>;

    /// The port 0 takes a free one; an IPv6 address also takes IPv4 peers. Throws when it cannot listen.
    Acceptor(const std::string& address, int port, Take take);
    ~Acceptor();
    Acceptor(const Acceptor&) = delete;
    Acceptor& operator=(const Acceptor&) = delete;

    int Port() const;

private:
    void Run(const std::stop_token& stop);

    FileDescriptor listening;
    FileDescriptor wake;  ///< An eventfd that ends the wait when the thread is to stop.
    Take take;
    std::jthread thread;  ///< Last, so that it starts after the rest and ends before it.
};
