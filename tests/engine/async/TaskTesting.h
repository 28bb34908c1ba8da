#pragma once

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/FailureHook.h"
#include "engine/async/Task.h"

// Installs a failure hook that keeps the messages for the test, and takes it away again.
class FailureRecorder {
public:
    FailureRecorder() {
        async::SetFailureHook(
            [this](std::exception_ptr failure) { messages_.push_back(async::DescribeFailure(failure)); });
    }
    FailureRecorder(const FailureRecorder&) = delete;
    FailureRecorder& operator=(const FailureRecorder&) = delete;
    ~FailureRecorder() { async::SetFailureHook(nullptr); }

    [[nodiscard]] const std::vector<std::string>& Messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

// The result of a finished task, taken from outside any coroutine; its failure is rethrown.
template <typename T> T ResultOf(async::Task<T> task) {
    if (!task.IsCompleted()) throw std::logic_error("the task has not finished");
    struct Outcome {
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> value;
        std::exception_ptr failure;
    } outcome;
    [](async::Task<T> finished, Outcome& out) -> async::Task<> {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await std::move(finished);
            } else {
                out.value.emplace(co_await std::move(finished));
            }
        } catch (...) {
            out.failure = std::current_exception();
        }
    }(std::move(task), outcome)
                                                     .Forget();
    if (outcome.failure) std::rethrow_exception(outcome.failure);
    if constexpr (!std::is_void_v<T>) return std::move(*outcome.value);
}

// The message of a finished task's failure, or "" when it succeeded.
template <typename T> std::string FailureOf(async::Task<T> task) {
    try {
        ResultOf(std::move(task));
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}
