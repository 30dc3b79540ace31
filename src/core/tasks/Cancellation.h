#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/Event.h"

/// Ends a cancelled wait. A task or routine that lets it pass ends quietly.
class OperationCancelled : public std::runtime_error {
public:
    OperationCancelled() : std::runtime_error("The operation was cancelled") {}

    static bool Is(const std::exception_ptr& error);
};

/// Lets work learn that it is no longer wanted. The default token is never cancelled. Main thread only.
class CancellationToken {
public:
    bool IsCancelled() const { return state && state->cancelled; }
    void ThrowIfCancelled() const;

    /// Calls back on cancellation while the owner exists, and at once when it has happened already.
    void Register(const Lifetime& owner, std::function<void()> callback) const;

private:
    friend class CancellationSource;

    struct State {
        bool cancelled = false;
        Event<> onCancelled;
    };

    std::shared_ptr<State> state;
};

class CancellationSource {
public:
    CancellationSource();

    const CancellationToken& Token() const { return token; }
    void Cancel();

    /// Cancels the work so far and gives the token for the next.
    CancellationToken Renew();

private:
    CancellationToken token;
};
