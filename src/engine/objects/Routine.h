#pragma once

#include <coroutine>
#include <memory>

#include "core/tasks/CompletionSource.h"

/// A coroutine that belongs to a component. It does nothing until `Component::StartRoutine`, awaits any `Task`,
/// and stops, wherever it waits, when its component is destroyed or its object is deactivated. Copies are handles
/// to the same routine.
class [[nodiscard]] Routine {
public:
    class promise_type;

    /// No routine; stopping it does nothing.
    Routine() = default;

    bool IsRunning() const;

    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

    /// Done when the routine has ended or has been stopped.
    Task<> Finished() const;

private:
    friend class Component;
    class Frame;

    explicit Routine(std::shared_ptr<Frame> frame) : frame(std::move(frame)) {}
    void Begin() const;

    std::shared_ptr<Frame> frame;
};

class Routine::promise_type {
public:
    Routine get_return_object();
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::unique_ptr<TaskDetail::Waiter> MakeWaiter(std::coroutine_handle<>);

private:
    std::weak_ptr<Frame> frame;
};
