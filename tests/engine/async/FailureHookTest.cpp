/*
 * Checks the text that ReportFailure writes to standard error when there is no hook or the hook
 * itself throws, and how DescribeFailure turns an exception_ptr into words. The hook is state
 * shared between tests, so those that depend on it set or clear it themselves.
 */
#include "engine/async/FailureHook.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tests/engine/async/TaskTesting.h"

namespace {

TEST(FailureHook, WithoutAHookFailuresGoToStandardError) {
    async::SetFailureHook(nullptr);
    testing::internal::CaptureStderr();
    async::ReportFailure(std::make_exception_ptr(std::runtime_error("nobody listens")));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "unobserved task failure: nobody listens\n");
}

TEST(FailureHook, FailingHookFallsBackToStandardError) {
    async::SetFailureHook([](std::exception_ptr) { throw std::runtime_error("hook broke"); });
    testing::internal::CaptureStderr();
    async::ReportFailure(std::make_exception_ptr(std::runtime_error("original")));
    // Cleared before the check so that the throwing hook does not stay installed for later tests.
    async::SetFailureHook(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "unobserved task failure: original (the failure hook failed: hook broke)\n");
}

TEST(FailureHook, DescribesEveryKindOfFailure) {
    struct Case {
        std::exception_ptr failure;
        const char* text;
    };
    // An int has no what() and a null pointer holds no exception at all, so both need a fixed
    // text.
    const Case cases[] = {{std::make_exception_ptr(std::logic_error("standard")), "standard"},
                          {std::make_exception_ptr(42), "unknown failure"},
                          {nullptr, "no failure"}};
    for (const Case& c : cases)
        EXPECT_EQ(async::DescribeFailure(c.failure), c.text);
}

} // namespace
