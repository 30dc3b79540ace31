#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "core/tasks/TaskState.h"

namespace TaskDetail {
template <class T>
class Promise;
}

/// Asynchronous work on the main thread. A coroutine that returns a task starts at once and runs to its end
/// whether or not the task is kept; any number of coroutines may await it. An exception reaches those that await,
/// and the log when nobody does.
///
/// A task that is a member function of a component keeps that component's memory alive; after a wait it asks
/// `Exists()`. Take parameters by value, and never make a capturing lambda a coroutine: both would dangle.
template <class T = void>
class Task {
public:
    using promise_type = TaskDetail::Promise<T>;

    /// No work at all. It may not be awaited.
    Task() = default;
    explicit Task(std::shared_ptr<TaskDetail::State<T>> state) : state(std::move(state)) {}

    bool IsDone() const { return state && state->IsDone(); }
    bool IsRunning() const { return state && !state->IsDone(); }

    /// The result of a finished task, or its exception.
    T Result() const { return state->Result(); }

    auto operator co_await() const { return Awaiter{state}; }

private:
    struct Awaiter {
        std::shared_ptr<TaskDetail::State<T>> state;

        bool await_ready() const { return state->IsDone(); }
        T await_resume() const { return state->Result(); }

        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting) const {
            state->AddWaiter(waiting.promise().MakeWaiter(waiting));
        }
    };

    std::shared_ptr<TaskDetail::State<T>> state;
};

namespace TaskDetail {

/// A suspended task belongs to whatever it waits for.
class OwningWaiter final : public Waiter {
public:
    explicit OwningWaiter(std::coroutine_handle<> coroutine) : coroutine(coroutine) {}
    ~OwningWaiter() override {
        if (coroutine) coroutine.destroy();
    }

    void Resume() override { std::exchange(coroutine, nullptr).resume(); }

private:
    std::coroutine_handle<> coroutine;
};

template <class T>
class PromiseBase {
public:
    PromiseBase() = default;

    /// A member coroutine receives its object first.
    template <class Owner, class... Rest>
        requires requires(Owner& owner) { owner.weak_from_this(); }
    explicit PromiseBase(Owner& owner, Rest&...) : keptAlive(owner.weak_from_this().lock()) {}

    ~PromiseBase() {
        if (state) state->Abandon();
    }

    Task<T> get_return_object() { return Task<T>(state); }
    std::suspend_never initial_suspend() { return {}; }
    void unhandled_exception() { state->Fail(std::current_exception()); }
    auto final_suspend() noexcept { return Finisher{}; }

    std::unique_ptr<Waiter> MakeWaiter(std::coroutine_handle<> self) { return std::make_unique<OwningWaiter>(self); }

protected:
    std::shared_ptr<State<T>> state = std::make_shared<State<T>>();

private:
    /// Frees the finished coroutine before its waiters go on.
    struct Finisher : std::suspend_always {
        void await_suspend(std::coroutine_handle<Promise<T>> finished) noexcept {
            const auto result = std::move(finished.promise().state);
            finished.destroy();
            result->ResumeWaiters();
        }
    };

    std::shared_ptr<const void> keptAlive;
};

template <class T>
class Promise : public PromiseBase<T> {
public:
    using PromiseBase<T>::PromiseBase;
    void return_value(T result) { this->state->Finish(std::move(result)); }
};

template <>
class Promise<void> : public PromiseBase<void> {
public:
    using PromiseBase<void>::PromiseBase;
    void return_void() { state->Finish(); }
};

}  // namespace TaskDetail
