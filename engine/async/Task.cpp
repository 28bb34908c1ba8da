#include "engine/async/Task.h"

namespace async::detail {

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
        loop.current = std::exchange(loop.next, nullptr);
        loop.current.resume();
    }
    innermostLoop = loop.outer;
}

} // namespace async::detail
