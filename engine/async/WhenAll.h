#pragma once

// Waiting on several tasks at once. All tasks are already running (tasks start eagerly), so waiting on
// them one after the other completes exactly when the slowest one has.

#include <cstddef>
#include <exception>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/async/Task.h"

namespace async {

/// The failures of a WhenAll, every one of them, in the order of the tasks.
class AggregateFailure : public std::exception {
public:
    AggregateFailure(std::vector<std::exception_ptr> failures, std::size_t taskCount);

    [[nodiscard]] const std::vector<std::exception_ptr>& Failures() const noexcept { return failures_; }
    [[nodiscard]] const char* what() const noexcept override { return message_.c_str(); }

private:
    std::vector<std::exception_ptr> failures_;
    std::string message_;
};

/// The result of WhenAll: nothing for void tasks, otherwise the results in task order.
template <typename T> using WhenAllResult = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;

/// Completes once every task has; if any failed, throws AggregateFailure with all the failures.
template <typename T> Task<WhenAllResult<T>> WhenAll(std::vector<Task<T>> tasks) {
    [[maybe_unused]] std::conditional_t<std::is_void_v<T>, std::monostate, std::vector<T>> results;
    if constexpr (!std::is_void_v<T>) results.reserve(tasks.size());
    std::vector<std::exception_ptr> failures;
    for (Task<T>& task : tasks) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(task);
            } else {
                results.push_back(co_await std::move(task));
            }
        } catch (...) {
            failures.push_back(std::current_exception());
        }
    }
    if (!failures.empty()) throw AggregateFailure(std::move(failures), tasks.size());
    if constexpr (!std::is_void_v<T>) co_return results;
}

/// Completes with the index of the first task to finish, or with its failure. The other tasks run on
/// unobserved: their failures go to the failure hook. An empty list fails with std::invalid_argument.
Task<std::size_t> WhenAny(std::vector<Task<>> tasks);

} // namespace async
