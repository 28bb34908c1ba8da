#include "engine/async/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "tests/engine/async/FailureRecorder.h"

namespace {

using async::CompletionSource;
using async::Task;

Task<int> Immediate(int value) {
    co_return value;
}

Task<int> ThrowsAtOnce(std::string message) {
    throw std::runtime_error(message);
    co_return 0;
}

Task<> Record(std::vector<std::string>& log, std::string name, CompletionSource<>* gate) {
    log.push_back(name + " start");
    if (gate) co_await gate->GetTask();
    log.push_back(name + " end");
}

TEST(Task, BodyRunsEagerlyUntilItsFirstSuspension) {
    std::vector<std::string> log;
    CompletionSource<> gate;
    Task<> first = Record(log, "a", &gate);
    Task<> second = Record(log, "b", nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a start", "b start", "b end"}));
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());

    gate.SetResult();
    EXPECT_EQ(log.back(), "a end");
    EXPECT_TRUE(first.IsCompleted());
}

Task<int> Add(Task<int> left, Task<int> right) {
    co_return co_await std::move(left) + co_await std::move(right);
}

TEST(Task, ResultReachesTheAwaiterWhetherReadyOrCompletedLater) {
    CompletionSource<int> later;
    Task<int> sum = Add(Immediate(2), later.GetTask());
    EXPECT_FALSE(sum.IsCompleted());
    EXPECT_TRUE(later.SetResult(40));
    EXPECT_FALSE(later.SetResult(1)) << "a source completes once";

    int result = 0;
    [](Task<int> task, int& out) -> Task<> { out = co_await std::move(task); }(std::move(sum), result).Forget();
    EXPECT_EQ(result, 42);
}

Task<std::string> CatchMessage(Task<int> task) {
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        co_return e.what();
    }
    co_return "no failure";
}

TEST(Task, ExceptionReachesTheAwaiter) {
    CompletionSource<int> failsLater;
    CompletionSource<int> cancelled;
    Task<std::string> cases[] = {CatchMessage(ThrowsAtOnce("at once")), CatchMessage(failsLater.GetTask()),
                                 CatchMessage(cancelled.GetTask())};
    failsLater.SetException(std::make_exception_ptr(std::runtime_error("later")));
    cancelled.SetCancelled();

    const std::string expected[] = {"at once", "later", "the task was cancelled"};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        ASSERT_TRUE(cases[i].IsCompleted());
        std::string message;
        [](Task<std::string> task,
           std::string& out) -> Task<> { out = co_await std::move(task); }(std::move(cases[i]), message).Forget();
        EXPECT_EQ(message, expected[i]);
    }
}

TEST(Task, AwaitingTwiceIsRefused) {
    bool refused = false;
    [](bool& out) -> Task<> {
        Task<int> task = Immediate(1);
        co_await task;
        try {
            co_await task;
        } catch (const std::logic_error&) {
            out = true;
        }
    }(refused)
                         .Forget();
    EXPECT_TRUE(refused);
}

TEST(Task, DroppedTaskStillRunsToItsEnd) {
    std::vector<std::string> log;
    CompletionSource<> gate;
    { Task<> dropped = Record(log, "dropped", &gate); }
    gate.SetResult();
    EXPECT_EQ(log, (std::vector<std::string>{"dropped start", "dropped end"}));
}

TEST(Task, UnobservedFailuresReachTheHook) {
    FailureRecorder failures;
    CompletionSource<int> later;
    ThrowsAtOnce("forgotten at once").Forget();
    { Task<int> dropped = ThrowsAtOnce("dropped unawaited"); }
    [](Task<int> task) -> Task<> { co_await std::move(task); }(later.GetTask()).Forget();
    later.SetException(std::make_exception_ptr(std::runtime_error("forgotten later")));
    EXPECT_EQ(failures.Messages(),
              (std::vector<std::string>{"forgotten at once", "dropped unawaited", "forgotten later"}));
}

TEST(Task, CancellationIsNotReportedAsAFailure) {
    FailureRecorder failures;
    CompletionSource<> cancelled;
    [](Task<> task) -> Task<> { co_await std::move(task); }(cancelled.GetTask()).Forget();
    cancelled.SetCancelled();
    EXPECT_TRUE(failures.Messages().empty());
}

TEST(Task, AbandonedSourceResumesItsWaiterWithCancellation) {
    std::string message;
    {
        CompletionSource<int> abandoned;
        [](Task<int> task, std::string& out)
            -> Task<> { out = co_await CatchMessage(std::move(task)); }(abandoned.GetTask(), message).Forget();
        EXPECT_TRUE(message.empty());
    }
    EXPECT_EQ(message, "the task was cancelled");
}

Task<int> AddOne(Task<int> inner) {
    co_return co_await std::move(inner) + 1;
}

TEST(Task, LongChainOfCompletionsDoesNotGrowTheStack) {
    constexpr int depth = 100000;
    CompletionSource<int> source;
    Task<int> chain = source.GetTask();
    for (int i = 0; i < depth; ++i)
        chain = AddOne(std::move(chain));
    source.SetResult(0);

    int result = -1;
    [](Task<int> task, int& out) -> Task<> { out = co_await std::move(task); }(std::move(chain), result).Forget();
    EXPECT_EQ(result, depth);
}

TEST(Task, ManySynchronousAwaitsInOneBody) {
    int result = 0;
    [](int& out) -> Task<> {
        for (int i = 0; i < 100000; ++i)
            out += co_await Immediate(1);
    }(result)
                        .Forget();
    EXPECT_EQ(result, 100000);
}

TEST(Task, MoveOnlyResultsAreHandedOver) {
    CompletionSource<std::unique_ptr<int>> source;
    Task<std::unique_ptr<int>> task = source.GetTask();
    source.SetResult(std::make_unique<int>(7));
    int seen = 0;
    [](Task<std::unique_ptr<int>> t,
       int& out) -> Task<> { out = *co_await std::move(t); }(std::move(task), seen).Forget();
    EXPECT_EQ(seen, 7);
}

} // namespace
