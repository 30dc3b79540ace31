/*
 * Runs jobs on a small pool of threads that grows by one with each submission until it is full. A
 * worker takes the oldest job, catches what it throws, and posts the job back to the main thread
 * to report.
 */
#include "core/tasks/Workers.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

constexpr size_t ThreadCount = 2;

struct Job {
    std::function<void()> work;
    std::function<void(std::exception_ptr)> done;
    std::exception_ptr error;
};

class Pool {
public:
    void Submit(Job job) {
        const std::lock_guard lock(mutex);
        jobs.push_back(std::move(job));
        if (threads.size() < ThreadCount) threads.emplace_back([this](std::stop_token stop) { Serve(stop); });
        wake.notify_one();
    }

    void Stop() {
        // Destroying a `jthread` requests its stop and joins it, so no worker is left when the
        // jobs are cleared without the lock.
        threads.clear();
        jobs.clear();
    }

private:
    std::optional<Job> Take(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        wake.wait(lock, stop, [this] { return !jobs.empty(); });
        // The wait also ends when a job is there, so a requested stop is checked first and wins
        // over queued work.
        if (stop.stop_requested()) return std::nullopt;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }

    void Serve(const std::stop_token& stop) {
        while (std::optional<Job> job = Take(stop)) {
            try {
                job->work();
            } catch (...) {
                job->error = std::current_exception();
            }
            // The whole job moves along, `work` included, so that what it captured is not
            // destroyed on the worker.
            MainThread::Post([finished = std::move(*job)] { finished.done(finished.error); });
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::deque<Job> jobs;
    // Declared last and so destroyed first: the workers are joined while the mutex and the queue
    // still exist.
    std::vector<std::jthread> threads;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

void Workers::Submit(std::function<void()> work, std::function<void(std::exception_ptr)> done) {
    ThePool().Submit({std::move(work), std::move(done)});
}

void Workers::Stop() {
    ThePool().Stop();
}
