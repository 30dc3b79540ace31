#pragma once

#include <atomic>
#include <thread>

#include "core/net/UdpSocket.h"

/// Stands between one client and a UDP port on loopback, and treats the datagrams of both as a bad network would.
class LossyRelay {
public:
    struct Faults {
        double dropped = 0;
        double doubled = 0;
        double longestDelaySeconds = 0;  ///< Each copy is delayed by its own amount, which reorders them.
    };

    LossyRelay(uint16_t serverPort, Faults faults);

    uint16_t Port() const { return front.Port(); }

    /// While set, nothing gets through.
    std::atomic<bool> isCut = false;

private:
    void Run(const std::stop_token& stop);

    const Faults faults;
    const Endpoint server;
    const UdpSocket front;
    std::jthread thread{[this](const std::stop_token& stop) { Run(stop); }};
};
