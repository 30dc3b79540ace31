/*
 * Hands errands to one worker thread, and the steps they give back to the thread that calls
 * TakeSteps. One mutex guards queues, turns and steps, but errands and steps run without it.
 */
#include "server/rooms/Errands.h"

#include <utility>

bool Errands::Add(Errand errand, const std::string& queue) {
    const std::scoped_lock lock(mutex);
    std::deque<Errand>& errands = waiting[queue];
    if (errands.size() >= mostWaitingInQueue) return false;
    // Work erases a queue it has drained, so a queue stands in `turns` just once.
    if (errands.empty()) turns.push_back(queue);
    errands.push_back(std::move(errand));
    added.notify_one();
    return true;
}

void Errands::TakeSteps() {
    std::unique_lock lock(mutex);
    const std::vector<Step> due = std::exchange(steps, {});
    // A step that adds an errand would otherwise deadlock.
    lock.unlock();
    for (const Step& step : due) step();
}

void Errands::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (added.wait(lock, stop, [this] { return !turns.empty(); }) && !stop.stop_requested()) {
        std::string queue = std::move(turns.front());
        turns.pop_front();
        const auto errands = waiting.find(queue);
        const Errand errand = std::move(errands->second.front());
        errands->second.pop_front();
        if (errands->second.empty()) {
            waiting.erase(errands);
        } else {
            // With two errands in A and one in B, the order is A, B, A.
            turns.push_back(std::move(queue));
        }
        lock.unlock();
        Step step = errand();
        lock.lock();
        steps.push_back(std::move(step));
    }
}
