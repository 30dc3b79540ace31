/*
 * Charges the host first and its line second, and gives the host its cost back when the line
 * refuses.
 */
#include "server/http/PeerRateLimiter.h"

#include "server/http/Request.h"

void PeerRateLimiter::Admit(std::string_view peer, UtcTime now, int64_t cost) {
    const std::string host = PeerRule::HostOf(peer);
    hosts.Admit(host, now, cost);
    try {
        lines.Admit(PeerRule::LineOf(peer), now, cost);
    } catch (const Refusal&) {
        hosts.Return(host, cost);
        throw;
    }
}
