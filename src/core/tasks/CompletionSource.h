#pragma once

#include "core/tasks/Cancellation.h"
#include "core/tasks/MainThread.h"
#include "core/tasks/Task.h"

/// When those who await a `CompletionSource` go on.
enum class Continuations {
    Posted,  ///< When the main thread next runs its posted work, never inside the caller.
    AtOnce,  ///< Inside the call that gives the answer.
};

/// Makes a task out of a callback: the first answer counts and later ones are ignored. Copies are the same
/// source. When the last copy goes without an answer, whoever waits is unwound. Main thread only.
template <class T = void>
class CompletionSource {
public:
    explicit CompletionSource(Continuations continuations = Continuations::Posted)
        : producer(std::make_shared<Producer>(continuations)) {}

    Task<T> GetTask() const { return Task<T>(producer->state); }

    template <class... Result>
    bool TrySetResult(Result&&... result) const {
        return Answer([&](auto& state) { state.Finish(std::forward<Result>(result)...); });
    }

    bool TrySetException(std::exception_ptr error) const {
        return Answer([&](auto& state) { state.Fail(std::move(error)); });
    }

    bool TrySetCancelled() const { return TrySetException(std::make_exception_ptr(OperationCancelled())); }

    /// Cancels the task when the token is cancelled before an answer comes.
    void CancelWith(const CancellationToken& token) const {
        token.Register(*producer,
                       [weak = std::weak_ptr(producer)] { CompletionSource(weak.lock()).TrySetCancelled(); });
    }

private:
    struct Producer : Lifetime {
        explicit Producer(Continuations continuations) : continuations(continuations) {}
        ~Producer() { state->Abandon(); }

        Continuations continuations;
        std::shared_ptr<TaskDetail::State<T>> state = std::make_shared<TaskDetail::State<T>>();
    };

    explicit CompletionSource(std::shared_ptr<Producer> producer) : producer(std::move(producer)) {}

    template <class Store>
    bool Answer(Store store) const {
        if (producer->state->IsDone()) return false;
        store(*producer->state);
        const auto resume = [kept = producer] { kept->state->ResumeWaiters(); };
        producer->continuations == Continuations::AtOnce ? resume() : MainThread::Post(resume);
        return true;
    }

    std::shared_ptr<Producer> producer;
};
