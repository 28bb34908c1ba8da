#pragma once

// Task<T> and Task<>: the coroutine type of every asynchronous step of the game.
//
// - A task starts eagerly: calling the coroutine runs its body at once, up to its first real suspension.
// - It is awaited at most once; the awaiter receives the result or the exception.
// - It is move-only. Dropping a task that has not finished does not stop it: it runs to its end on its
//   own and frees itself. A failure that nobody awaits goes to the failure hook (FailureHook.h);
//   cancellation (TaskCancelled) is an outcome, not a failure, and is not reported.
// - Single-threaded: a suspended task resumes inside whatever completes what it waits for (a timer, a
//   completion source, the frame loop). Finishing tasks hand over to their awaiter through a resume loop,
//   so long chains of completions do not grow the stack.

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/async/FailureHook.h"

namespace async {

/// What an awaiter receives when the thing it waits for was cancelled or abandoned.
class TaskCancelled : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "the task was cancelled"; }
};

template <typename T = void> class Task;

namespace detail {

[[nodiscard]] bool IsCancellation(const std::exception_ptr& failure) noexcept;

// A finishing task hands over to its awaiter through this loop instead of a nested call: when the task was
// resumed by the innermost loop, it leaves its awaiter in `next` and returns, and the loop resumes the
// awaiter. A chain of any length then runs at constant stack depth, in every build (g++ turns symmetric
// transfer into a real tail call only when optimising). Whatever resumes a task from elsewhere (a source
// being completed inside another task) opens a loop of its own, so that resumption still finishes before
// the completing call returns.
struct ResumeLoop {
    std::coroutine_handle<> current;
    std::coroutine_handle<> next;
    ResumeLoop* outer;
};
inline thread_local ResumeLoop* innermostLoop = nullptr;

void RunContinuations(std::coroutine_handle<> first) noexcept;

// Coroutine frames come from per-size free lists: a task per event handler and per wait is the common
// case, and recycling its frame is much cheaper than the general allocator.
void* AllocateFrame(std::size_t size);
void FreeFrame(void* frame, std::size_t size) noexcept;

class PromiseBase {
public:
    static void* operator new(std::size_t size) { return AllocateFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { FreeFrame(frame, size); }

    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { exception_ = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename Promise> void await_suspend(std::coroutine_handle<Promise> self) const noexcept {
            PromiseBase& promise = self.promise();
            if (promise.detached_) {
                // Nobody holds the task any more: the frame is ours to free.
                promise.ReportIfUnobserved();
                self.destroy();
                return;
            }
            if (!promise.continuation_) return;
            ResumeLoop* loop = innermostLoop;
            if (loop && loop->current == self) {
                loop->next = promise.continuation_;
            } else {
                RunContinuations(promise.continuation_);
            }
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() const noexcept { return {}; }

    void ReportIfUnobserved() const noexcept {
        if (exception_ && !IsCancellation(exception_)) ReportFailure(exception_);
    }

protected:
    void RethrowIfFailed() const {
        if (exception_) std::rethrow_exception(exception_);
    }

private:
    template <typename> friend class async::Task;

    std::coroutine_handle<> continuation_;
    std::exception_ptr exception_;
    bool detached_ = false;
};

template <typename T> class Promise : public PromiseBase {
public:
    Task<T> get_return_object() noexcept;

    template <typename U = T>
    requires std::convertible_to<U&&, T>
    void return_value(U&& value) noexcept(std::is_nothrow_constructible_v<T, U&&>) {
        value_.emplace(std::forward<U>(value));
    }

    T TakeResult() {
        RethrowIfFailed();
        return std::move(*value_);
    }

private:
    std::optional<T> value_;
};

template <> class Promise<void> : public PromiseBase {
public:
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
    void TakeResult() const { RethrowIfFailed(); }
};

} // namespace detail

template <typename T> class [[nodiscard]] Task {
    static_assert(!std::is_reference_v<T>, "a task carries its result by value");

public:
    using promise_type = detail::Promise<T>;
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release(handle_);
            handle_ = std::exchange(other.handle_, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(handle_); }

    /// True once the body has finished, with a result or an exception.
    [[nodiscard]] bool IsCompleted() const noexcept { return handle_ && handle_.done(); }

    /// Fire and forget: lets the task run to its end on its own; its failure goes to the failure hook.
    void Forget() && noexcept { Release(handle_); }

    // Awaiting moves the frame out of the task into the awaiter, which lives in the awaiting frame: the task
    // object itself may move (or its container grow) while the awaiter waits.
    class Awaiter {
    public:
        explicit Awaiter(Handle handle) noexcept : handle_(handle) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() { Release(handle_); }

        bool await_ready() const noexcept { return handle_.done(); }
        void await_suspend(std::coroutine_handle<> awaiting) const noexcept {
            handle_.promise().continuation_ = awaiting;
        }
        // The finished frame is freed as soon as its result is taken. Frames that hold the task they
        // awaited (a parameter, say) would otherwise free each other recursively when a long chain ends.
        T await_resume() {
            struct FreeFrame {
                Handle& handle;
                ~FreeFrame() { std::exchange(handle, nullptr).destroy(); }
            } freeFrame{handle_};
            return handle_.promise().TakeResult();
        }

    private:
        Handle handle_;
    };

    /// Awaiting a task a second time, or awaiting a moved-from task, throws std::logic_error.
    Awaiter operator co_await() & { return BeginAwait(); }
    Awaiter operator co_await() && { return BeginAwait(); }

private:
    friend promise_type;
    explicit Task(Handle handle) noexcept : handle_(handle) {}

    Awaiter BeginAwait() {
        if (!handle_) throw std::logic_error("the task is empty: it was moved from or already awaited");
        return Awaiter(std::exchange(handle_, nullptr));
    }

    // Lets go of a frame: a finished one is freed (its unobserved failure reported), a running one frees
    // itself when it finishes.
    static void Release(Handle& handle) noexcept {
        if (!handle) return;
        promise_type& promise = handle.promise();
        if (handle.done()) {
            promise.ReportIfUnobserved();
            handle.destroy();
        } else {
            promise.detached_ = true;
        }
        handle = nullptr;
    }

    Handle handle_;
};

namespace detail {

template <typename T> Task<T> Promise<T>::get_return_object() noexcept {
    return Task<T>(Task<T>::Handle::from_promise(*this));
}

inline Task<void> Promise<void>::get_return_object() noexcept {
    return Task<void>(Task<void>::Handle::from_promise(*this));
}

} // namespace detail

} // namespace async
