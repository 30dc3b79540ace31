#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A thread that does what might hold up the rooms' own, one errand after the other. Each errand gives back a step,
/// which the rooms' thread takes when it next looks. Errands wait in queues, such as a room's, which take turns an
/// errand at a time: however many one queue holds, an errand of another waits for at most one of each.
class Errands {
public:
    using Step = std::function<void()>;
    using Errand = std::function<Step()>;

    explicit Errands(size_t mostWaitingInQueue) : mostWaitingInQueue(mostWaitingInQueue) {}

    /// False when too many of the queue's are waiting. An errand must not throw.
    bool Add(Errand errand, const std::string& queue = {});
    void TakeSteps();

private:
    void Work(const std::stop_token& stop);

    const size_t mostWaitingInQueue;
    std::mutex mutex;
    std::condition_variable_any added;
    std::map<std::string, std::deque<Errand>> waiting;  ///< Only queues that hold an errand.
    std::deque<std::string> turns;                      ///< The queues of `waiting`, the next to be served first.
    std::vector<Step> steps;
    std::jthread thread{[this](const std::stop_token& stop) { Work(stop); }};
};
