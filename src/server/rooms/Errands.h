#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

/// A thread that does what might hold up the rooms' own, one errand after the other. Each errand gives back a step,
/// which the rooms' thread takes when it next looks.
class Errands {
public:
    using Step = std::function<void()>;
    using Errand = std::function<Step()>;

    explicit Errands(size_t mostWaiting) : mostWaiting(mostWaiting) {}

    /// False when too many are waiting. An errand must not throw.
    bool Add(Errand errand);
    void TakeSteps();

private:
    void Work(const std::stop_token& stop);

    const size_t mostWaiting;
    std::mutex mutex;
    std::condition_variable_any added;
    std::deque<Errand> waiting;
    std::vector<Step> steps;
    std::jthread thread{[this](const std::stop_token& stop) { Work(stop); }};
};
