/*
 * Restart marks the action as due and begins a wait, after which Run performs it; Flush does so at
 * once if it is still due.
 */
#include "storage/Debouncer.h"

#include "engine/objects/Wait.h"

Debouncer::Debouncer(int delayMilliseconds, std::function<void()> action)
    : delaySeconds(delayMilliseconds / 1000.0), action(std::move(action)) {}

void Debouncer::Restart() {
    isPending = true;
    RunAfterDelay();
}

void Debouncer::Cancel() {
    cancellation.Cancel();
    isPending = false;
}

void Debouncer::Flush() {
    cancellation.Cancel();
    if (isPending) Log::Guarded([this] { Run(); });
}

Task<> Debouncer::RunAfterDelay() {
    co_await Wait::RealSeconds(delaySeconds, cancellation.Renew());
    Run();
}

void Debouncer::Run() {
    // Cleared before the action, so that a Restart from within it is kept.
    isPending = false;
    try {
        action();
    } catch (...) {
        isPending = true;
        throw;
    }
}
