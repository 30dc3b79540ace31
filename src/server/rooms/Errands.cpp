#include "server/rooms/Errands.h"

#include <utility>

bool Errands::Add(Errand errand) {
    const std::scoped_lock lock(mutex);
    if (waiting.size() >= mostWaiting) return false;
    waiting.push_back(std::move(errand));
    added.notify_one();
    return true;
}

void Errands::TakeSteps() {
    std::unique_lock lock(mutex);
    const std::vector<Step> due = std::exchange(steps, {});
    lock.unlock();
    for (const Step& step : due) step();
}

void Errands::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (added.wait(lock, stop, [this] { return !waiting.empty(); }) && !stop.stop_requested()) {
        const Errand errand = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        Step step = errand();
        lock.lock();
        steps.push_back(std::move(step));
    }
}
