#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <vector>

/// The machinery behind `Task` and `CompletionSource`.
namespace TaskDetail {

/// A suspended coroutine that waits for a task. Destroying the waiter without resuming it gives the wait up.
class Waiter {
public:
    virtual ~Waiter() = default;
    virtual void Resume() = 0;
};

/// What a task's producer and its consumers share.
class StateBase {
public:
    /// Logs a failure that nobody looked at.
    ~StateBase();

    bool IsDone() const { return done; }
    void Fail(std::exception_ptr failure);
    void RethrowFailure();

    void AddWaiter(std::unique_ptr<Waiter> waiter);
    void ResumeWaiters();

    /// The task can never finish: its waiters are unwound instead of leaked.
    void Abandon();

protected:
    bool done = false;

private:
    std::vector<std::unique_ptr<Waiter>> waiters;
    std::exception_ptr error;
    bool errorSeen = false;
};

template <class T>
class State : public StateBase {
public:
    void Finish(T result) {
        value.emplace(std::move(result));
        done = true;
    }

    /// Every consumer gets a copy; a result that cannot be copied goes to the first.
    T Result() {
        RethrowFailure();
        if constexpr (std::is_copy_constructible_v<T>) {
            return value.value();
        } else {
            return std::move(value.value());
        }
    }

private:
    std::optional<T> value;
};

template <>
class State<void> : public StateBase {
public:
    void Finish() { done = true; }
    void Result() { RethrowFailure(); }
};

}  // namespace TaskDetail
