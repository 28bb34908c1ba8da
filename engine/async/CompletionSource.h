#pragma once

// CompletionSource<T>: a task completed from outside (a timer firing, a window closing, an ad callback).
// Copies share one state. The code that completes the source resumes the waiting task right there, inside
// its own call. When the last copy goes away uncompleted, the waiter is resumed with TaskCancelled, so a
// waiting chain never outlives everything that could complete it. Keep the copies with whoever completes
// the source (the timer record, the pending-wait table): a waiting frame that holds a copy of the very
// source it waits on keeps it alive, and can then never be resumed by its abandonment.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/async/Task.h"

namespace async {

namespace detail {

template <typename T> class SourceState {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    SourceState() = default;
    SourceState(const SourceState&) = delete;
    SourceState& operator=(const SourceState&) = delete;
    ~SourceState() {
        if (!completed_) Complete(std::make_exception_ptr(TaskCancelled()));
    }

    [[nodiscard]] bool IsCompleted() const noexcept { return completed_; }

    template <typename... Args> bool CompleteWithValue(Args&&... args) {
        if (completed_) return false;
        value_.emplace(std::forward<Args>(args)...);
        return Complete(nullptr);
    }

    // Nothing of the state is touched after the waiter resumes: the resumed code may drop the last copy.
    bool Complete(std::exception_ptr failure) noexcept {
        if (completed_) return false;
        completed_ = true;
        exception_ = std::move(failure);
        if (std::coroutine_handle<> waiter = std::exchange(waiter_, nullptr)) waiter.resume();
        return true;
    }

    void TakeWaiter() {
        if (taken_) throw std::logic_error("the task of a completion source can be taken only once");
        taken_ = true;
    }

    struct Awaiter {
        SourceState* state;
        bool await_ready() const noexcept { return state->completed_; }
        void await_suspend(std::coroutine_handle<> waiter) const noexcept { state->waiter_ = waiter; }
        Value await_resume() const {
            if (state->exception_) std::rethrow_exception(state->exception_);
            return std::move(*state->value_);
        }
    };

private:
    std::optional<Value> value_;
    std::exception_ptr exception_;
    std::coroutine_handle<> waiter_;
    bool completed_ = false;
    bool taken_ = false;
};

// The waiting task holds only a plain pointer: the state owns the wait, never the other way round.
template <typename T> Task<T> AwaitSource(SourceState<T>* state) {
    co_return co_await typename SourceState<T>::Awaiter{state};
}

inline Task<> AwaitSource(SourceState<void>* state) {
    co_await SourceState<void>::Awaiter{state};
}

} // namespace detail

template <typename T = void> class CompletionSource {
public:
    CompletionSource() : state_(std::make_shared<detail::SourceState<T>>()) {}

    /// The task that completes with this source. Can be taken once; a second call throws std::logic_error.
    [[nodiscard]] Task<T> GetTask() {
        state_->TakeWaiter();
        return detail::AwaitSource(state_.get());
    }

    /// Each setter returns true when it completed the source, false when it was already complete.
    template <typename U = T>
    requires(!std::is_void_v<T> && std::convertible_to<U&&, T>) bool SetResult(U&& value) {
        return State().CompleteWithValue(std::forward<U>(value));
    }
    bool SetResult() requires std::is_void_v<T> { return State().CompleteWithValue(); }
    bool SetException(std::exception_ptr failure) noexcept {
        if (!failure) failure = std::make_exception_ptr(std::invalid_argument("completed with an empty exception"));
        return State().Complete(std::move(failure));
    }
    bool SetCancelled() noexcept { return State().Complete(std::make_exception_ptr(TaskCancelled())); }

    [[nodiscard]] bool IsCompleted() const noexcept { return state_->IsCompleted(); }

private:
    // Called through a reference so that completing never reads this object after the waiter resumed.
    detail::SourceState<T>& State() const noexcept { return *state_; }

    std::shared_ptr<detail::SourceState<T>> state_;
};

} // namespace async
