/*
 * Supplies the memory of coroutine frames and the loop that resumes awaiters. Both keep their
 * state per thread: free lists by size class, and a stack of active loops linked through `outer`.
 */
#include "engine/async/Task.h"

#include <array>
#include <new>

namespace async::detail {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer must see every frame's own lifetime, so sanitised builds do not recycle frames.
constexpr bool recycleFrames = false;
#else
constexpr bool recycleFrames = true;
#endif

constexpr std::size_t frameGranule = 64;
constexpr std::size_t pooledClasses = 16; // frames up to 1 KiB
// Caps what a thread keeps idle: with all 16 classes full, 256 * 64 * (1 + ... + 16) bytes, about
// 2.1 MiB.
constexpr std::size_t maxIdlePerClass = 256;

// The link lives inside the freed frame itself, so the lists need no memory of their own.
struct IdleFrame {
    IdleFrame* next;
};

// Trivially destructible on purpose: a frame freed during the program's exit still finds a valid pool.
struct FramePool {
    std::array<IdleFrame*, pooledClasses> idle;
    std::array<std::size_t, pooledClasses> count;
};

thread_local FramePool framePool{};

// Rounds up to 64-byte steps, counted from zero: 64 gives class 0, 65 gives 1, 1024 gives 15.
std::size_t ClassOf(std::size_t size) noexcept {
    return (size + frameGranule - 1) / frameGranule - 1;
}

} // namespace

void* AllocateFrame(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (!recycleFrames || sizeClass >= pooledClasses) return ::operator new(size);
    if (IdleFrame* frame = framePool.idle[sizeClass]) {
        framePool.idle[sizeClass] = frame->next;
        --framePool.count[sizeClass];
        return frame;
    }
    // Allocates the full class size, 128 bytes for a request of 100, so the block can later serve
    // any frame of its class.
    return ::operator new((sizeClass + 1) * frameGranule);
}

// `size` must equal the size allocated, since it alone selects the list.
void FreeFrame(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (!recycleFrames || sizeClass >= pooledClasses || framePool.count[sizeClass] >= maxIdlePerClass) {
        ::operator delete(frame);
        return;
    }
    framePool.idle[sizeClass] = new (frame) IdleFrame{framePool.idle[sizeClass]};
    ++framePool.count[sizeClass];
}

bool IsCancellation(const std::exception_ptr& failure) noexcept {
    try {
        std::rethrow_exception(failure);
    } catch (const TaskCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

void RunContinuations(std::coroutine_handle<> first) noexcept {
    ResumeLoop loop{nullptr, first, innermostLoop};
    innermostLoop = &loop;
    while (loop.next) {
        // `next` is cleared before resuming; a task finishing as `current` refills it with its
        // awaiter, and an empty `next` ends the loop.
        loop.current = std::exchange(loop.next, nullptr);
        loop.current.resume();
    }
    innermostLoop = loop.outer;
}

} // namespace async::detail
