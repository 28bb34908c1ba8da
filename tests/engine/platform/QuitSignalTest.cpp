/*
 * Raises each signal in this process and checks the flag that platform::InstallQuitSignals makes
 * it set.
 */
#include "engine/platform/QuitSignal.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

TEST(QuitSignal, InterruptTerminateAndHangUpEachAskTheLoopToQuit) {
    platform::InstallQuitSignals();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // Otherwise the flag left by the previous signal would satisfy the check.
        platform::ClearQuitSignal();
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_TRUE(platform::QuitSignalled()) << signal;
    }
    platform::ClearQuitSignal();
    // Handlers are process-wide; this lets the signals end the test program again.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signal, SIG_DFL);
}

} // namespace
