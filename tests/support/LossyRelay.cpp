/*
 * A thread polls the sockets about once a millisecond and queues the datagrams it lets pass by the
 * time they are due. Every client endpoint has a socket of its own toward the server, so the
 * socket on which an answer arrives tells which client it is for.
 */
#include "support/LossyRelay.h"

#include <map>
#include <random>

#include "support/RoomBot.h"

namespace {

Endpoint Loopback(uint16_t port) {
    return Endpoint::Resolve("127.0.0.1", port).value();
}

}  // namespace

LossyRelay::LossyRelay(uint16_t serverPort, Faults faults)
    : faults(faults), server(Loopback(serverPort)), front(UdpSocket::Bind(Loopback(0))) {}

/// The server sees each of the client's sockets as another peer, as it would without the relay.
void LossyRelay::Run(const std::stop_token& stop) {
    // The fixed seed repeats the same draws in every run, though timing decides which datagram
    // meets which draw.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> chance;
    // Queued sends hold references to these sockets, which a map leaves in place as it grows.
    std::map<Endpoint, UdpSocket> backs;
    std::multimap<double, std::function<void()>> underWay;
    const auto pass = [&](const Message& datagram, const UdpSocket& socket, const Endpoint& to) {
        if (isCut || chance(random) < faults.dropped) return;
        for (int copies = chance(random) < faults.doubled ? 2 : 1; copies > 0; --copies) {
            underWay.emplace(RoomBot::Now() + chance(random) * faults.longestDelaySeconds,
                             [&socket, datagram, to] { socket.Send(datagram.AsDatagram(), to); });
        }
    };
    while (!stop.stop_requested()) {
        while (const auto received = front.Receive()) {
            if (!backs.contains(received->from)) backs.emplace(received->from, UdpSocket::Toward(server));
            pass(received->datagram, backs.at(received->from), server);
        }
        for (const auto& [client, back] : backs) {
            while (const auto received = back.Receive()) pass(received->datagram, front, client);
        }
        while (!underWay.empty() && underWay.begin()->first <= RoomBot::Now())
            underWay.extract(underWay.begin()).mapped()();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
