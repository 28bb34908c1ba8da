/*
 * Routes a failure to one process-wide hook, or to standard error when none is set. ReportFailure
 * is noexcept, so it falls back in steps: hook, described message, fixed text.
 */
#include "engine/async/FailureHook.h"

#include <cstdio>
#include <utility>

namespace async {

namespace {

// A function-local static is built on first use, so a failure reported during static
// initialisation still finds a constructed hook.
FailureHook& Hook() {
    static FailureHook hook;
    return hook;
}

void WriteToStandardError(const std::string& message) noexcept {
    std::fprintf(stderr, "unobserved task failure: %s\n", message.c_str());
}

} // namespace

void SetFailureHook(FailureHook hook) {
    Hook() = std::move(hook);
}

void ReportFailure(std::exception_ptr failure) noexcept {
    try {
        if (Hook()) {
            Hook()(failure);
        } else {
            WriteToStandardError(DescribeFailure(failure));
        }
    } catch (...) {
        // The hook is the last stop; a failing hook must not take the game down with it.
        try {
            WriteToStandardError(DescribeFailure(failure) +
                                 " (the failure hook failed: " + DescribeFailure(std::current_exception()) + ")");
        } catch (...) {
            // Building the message can itself throw, for example when memory runs out; this fixed
            // text needs no string.
            std::fputs("unobserved task failure (not describable)\n", stderr);
        }
    }
}

std::string DescribeFailure(std::exception_ptr failure) {
    // Rethrowing a null exception_ptr is undefined, so it is answered first.
    if (!failure) return "no failure";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

} // namespace async
