#include "engine/async/WhenAll.h"

#include <stdexcept>
#include <utility>

#include "engine/async/CompletionSource.h"

namespace async {

namespace {

std::string DescribeAll(const std::vector<std::exception_ptr>& failures, std::size_t taskCount) {
    std::string message = std::to_string(failures.size()) + " of " + std::to_string(taskCount) + " tasks failed";
    const char* separator = ": ";
    for (const std::exception_ptr& failure : failures) {
        message += separator + DescribeFailure(failure);
        separator = "; ";
    }
    return message;
}

Task<> ReportFirst(Task<> task, std::size_t index, CompletionSource<std::size_t> first) {
    try {
        co_await std::move(task);
    } catch (...) {
        // Only the first task to finish speaks for the WhenAny; a later failure is nobody's to await.
        if (!first.SetException(std::current_exception())) throw;
        co_return;
    }
    first.SetResult(index);
}

// The source lives only in the watchers, never in the frame that waits on it: a frame that holds the
// source it waits on could never see that source abandoned.
Task<std::size_t> WatchAll(std::vector<Task<>>& tasks) {
    CompletionSource<std::size_t> first;
    Task<std::size_t> firstDone = first.GetTask();
    for (std::size_t i = 0; i < tasks.size(); ++i)
        ReportFirst(std::move(tasks[i]), i, first).Forget();
    return firstDone;
}

} // namespace

AggregateFailure::AggregateFailure(std::vector<std::exception_ptr> failures, std::size_t taskCount)
    : failures_(std::move(failures)), message_(DescribeAll(failures_, taskCount)) {}

Task<std::size_t> WhenAny(std::vector<Task<>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    co_return co_await WatchAll(tasks);
}

} // namespace async
