#pragma once

#include "core/tasks/CompletionSource.h"

namespace Kestrin::NativeFriends::NativeFriendsTaskUtility {

/// Makes a task of a call that answers through a callback. Whoever awaits it never runs inside that callback. The
/// call is made even when the token is cancelled already, and an answer after a cancellation is ignored.
template <class T, class Invoke>
Task<T> InvokeAsync(Invoke invoke, const CancellationToken& token) {
    const CompletionSource<T> source;
    source.CancelWith(token);
    try {
        invoke([source](T answer) { source.TrySetResult(std::move(answer)); });
    } catch (...) {
        source.TrySetException(std::current_exception());
    }
    return source.GetTask();
}

template <class T>
Task<> Forward(Task<T> task, CompletionSource<T> source) {
    try {
        source.TrySetResult(co_await task);
    } catch (...) {
        source.TrySetException(std::current_exception());
    }
}

/// Stops waiting for the task when the token is cancelled. The task itself runs on, and its outcome is dropped.
template <class T>
Task<T> WithCancellation(Task<T> task, const CancellationToken& token) {
    const CompletionSource<T> source;
    source.CancelWith(token);
    Forward(std::move(task), source);
    return source.GetTask();
}

}  // namespace Kestrin::NativeFriends::NativeFriendsTaskUtility
