#pragma once

#include "engine/objects/Wait.h"

/// Of a burst of calls less than the quiet time apart only the last gives true, one quiet time after it.
class TrailingDebounce {
public:
    explicit TrailingDebounce(int quietMilliseconds) : quietSeconds(quietMilliseconds / 1000.0) {}

    Task<bool> IsLatestAfterQuietAsync() {
        const CancellationToken token = latestCall.Renew();
        try {
            co_await Wait::RealSeconds(quietSeconds, token);
        } catch (const OperationCancelled&) {
        }
        co_return !token.IsCancelled();
    }

private:
    double quietSeconds;
    CancellationSource latestCall;
};
