/*
 * Checks how a coroutine waits on an ObjectWait for a record of one type and what ends that wait:
 * a Notify, a cancelled token or the disposal of the scene. Waiter runs as far as its wait when
 * called and stores the outcome in a Seen, so the tests can look at it straight after each step,
 * without running a frame. One type can have one pending wait at a time.
 */
#include "game/framework/ObjectWait.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/game/framework/FrameworkHost.h"

namespace framework {
namespace {

// Error is the field that carries Cancel or Destroy when a wait ends without a notifier.
struct Wait_WindowHide {
    int32_t Error = 0;
    std::string closedBy;
};
struct Wait_OtherHide {
    int32_t Error = 0;
};

// What a waiter saw: nothing yet, the record it received, or the message of its failure.
struct Seen {
    std::optional<Wait_WindowHide> record;
    std::string failure;
};

// Holds wait and seen by reference across the suspension, so a test must end the wait before its
// Seen goes out of scope; the teardown of the scene completes waits that are still pending.
async::Task<> Waiter(ObjectWait& wait, Seen& seen, async::CancellationToken token = async::CancellationToken::None()) {
    try {
        seen.record = co_await ObjectWaitSystem::Wait<Wait_WindowHide>(wait, std::move(token));
    } catch (const std::exception& e) {
        seen.failure = e.what();
    }
}

// The leading :: is needed, because inside this namespace a plain testing means the one that holds
// FrameworkHost.
class ObjectWaits : public ::testing::Test {
protected:
    ObjectWaits() { wait = &host.Scene().AddComponent<ObjectWait>(); }

    testing::FrameworkHost host;
    ObjectWait* wait = nullptr;
};

TEST_F(ObjectWaits, NotifyHandsTheRecordToTheWaiter) {
    struct Case {
        WaitTypeError error;
        const char* closedBy;
    };
    // Both rounds use the same component, so the first Notify must free the type for the second
    // wait. An Error of Timeout arrives as an ordinary record, not as an exception.
    for (const Case& c : {Case{WaitTypeError::Success, "close button"}, Case{WaitTypeError::Timeout, "timer"}}) {
        Seen seen;
        Waiter(*wait, seen).Forget();
        EXPECT_FALSE(seen.record);
        ObjectWaitSystem::Notify(*wait, Wait_WindowHide{static_cast<int32_t>(c.error), c.closedBy});
        ASSERT_TRUE(seen.record);
        EXPECT_EQ(seen.record->Error, static_cast<int32_t>(c.error));
        EXPECT_EQ(seen.record->closedBy, c.closedBy);
    }
}

TEST_F(ObjectWaits, CancelledWaitGetsCancelAndTheTypeIsFreeAtOnce) {
    async::CancellationToken token;
    Seen cancelled;
    Waiter(*wait, cancelled, token).Forget();
    // The wait completes inside this call, with a record instead of an exception.
    token.Cancel();
    ASSERT_TRUE(cancelled.record);
    EXPECT_EQ(cancelled.record->Error, static_cast<int32_t>(WaitTypeError::Cancel));

    Seen next;
    Waiter(*wait, next).Forget();
    EXPECT_TRUE(next.failure.empty());
    ObjectWaitSystem::Notify(*wait, Wait_WindowHide{});
    ASSERT_TRUE(next.record);
    EXPECT_EQ(next.record->Error, 0);
}

TEST_F(ObjectWaits, DisposingTheSceneCompletesPendingWaitsWithDestroy) {
    Seen seen;
    Waiter(*wait, seen).Forget();
    Root::Instance()->Scene()->Dispose();
    ASSERT_TRUE(seen.record);
    EXPECT_EQ(seen.record->Error, static_cast<int32_t>(WaitTypeError::Destroy));
}

TEST_F(ObjectWaits, NotifyWithoutAWaiterIsForgotten) {
    ObjectWaitSystem::Notify(*wait, Wait_WindowHide{0, "nobody"});
    Seen seen;
    Waiter(*wait, seen).Forget();
    EXPECT_FALSE(seen.record);
    ObjectWaitSystem::Notify(*wait, Wait_OtherHide{});
    EXPECT_FALSE(seen.record) << "a record of another type completes nothing";
    ObjectWaitSystem::Notify(*wait, Wait_WindowHide{0, "end"});
    EXPECT_EQ(seen.record->closedBy, "end");
}

TEST_F(ObjectWaits, SecondWaitOfATypeFailsAndTheFirstStaysPending) {
    Seen first;
    Seen second;
    Waiter(*wait, first).Forget();
    Waiter(*wait, second).Forget();
    EXPECT_EQ(second.failure, "a wait is already pending: Wait_WindowHide");
    // Waiter caught the exception, so its own task did not fail; the refusal is logged all the
    // same, and once.
    EXPECT_EQ(host.log->errors, (std::vector<std::string>{"a wait is already pending: Wait_WindowHide"}));

    ObjectWaitSystem::Notify(*wait, Wait_WindowHide{0, "first"});
    ASSERT_TRUE(first.record);
    EXPECT_EQ(first.record->closedBy, "first");
}

} // namespace
} // namespace framework
