#include "support/AnswerLosingRelay.h"

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <list>
#include <stdexcept>
#include <vector>

namespace {

constexpr uint8_t ApplicationData = 23;
constexpr size_t RecordHeaderBytes = 5;

sockaddr_in Loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    return address;
}

bool SendAll(int socket, const char* bytes, size_t count) {
    while (count > 0) {
        const ssize_t sent = send(socket, bytes, count, MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes += sent;
        count -= static_cast<size_t>(sent);
    }
    return true;
}

}  // namespace

/// One connection of the game's, with its own connection onward to the server.
struct AnswerLosingRelay::Link {
    FileDescriptor game;
    FileDescriptor server;
    /// Where the game's stream stands: the bytes of the record header read so far, then those of its body left.
    std::array<uint8_t, RecordHeaderBytes> header{};
    size_t headerBytes = 0;
    size_t bodyBytesLeft = 0;
    bool isSilent = false;

    /// Follows the game's records, and falls silent at the first one of application data while answers are lost.
    /// True when it has just fallen silent.
    bool Follow(const char* bytes, size_t count, bool losesAnswers) {
        const bool wasSilent = isSilent;
        while (count > 0) {
            if (bodyBytesLeft > 0) {
                const size_t taken = std::min(count, bodyBytesLeft);
                bodyBytesLeft -= taken;
                bytes += taken;
                count -= taken;
                continue;
            }
            header[headerBytes++] = static_cast<uint8_t>(*bytes++);
            --count;
            if (headerBytes < RecordHeaderBytes) continue;
            headerBytes = 0;
            bodyBytesLeft = size_t{header[3]} << 8 | header[4];
            if (header[0] == ApplicationData && losesAnswers) isSilent = true;
        }
        return isSilent && !wasSilent;
    }
};

AnswerLosingRelay::AnswerLosingRelay(uint16_t serverPort) : serverPort(serverPort) {
    listener = FileDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (!listener || bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener.Get(), 64) != 0 ||
        getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("The relay cannot listen");
    port = ntohs(address.sin_port);
}

void AnswerLosingRelay::Run(const std::stop_token& stop) {
    std::list<Link> links;
    std::vector<char> buffer(1 << 16);
    while (!stop.stop_requested()) {
        std::vector<pollfd> polled{{listener.Get(), POLLIN, 0}};
        for (const Link& link : links) {
            polled.push_back({link.game.Get(), POLLIN, 0});
            polled.push_back({link.server.Get(), POLLIN, 0});
        }
        if (poll(polled.data(), polled.size(), 20) <= 0) continue;

        if (polled[0].revents & POLLIN) {
            Link& link = links.emplace_back();
            link.game = FileDescriptor(accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC));
            link.server = FileDescriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
            const sockaddr_in server = Loopback(serverPort);
            if (!link.game ||
                connect(link.server.Get(), reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0)
                links.pop_back();
        }
        size_t index = 1;
        for (auto link = links.begin(); link != links.end() && index < polled.size(); index += 2) {
            bool isOpen = true;
            if (polled[index].revents) {
                const ssize_t count = recv(link->game.Get(), buffer.data(), buffer.size(), 0);
                isOpen = count > 0 && SendAll(link->server.Get(), buffer.data(), static_cast<size_t>(count));
                if (isOpen && link->Follow(buffer.data(), static_cast<size_t>(count), losesAnswers)) ++silenced;
            }
            if (isOpen && polled[index + 1].revents) {
                const ssize_t count = recv(link->server.Get(), buffer.data(), buffer.size(), 0);
                isOpen = count > 0 &&
                         (link->isSilent || SendAll(link->game.Get(), buffer.data(), static_cast<size_t>(count)));
            }
            link = isOpen ? std::next(link) : links.erase(link);
        }
    }
}
