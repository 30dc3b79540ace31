/*
 * Keeps a task's failure and its waiters, and on destruction logs an error that was never
 * rethrown, unless it was a cancellation.
 */
#include "core/tasks/TaskState.h"

#include <utility>

#include "core/Log.h"
#include "core/tasks/Cancellation.h"

namespace TaskDetail {

StateBase::~StateBase() {
    if (error && !errorSeen && !OperationCancelled::Is(error)) Log::Unhandled(error);
}

void StateBase::Fail(std::exception_ptr failure) {
    error = std::move(failure);
    done = true;
}

void StateBase::RethrowFailure() {
    errorSeen = true;
    if (error) std::rethrow_exception(error);
}

void StateBase::AddWaiter(std::unique_ptr<Waiter> waiter) {
    waiters.push_back(std::move(waiter));
}

void StateBase::ResumeWaiters() {
    // The list is detached first, so a resumed waiter may add another without disturbing the loop.
    for (const auto& waiter : std::exchange(waiters, {})) waiter->Resume();
}

void StateBase::Abandon() {
    // Destroying the detached list at the end of the scope destroys the waiters without resuming
    // them.
    const auto unwound = std::exchange(waiters, {});
}

}  // namespace TaskDetail
