#pragma once

// A coroutine lambda's captures live in its closure, and its frame reads them from there: a lambda called in
// place, `[&]() -> Task<> {...}()`, or from a listener that may be replaced, reads them from a closure that can
// be gone long before the run ends. Call keeps the closure in the run's own frame.

#include <type_traits>

#include "engine/async/Task.h"

namespace async {

/// Runs the coroutine `callable` (a lambda with captures, say) with the callable kept in the run's frame, so
/// that its captures live as long as the run.
template <typename Callable> std::invoke_result_t<Callable&> Call(Callable callable) {
    co_return co_await callable();
}

} // namespace async
