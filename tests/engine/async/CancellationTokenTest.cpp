/*
 * Checks the actions that a CancellationToken runs when it is cancelled. Add stores an action and
 * returns an id for Remove, Cancel runs the stored actions in order, and copies of a token act on
 * the same state. An id of 0 means that nothing was stored. Most tests collect names in a vector,
 * so one comparison shows both which actions ran and in what order.
 */
#include "engine/async/CancellationToken.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/engine/async/TaskTesting.h"

namespace {

using async::CancellationToken;

TEST(CancellationToken, CancelRunsEachActionOnceInTheOrderAdded) {
    CancellationToken token;
    std::vector<std::string> ran;
    token.Add([&] { ran.push_back("first"); });
    token.Add([&] { ran.push_back("second"); });
    EXPECT_FALSE(token.IsCancelled());

    token.Cancel();
    // A repeated Cancel has no effect; if it ran the actions again, the list would hold four
    // entries.
    token.Cancel();
    EXPECT_TRUE(token.IsCancelled());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
}

TEST(CancellationToken, ActionAddedAfterCancellationRunsAtOnce) {
    CancellationToken token;
    token.Cancel();
    int runs = 0;
    EXPECT_EQ(token.Add([&] { ++runs; }), 0u) << "nothing is left to remove";
    EXPECT_EQ(runs, 1);
}

TEST(CancellationToken, RemovedActionDoesNotRun) {
    CancellationToken token;
    std::vector<std::string> ran;
    const CancellationToken::ActionId kept = token.Add([&] { ran.push_back("kept"); });
    const CancellationToken::ActionId removed = token.Add([&] { ran.push_back("removed"); });
    EXPECT_TRUE(token.Remove(removed));
    EXPECT_FALSE(token.Remove(removed));
    token.Cancel();
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
    EXPECT_FALSE(token.Remove(kept)) << "removing an action that already ran is harmless";
    EXPECT_FALSE(token.Remove(0));
}

TEST(CancellationToken, ActionsMayChangeTheTokenWhileItCancels) {
    CancellationToken token;
    std::vector<std::string> ran;
    // Declared ahead of the first action and captured by reference, because that action needs the
    // id of one that is added after it.
    CancellationToken::ActionId later = 0;
    token.Add([&] {
        ran.push_back("removes the next");
        token.Remove(later);
        // The token already counts as cancelled here, so the new action runs inside this Add call.
        // That puts its entry before "last" and not at the end.
        token.Add([&] { ran.push_back("added during cancel"); });
    });
    later = token.Add([&] { ran.push_back("removed before its turn"); });
    token.Add([&] { ran.push_back("last"); });
    token.Cancel();
    EXPECT_EQ(ran, (std::vector<std::string>{"removes the next", "added during cancel", "last"}));
}

TEST(CancellationToken, FailingActionIsReportedAndTheOthersStillRun) {
    // Collects the failures reported while it is in place; Cancel itself does not throw.
    FailureRecorder failures;
    CancellationToken token;
    bool laterRan = false;
    token.Add([] { throw std::runtime_error("action failed"); });
    token.Add([&] { laterRan = true; });
    token.Cancel();
    EXPECT_TRUE(laterRan);
    EXPECT_EQ(failures.Messages(), (std::vector<std::string>{"action failed"}));
}

TEST(CancellationToken, CopiesShareOneState) {
    CancellationToken token;
    CancellationToken copy = token;
    bool ran = false;
    // The action goes in through the copy and the cancel through the original, so it runs only if
    // both share their state.
    copy.Add([&] { ran = true; });
    token.Cancel();
    EXPECT_TRUE(copy.IsCancelled());
    EXPECT_TRUE(ran);
}

TEST(CancellationToken, ScopedActionIsRemovedWhenItsScopeEnds) {
    CancellationToken token;
    std::vector<std::string> ran;
    {
        // The inner scope ends before Cancel, and the destructor takes the action out again.
        const async::ScopedCancelAction left(token, [&] { ran.push_back("left"); });
    }
    // It needs a name: an unnamed temporary would be destroyed at the end of the statement and
    // take its action with it.
    const async::ScopedCancelAction kept(token, [&] { ran.push_back("kept"); });
    token.Cancel();
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
}

TEST(CancellationToken, NoneIsNeverCancelled) {
    CancellationToken none = CancellationToken::None();
    bool ran = false;
    // Here 0 means that the action was dropped without running, while a cancelled token returns 0
    // after running it.
    EXPECT_EQ(none.Add([&] { ran = true; }), 0u);
    none.Cancel();
    EXPECT_FALSE(none.CanBeCancelled());
    EXPECT_FALSE(none.IsCancelled());
    EXPECT_FALSE(ran);
}

} // namespace
