#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "core/tasks/CompletionSource.h"

/// A few background threads for work that touches no shared state, such as decoding a picture.
namespace Workers {

/// Runs `work` on a worker, then `done` on the main thread. Both are destroyed on the main thread.
void Submit(std::function<void()> work, std::function<void(std::exception_ptr)> done);

/// Drops the work not yet begun and waits for the rest.
void Stop();

/// The task gives what `work` returns or throws.
template <class Work, class T = std::invoke_result_t<Work>>
Task<T> Run(Work work) {
    const CompletionSource<T> source(Continuations::AtOnce);
    const auto result = std::make_shared<std::optional<T>>();
    Submit([work = std::move(work), result]() mutable { result->emplace(work()); },
           [source, result](std::exception_ptr error) {
               error ? source.TrySetException(error) : source.TrySetResult(std::move(**result));
           });
    return source.GetTask();
}

}  // namespace Workers
