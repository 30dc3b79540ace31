/*
 * Cancels by setting a flag that a source shares with its tokens, then calling whoever registered.
 * The flag goes up before the event is raised, so callbacks already see the cancellation, and a
 * second `Cancel` does nothing.
 */
#include "core/tasks/Cancellation.h"

#include <utility>

bool OperationCancelled::Is(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void CancellationToken::ThrowIfCancelled() const {
    if (IsCancelled()) throw OperationCancelled();
}

void CancellationToken::Register(const Lifetime& owner, std::function<void()> callback) const {
    if (IsCancelled()) {
        callback();
    } else if (state) {
        state->onCancelled.Subscribe(owner, std::move(callback));
    }
}

CancellationSource::CancellationSource() {
    token.state = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() {
    if (!std::exchange(token.state->cancelled, true)) token.state->onCancelled.Raise();
}

CancellationToken CancellationSource::Renew() {
    // The new state is in place before the old one is cancelled, so a callback that asks this
    // source for its token gets the fresh one.
    std::exchange(*this, CancellationSource()).Cancel();
    return token;
}
