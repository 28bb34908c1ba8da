/*
 * Drives a CompletionSource by hand and looks at the one task it hands out. The tests take that
 * task with GetTask, complete the source with a setter or by destroying it, and read the outcome
 * through ResultOf or FailureOf, which consume the task. Where a test needs a waiter, it starts a
 * coroutine that runs as far as its co_await, so the waiter is resumed inside the setter or the
 * destructor and the checks can follow directly.
 */
#include "engine/async/CompletionSource.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/engine/async/TaskTesting.h"

namespace {

using async::CompletionSource;
using async::Task;

TEST(CompletionSource, CompletesOnceWhicheverSetterComesFirst) {
    using Complete = bool (*)(CompletionSource<int>&);
    const Complete withValue = [](CompletionSource<int>& s) { return s.SetResult(1); };
    const Complete withFailure = [](CompletionSource<int>& s) {
        return s.SetException(std::make_exception_ptr(std::runtime_error("failed")));
    };
    const Complete withCancel = [](CompletionSource<int>& s) { return s.SetCancelled(); };
    struct Case {
        const char* name;
        Complete first;
        const char* failure;
    };
    const Case cases[] = {{"value", withValue, ""},
                          {"failure", withFailure, "failed"},
                          {"cancellation", withCancel, "the task was cancelled"}};
    for (const Case& c : cases) {
        CompletionSource<int> source;
        Task<int> task = source.GetTask();
        EXPECT_FALSE(source.IsCompleted()) << c.name;
        EXPECT_TRUE(c.first(source)) << c.name;
        // The setter that just succeeded is in this list too, so repeating the same call is
        // refused as well as switching to another outcome.
        for (Complete later : {withValue, withFailure, withCancel})
            EXPECT_FALSE(later(source)) << c.name;
        EXPECT_TRUE(source.IsCompleted()) << c.name;
        EXPECT_EQ(FailureOf(std::move(task)), c.failure) << c.name;
    }
}

TEST(CompletionSource, SourceCompletedBeforeTheTaskIsTakenGivesAFinishedTask) {
    CompletionSource<std::string> source;
    source.SetResult("ready");
    Task<std::string> task = source.GetTask();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(ResultOf(std::move(task)), "ready");
}

TEST(CompletionSource, TaskCanBeTakenOnlyOnce) {
    CompletionSource<> source;
    Task<> task = source.GetTask();
    // The refused call leaves the first task intact: it still finishes with the source below.
    EXPECT_THROW(static_cast<void>(source.GetTask()), std::logic_error);
    source.SetResult();
    EXPECT_NO_THROW(ResultOf(std::move(task)));
}

TEST(CompletionSource, EmptyExceptionStillFailsTheTask) {
    CompletionSource<int> source;
    Task<int> task = source.GetTask();
    // Rethrowing a null exception_ptr is undefined, so the waiter has to receive a real exception
    // with a message of its own.
    source.SetException(nullptr);
    EXPECT_EQ(FailureOf(std::move(task)), "completed with an empty exception");
}

TEST(CompletionSource, AbandonedSourceCancelsItsWaiter) {
    std::string outcome = "waiting";
    {
        CompletionSource<int> abandoned;
        // The lambda has parameters instead of captures because parameters move into the coroutine
        // frame, while captures would die with the lambda object at the end of this statement,
        // before the coroutine resumes.
        [](Task<int> task, std::string& out) -> Task<> {
            try {
                co_await std::move(task);
                out = "completed";
            } catch (const async::TaskCancelled&) {
                out = "cancelled";
            }
        }(abandoned.GetTask(), outcome)
                                                    .Forget();
        EXPECT_EQ(outcome, "waiting");
    }
    // Leaving the block destroyed the source, which resumed the waiter with TaskCancelled. The
    // string is declared outside the block because it is written during that destruction.
    EXPECT_EQ(outcome, "cancelled");
}

TEST(CompletionSource, WaiterMayDropTheLastCopyWhileBeingResumed) {
    auto source = std::make_unique<CompletionSource<int>>();
    int seen = 0;
    [](Task<int> task, std::unique_ptr<CompletionSource<int>>& owner, int& out) -> Task<> {
        out = co_await std::move(task);
        // This runs inside the SetResult call below and destroys the source whose member function
        // is still on the stack, so the setter must not touch the source once it has resumed the
        // waiter.
        owner.reset();
    }(source->GetTask(), source, seen)
                                                                                       .Forget();
    source->SetResult(5);
    EXPECT_EQ(seen, 5);
    EXPECT_EQ(source, nullptr);
}

} // namespace
