/*
 * Exercises coroutine tasks through starting, awaiting, moving, dropping and freeing them. A body
 * runs at once up to its first wait on something unfinished, usually a CompletionSource that the
 * test completes later; the completing call resumes the waiter before it returns, so checks can
 * follow directly. A failure goes to the awaiter if there is one, otherwise to the failure hook,
 * where FailureRecorder collects it.
 */
#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "tests/engine/async/TaskTesting.h"

namespace {

using async::CompletionSource;
using async::Task;

Task<int> Immediate(int value) {
    co_return value;
}

Task<int> ThrowsAtOnce(std::string message) {
    throw std::runtime_error(message);
    // Never reached, but its presence makes the function a coroutine. Without it the exception
    // would leave the call itself instead of being stored in the task.
    co_return 0;
}

// A stand-in for an event handler: logs its start and end, waiting on the gate in between if given one.
Task<> Handler(std::vector<std::string>& log, std::string name, CompletionSource<>* gate) {
    log.push_back(name + " start");
    if (gate) co_await gate->GetTask();
    log.push_back(name + " end");
}

TEST(Task, HandlerThatSuspendsLetsTheNextStart) {
    std::vector<std::string> log;
    CompletionSource<> gate;
    Task<> first = Handler(log, "a", &gate);
    Task<> second = Handler(log, "b", nullptr);
    // The second handler ran from start to end while the first was still waiting at its gate, so a
    // suspended handler does not hold up its caller.
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "b end"}));
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());

    gate.SetResult();
    EXPECT_EQ(log.back(), "a end") << "the completing call resumes the waiter before it returns";
    EXPECT_TRUE(first.IsCompleted());
}

Task<int> Add(Task<int> left, Task<int> right) {
    co_return co_await std::move(left) + co_await std::move(right);
}

TEST(Task, ResultReachesTheAwaiterWhetherReadyOrCompletedLater) {
    CompletionSource<int> later;
    // The left operand has finished and the right one has not, so a single sum takes both paths: 2
    // at once, 40 after a resume.
    Task<int> sum = Add(Immediate(2), later.GetTask());
    EXPECT_FALSE(sum.IsCompleted());
    later.SetResult(40);
    EXPECT_EQ(ResultOf(std::move(sum)), 42);
}

// Puts one more coroutine between a task and its awaiter, so that a failure must leave one frame
// and be stored again in the next.
Task<int> Forward(Task<int> inner) {
    co_return co_await std::move(inner);
}

TEST(Task, FailureReachesTheAwaiter) {
    CompletionSource<int> failsLater;
    CompletionSource<int> cancelled;
    struct Case {
        const char* name;
        Task<int> task;
        const char* expected;
    };
    // All three tasks are started here, before the sources complete: the first has failed already,
    // the other two are suspended inside Forward. The array is not const because each task is
    // moved out of it.
    Case cases[] = {
        {"thrown before the first suspension", Forward(ThrowsAtOnce("at once")), "at once"},
        {"set on a source later", Forward(failsLater.GetTask()), "later"},
        {"cancelled source", Forward(cancelled.GetTask()), "the task was cancelled"},
    };
    failsLater.SetException(std::make_exception_ptr(std::runtime_error("later")));
    cancelled.SetCancelled();
    for (Case& c : cases)
        EXPECT_EQ(FailureOf(std::move(c.task)), c.expected) << c.name;
}

TEST(Task, AwaitingTwiceIsRefused) {
    Task<std::string> secondAwait = [](Task<int> task) -> Task<std::string> {
        // Awaiting a named task without std::move still consumes it, which is why the second await
        // finds it empty.
        co_await task;
        try {
            co_await task;
        } catch (const std::logic_error& e) {
            co_return e.what();
        }
        co_return "awaited twice";
    }(Immediate(1));
    EXPECT_EQ(ResultOf(std::move(secondAwait)), "the task is empty: it was moved from or already awaited");
}

TEST(Task, TaskMayMoveWhileItIsAwaited) {
    CompletionSource<int> source;
    std::vector<Task<int>> tasks;
    tasks.push_back(source.GetTask());
    Task<int> sum = [](std::vector<Task<int>>& list) -> Task<int> { co_return co_await list[0] + 1; }(tasks);
    // Growing the vector moves the awaited task to new storage while the coroutine is suspended on
    // it, so the wait must not depend on the address of the Task object. The result is still 41 +
    // 1.
    for (int i = 0; i < 100; ++i)
        tasks.push_back(Immediate(i));
    source.SetResult(41);
    EXPECT_EQ(ResultOf(std::move(sum)), 42);
}

TEST(Task, DroppedTaskStillRunsToItsEnd) {
    std::vector<std::string> log;
    CompletionSource<> firstGate;
    CompletionSource<> secondGate;
    { Task<> dropped = Handler(log, "dropped", &firstGate); }
    Handler(log, "forgotten", &secondGate).Forget();
    // No Task object refers to either coroutine any more, yet both are resumed at their gates and
    // write their last line.
    firstGate.SetResult();
    secondGate.SetResult();
    EXPECT_EQ(log, (std::vector<std::string>{"dropped start", "forgotten start", "dropped end", "forgotten end"}));
}

TEST(Task, UnobservedFailuresReachTheHook) {
    FailureRecorder failures;
    CompletionSource<int> later;
    // The first two tasks have already failed when they are let go, so they are reported at that
    // moment. The third is reported only when its source fails, which fixes the order of the
    // messages.
    ThrowsAtOnce("forgotten at once").Forget();
    { Task<int> dropped = ThrowsAtOnce("dropped without awaiting"); }
    Forward(later.GetTask()).Forget();
    later.SetException(std::make_exception_ptr(std::runtime_error("forgotten, failed later")));
    EXPECT_EQ(failures.Messages(),
              (std::vector<std::string>{"forgotten at once", "dropped without awaiting", "forgotten, failed later"}));
}

TEST(Task, CancellationIsNotReportedAsAFailure) {
    FailureRecorder failures;
    CompletionSource<int> cancelled;
    Forward(cancelled.GetTask()).Forget();
    cancelled.SetCancelled();
    EXPECT_TRUE(failures.Messages().empty());
}

// Counts the frames alive: a coroutine parameter is destroyed only with its frame.
struct FrameCounter {
    explicit FrameCounter(int& counter) : live(&counter) { ++counter; }
    // Moving hands the count over: the other object is left with null and subtracts nothing, so
    // passing a counter into a coroutine frame leaves the total unchanged.
    FrameCounter(FrameCounter&& other) noexcept : live(std::exchange(other.live, nullptr)) {}
    FrameCounter(const FrameCounter&) = delete;
    FrameCounter& operator=(const FrameCounter&) = delete;
    FrameCounter& operator=(FrameCounter&&) = delete;
    ~FrameCounter() {
        if (live) --*live;
    }
    int* live;
};

// The unnamed counter is never used by the body; it only has to live as long as the frame does.
Task<int> Counted(FrameCounter, Task<int> inner) {
    co_return co_await std::move(inner);
}

TEST(Task, EveryFrameIsFreedWhenItEndsOrItsLastOwnerLetsGo) {
    using Ending = void (*)(CompletionSource<int>&, Task<int>);
    struct Case {
        const char* name;
        Ending ending;
    };
    const Case cases[] = {
        {"awaited",
         [](CompletionSource<int>& s, Task<int> t) {
             s.SetResult(1);
             ResultOf(std::move(t));
         }},
        {"dropped, then completed",
         [](CompletionSource<int>& s, Task<int> t) {
             { Task<int> dropped = std::move(t); }
             s.SetResult(1);
         }},
        {"dropped, then failed",
         [](CompletionSource<int>& s, Task<int> t) {
             { Task<int> dropped = std::move(t); }
             s.SetException(std::make_exception_ptr(std::runtime_error("failed")));
         }},
        {"completed, never awaited", [](CompletionSource<int>& s, Task<int>) { s.SetResult(1); }},
        {"source abandoned after the task was dropped", [](CompletionSource<int>&, Task<int>) {}},
    };
    // Catches the report from the case that fails after being dropped, which would otherwise go to
    // standard error.
    FailureRecorder failures;
    for (const Case& c : cases) {
        int live = 0;
        {
            CompletionSource<int> source;
            // Two nested coroutines wait on the source, hence a count of 2. Letting go of the
            // outer one must free the inner one as well.
            Task<int> outer = Counted(FrameCounter(live), Counted(FrameCounter(live), source.GetTask()));
            EXPECT_EQ(live, 2) << c.name;
            // The ending owns the task by value, so a task it does not use is still held during
            // its body and released when the call is over.
            c.ending(source, std::move(outer));
        }
        // Checked after the block because in the abandoned case the frames are still waiting until
        // the source is destroyed at its end.
        EXPECT_EQ(live, 0) << c.name;
    }
}

Task<int> AddOne(Task<int> inner) {
    co_return co_await std::move(inner) + 1;
}

TEST(Task, LongChainOfCompletionsRunsAtConstantStackDepth) {
    constexpr int depth = 100000;
    CompletionSource<int> source;
    Task<int> chain = source.GetTask();
    for (int i = 0; i < depth; ++i)
        chain = AddOne(std::move(chain));
    // This one call completes all 100000 links, each adding 1 to the 0 set here. If every resume
    // were nested in the one before it, the stack would grow with the chain.
    source.SetResult(0);
    EXPECT_EQ(ResultOf(std::move(chain)), depth);
}

TEST(Task, ManySynchronousAwaitsInOneBody) {
    constexpr int count = 100000;
    // Each Immediate(1) has finished before it is awaited, so the loop must carry on in place
    // without using more stack per round.
    Task<int> sum = [](int n) -> Task<int> {
        int total = 0;
        for (int i = 0; i < n; ++i)
            total += co_await Immediate(1);
        co_return total;
    }(count);
    EXPECT_EQ(ResultOf(std::move(sum)), count);
}

TEST(Task, MoveOnlyResultIsHandedOver) {
    CompletionSource<std::unique_ptr<int>> source;
    Task<std::unique_ptr<int>> task = source.GetTask();
    source.SetResult(std::make_unique<int>(7));
    EXPECT_EQ(*ResultOf(std::move(task)), 7);
}

} // namespace
