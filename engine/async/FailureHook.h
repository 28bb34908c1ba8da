#pragma once

// Where failures that nobody awaits end up: the exception of a fire-and-forget task, of a task dropped
// without being awaited, or of a cancel action. There is one hook for the whole process, set once at
// start-up (the game logs at error level). Without a hook the failure is written to standard error, so a
// failure is never lost silently.

#include <exception>
#include <functional>
#include <string>

namespace async {

using FailureHook = std::function<void(std::exception_ptr)>;

/// Replaces the process-wide hook; an empty hook restores the standard-error default.
void SetFailureHook(FailureHook hook);

/// Hands one unobserved failure to the hook. A hook that throws is itself reported on standard error.
void ReportFailure(std::exception_ptr failure) noexcept;

/// The message of a failure: its what() for standard exceptions, a fixed text for anything else.
[[nodiscard]] std::string DescribeFailure(std::exception_ptr failure);

} // namespace async
