#pragma once

#include <functional>

#include "core/tasks/Cancellation.h"
#include "core/tasks/Task.h"

/// Runs an action once after a burst of changes, when the last of them is a given time ago.
class Debouncer {
public:
    Debouncer(int delayMilliseconds, std::function<void()> action);
    ~Debouncer() { Cancel(); }

    /// Starts the wait again.
    void Restart();
    void Cancel();

    /// Runs the action now if it is due to run, or if it failed the last time. A failure is logged.
    void Flush();

private:
    Task<> RunAfterDelay();
    void Run();

    double delaySeconds;
    std::function<void()> action;
    CancellationSource cancellation;
    bool isPending = false;
};
