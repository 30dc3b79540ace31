/*
 * Charges added bytes to the caller's host in whole kibibytes, rounded up: 1025 bytes count as 2.
 */
#include "server/maps/StorageBudget.h"

void StorageBudget::Charge(const Call& call, size_t addedBytes) {
    constexpr size_t Kibibyte = 1 << 10;
    const std::string& peer = call.request.peer;
    if (addedBytes == 0 || !peers.IsOutsider(peer) || call.stage == Call::Stage::AfterVet) return;
    kibibytesByHost.Admit(peer, call.now, static_cast<int64_t>((addedBytes + Kibibyte - 1) / Kibibyte));
}
