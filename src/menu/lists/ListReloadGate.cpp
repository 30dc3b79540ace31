/*
 * Lets one load run at a time; every TryBegin that gives true needs a
 * CompleteAndBeginPendingReload after it, or the gate stays shut.
 */
#include "menu/lists/ListReloadGate.h"

#include <utility>

bool ListReloadGate::TryBegin(float minIntervalSeconds) {
    if (isLoading) {
        isReloadPending |= minIntervalSeconds <= 0;
        return false;
    }
    isLoading = clock() - lastLoadedAt >= minIntervalSeconds;
    return isLoading;
}

bool ListReloadGate::CompleteAndBeginPendingReload() {
    lastLoadedAt = clock();
    isLoading = std::exchange(isReloadPending, false);
    return isLoading;
}
