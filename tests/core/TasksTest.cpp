/*
 * Drives tasks and events by hand, so that the moment at which a waiter runs can be observed.
 * Completing a source just settles it; the coroutines waiting on it go on when the main thread
 * runs its posted work. The last test leaves tasks aside and changes an event's handler list while
 * the event is being raised.
 */
#include <gmock/gmock.h>

#include <thread>

#include "core/ScopeExit.h"
#include "core/tasks/Workers.h"
#include "support/LogCapture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

Task<int> Doubled(Task<int> input) {
    co_return 2 * co_await input;
}

TEST(TasksTest, TheFirstAnswerReachesEveryWaiterButNotInsideTheCall) {
    const CompletionSource<int> source;
    const Task<int> first = Doubled(source.GetTask());
    const Task<int> second = Doubled(Doubled(source.GetTask()));
    EXPECT_TRUE(source.TrySetResult(3));
    EXPECT_FALSE(source.TrySetResult(4));
    EXPECT_TRUE(first.IsRunning());

    MainThread::RunPosted();
    EXPECT_EQ(first.Result(), 6);
    EXPECT_EQ(second.Result(), 12);
}

TEST(TasksTest, AFailureThatNobodyAwaitsIsLoggedOnceAndACancellationNever) {
    const LogCapture log;
    {
        CancellationSource cancellation;
        const CompletionSource<int> cancelled, failed;
        cancelled.CancelWith(cancellation.Token());
        Doubled(cancelled.GetTask());
        // The inner task's failure passes to the outer one that awaits it, so two nested tasks
        // make one log line.
        Doubled(Doubled(failed.GetTask()));
        cancellation.Cancel();
        EXPECT_FALSE(cancelled.TrySetResult(1));
        failed.TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
        MainThread::RunPosted();
    }
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("broken")));
}

TEST(TasksTest, AWaitThatCanNeverEndIsUnwound) {
    bool unwound = false;
    const auto wait = [](Task<int> task, bool& flag) -> Task<> {
        const ScopeExit mark([&] { flag = true; });
        co_await task;
    };
    {
        // When the source goes, nothing can complete the wait any more. The suspended coroutine is
        // then destroyed, which runs the guard in its frame.
        const CompletionSource<int> source;
        wait(Doubled(source.GetTask()), unwound);
        EXPECT_FALSE(unwound);
    }
    EXPECT_TRUE(unwound);
}

TEST(TasksTest, BackgroundWorkResumesOnTheMainThread) {
    using Id = std::thread::id;
    // The lambda captures nothing, so its coroutine may outlive the temporary lambda object. The
    // loop below has to keep running posted work, since the second half waits for this thread.
    const Task<std::pair<Id, Id>> task = []() -> Task<std::pair<Id, Id>> {
        const Id worker = co_await Workers::Run([] { return std::this_thread::get_id(); });
        co_return std::pair(worker, std::this_thread::get_id());
    }();
    while (!task.IsDone()) MainThread::RunPosted();
    EXPECT_NE(task.Result().first, std::this_thread::get_id());
    EXPECT_EQ(task.Result().second, std::this_thread::get_id());
}

TEST(EventTest, HandlersMayChangeTheListAndEndWithTheirOwner) {
    Event<int> event;
    std::vector<int> heard;
    const Lifetime removed;
    auto destroyed = std::make_unique<Lifetime>();
    // This handler runs first and takes both others out before their turn. The handler added
    // during Raise(1) is first called by Raise(2), so 2 is heard once.
    event.Subscribe([&](int value) {
        event.Unsubscribe(removed);
        destroyed.reset();
        if (value == 1) event.Subscribe([&](int later) { heard.push_back(later); });
    });
    event.Subscribe(removed, [&](int) { heard.push_back(-1); });
    event.Subscribe(*destroyed, [&](int) { heard.push_back(-2); });

    event.Raise(1);
    EXPECT_THAT(heard, IsEmpty());
    event.Raise(2);
    EXPECT_THAT(heard, ElementsAre(2));
}

}  // namespace
