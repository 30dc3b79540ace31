/*
 * Runs a coroutine behind shared handles. Handles own the `Frame`, while the promise and the
 * waiters refer to it weakly, so dropping the last handle destroys the coroutine and a task that
 * completes later resumes nothing.
 */
#include "engine/objects/Routine.h"

#include "core/Log.h"

/// Owns the coroutine, which may be destroyed only while it is suspended.
class Routine::Frame {
public:
    explicit Frame(std::coroutine_handle<> coroutine) : coroutine(coroutine) {}
    ~Frame() {
        if (coroutine) coroutine.destroy();
    }

    bool IsRunning() const { return coroutine && !stopped; }
    Task<> Finished() const { return finished.GetTask(); }

    void Resume() {
        if (!coroutine) return;
        executing = true;
        coroutine.resume();
        executing = false;
        // Covers a body that reached its end and one that was stopped while it ran.
        if (stopped || coroutine.done()) Stop();
    }

    void Stop() {
        stopped = true;
        // A running coroutine must not be destroyed, so only the flag is set; `Resume` calls
        // `Stop` again once it is suspended.
        if (executing || !coroutine) return;
        // The handle is cleared first, so a destructor in the coroutine that calls `Stop` again
        // finds nothing to do.
        std::exchange(coroutine, nullptr).destroy();
        finished.TrySetResult();
    }

private:
    std::coroutine_handle<> coroutine;
    CompletionSource<> finished{Continuations::AtOnce};
    bool executing = false;
    bool stopped = false;
};

bool Routine::IsRunning() const {
    return frame && frame->IsRunning();
}

void Routine::Stop() const {
    // The copy keeps the frame alive, as destroying the coroutine may drop the handle this was
    // called on.
    if (const auto kept = frame) kept->Stop();
}

Task<> Routine::Finished() const {
    return frame->Finished();
}

void Routine::Begin() const {
    frame->Resume();
}

Routine Routine::promise_type::get_return_object() {
    auto owner = std::make_shared<Frame>(std::coroutine_handle<promise_type>::from_promise(*this));
    frame = owner;
    return Routine(std::move(owner));
}

void Routine::promise_type::unhandled_exception() {
    // Cancellation is an ordinary way to end and is not logged.
    if (!OperationCancelled::Is(std::current_exception())) Log::Unhandled(std::current_exception());
}

std::unique_ptr<TaskDetail::Waiter> Routine::promise_type::MakeWaiter(std::coroutine_handle<>) {
    struct WeakWaiter final : TaskDetail::Waiter {
        explicit WeakWaiter(std::weak_ptr<Frame> frame) : frame(std::move(frame)) {}
        void Resume() override {
            if (const auto kept = frame.lock()) kept->Resume();
        }
        std::weak_ptr<Frame> frame;
    };
    return std::make_unique<WeakWaiter>(frame);
}
