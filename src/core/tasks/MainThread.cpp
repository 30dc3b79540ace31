/*
 * Passes work between threads through a queue under a mutex. Each batch is taken out whole and run
 * with the mutex free, so work may itself post without a deadlock.
 */
#include "core/tasks/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

#include "core/Log.h"

namespace {

using Queue = std::vector<std::function<void()>>;

std::mutex mutex;
Queue queue;

Queue TakeAll() {
    const std::lock_guard lock(mutex);
    return std::exchange(queue, {});
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    const std::lock_guard lock(mutex);
    queue.push_back(std::move(work));
}

void MainThread::RunPosted() {
    for (Queue batch = TakeAll(); !batch.empty(); batch = TakeAll()) {
        for (const auto& work : batch) Log::Guarded(work);
    }
}

void MainThread::DiscardPosted() {
    // Destroying discarded work may post more, hence the loop.
    while (!TakeAll().empty()) {
    }
}
