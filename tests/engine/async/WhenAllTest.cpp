/*
 * Checks how WhenAll and WhenAny combine a vector of tasks that is moved into them. The tests keep
 * the sources behind the pending tasks, complete them in a chosen order and look at the combined
 * task in between. WhenAll waits for the whole list and gives results in list order or one
 * AggregateFailure; WhenAny gives the index of the first task to finish, or its failure.
 */
#include "engine/async/WhenAll.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "tests/engine/async/TaskTesting.h"

namespace {

using async::CompletionSource;
using async::Task;

Task<> Fails(std::string message) {
    throw std::runtime_error(message);
    // Unreachable, but it makes this a coroutine, so the exception ends up in the task and not at
    // the call.
    co_return;
}

Task<int> Immediate(int value) {
    co_return value;
}

TEST(WhenAll, CompletesAfterTheSlowest) {
    CompletionSource<> fast;
    CompletionSource<> slow;
    std::vector<Task<>> tasks;
    // The slower task comes first in the list, so list order and completion order differ.
    tasks.push_back(slow.GetTask());
    tasks.push_back(fast.GetTask());
    Task<> all = async::WhenAll(std::move(tasks));

    fast.SetResult();
    EXPECT_FALSE(all.IsCompleted());
    slow.SetResult();
    EXPECT_TRUE(all.IsCompleted());
    EXPECT_NO_THROW(ResultOf(std::move(all)));
}

TEST(WhenAll, EmptyListIsCompleteAtOnce) {
    Task<> all = async::WhenAll(std::vector<Task<>>{});
    EXPECT_TRUE(all.IsCompleted());
}

TEST(WhenAll, FailuresAreCollectedAfterEveryTaskEnded) {
    CompletionSource<> laterFailure;
    CompletionSource<> stillRunning;
    std::vector<Task<>> tasks;
    tasks.push_back(Fails("first"));
    tasks.push_back(laterFailure.GetTask());
    tasks.push_back(stillRunning.GetTask());
    Task<> all = async::WhenAll(std::move(tasks));

    laterFailure.SetException(std::make_exception_ptr(std::runtime_error("second")));
    EXPECT_FALSE(all.IsCompleted()) << "a failure does not end the wait early";
    stillRunning.SetResult();

    try {
        ResultOf(std::move(all));
        ADD_FAILURE() << "the failures were lost";
    } catch (const async::AggregateFailure& failure) {
        EXPECT_EQ(failure.Failures().size(), 2u);
        // One task had failed before the wait began, one failed during it and the third succeeded,
        // hence 2 of 3.
        EXPECT_STREQ(failure.what(), "2 of 3 tasks failed: first; second");
    }
}

TEST(WhenAll, ResultsComeInTaskOrder) {
    CompletionSource<int> late;
    std::vector<Task<int>> tasks;
    tasks.push_back(late.GetTask());
    tasks.push_back(Immediate(2));
    Task<std::vector<int>> all = async::WhenAll(std::move(tasks));
    // The first task finishes last, so {1, 2} shows that results follow the list and not the order
    // of completion.
    late.SetResult(1);
    EXPECT_EQ(ResultOf(std::move(all)), (std::vector<int>{1, 2}));
}

TEST(WhenAny, CompletesWithTheFirstToFinish) {
    // Left uncompleted during the test; its destructor cancels the task at the end, when the
    // combined result has long been read.
    CompletionSource<> never;
    CompletionSource<> second;
    CompletionSource<> first;
    std::vector<Task<>> tasks;
    tasks.push_back(never.GetTask());
    tasks.push_back(second.GetTask());
    tasks.push_back(first.GetTask());
    Task<std::size_t> any = async::WhenAny(std::move(tasks));
    EXPECT_FALSE(any.IsCompleted());

    first.SetResult();
    second.SetResult();
    // The index is the place in the list, where the first to finish was pushed last. The second
    // completion comes too late to change it.
    EXPECT_EQ(ResultOf(std::move(any)), 2u);
}

TEST(WhenAny, FailureOfTheFirstIsTheResultAndLaterFailuresReachTheHook) {
    FailureRecorder failures;
    CompletionSource<> later;
    std::vector<Task<>> tasks;
    tasks.push_back(later.GetTask());
    tasks.push_back(Fails("first"));
    Task<std::size_t> any = async::WhenAny(std::move(tasks));
    EXPECT_EQ(FailureOf(std::move(any)), "first");

    // The combined task has already been consumed, so this failure has no awaiter left. The
    // message "first" is missing from the hook because FailureOf received it.
    later.SetException(std::make_exception_ptr(std::runtime_error("later")));
    EXPECT_EQ(failures.Messages(), (std::vector<std::string>{"later"}));
}

TEST(WhenAny, EmptyListFails) {
    EXPECT_EQ(FailureOf(async::WhenAny({})), "WhenAny needs at least one task");
}

} // namespace
