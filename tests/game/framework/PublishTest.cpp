/*
 * Checks how an event reaches its handlers, what happens when some of them fail, and when a
 * publish counts as finished. Four handlers for PingEvent write to a shared journal; two of them
 * stop at the completion sources slow and slower, which the tests release in a chosen order.
 * Handlers start in the order in which PublishClasses lists them, and releasing a source resumes
 * its handler at once, so the journal can be checked right after each step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "tests/game/framework/FrameworkHost.h"

namespace framework {
namespace {

std::vector<std::string> journal;
// What the waiting handlers wait for; each test makes fresh ones.
std::unique_ptr<async::CompletionSource<>> slow;
std::unique_ptr<async::CompletionSource<>> slower;

struct PingEvent {
    int32_t value = 0;
};
struct SilentEvent {};

struct PingFirst final : AEvent<PingEvent> {
    async::Task<> Run(EntityScene&, PingEvent a) override {
        journal.push_back("first " + std::to_string(a.value));
        co_return;
    }
};
struct PingThrows final : AEvent<PingEvent> {
    // The co_return after the throw is never reached, but it makes the function a coroutine, so
    // the exception ends up in the returned task instead of leaving the call.
    async::Task<> Run(EntityScene&, PingEvent) override {
        journal.push_back("throws");
        throw std::runtime_error("handler broke");
        co_return;
    }
};
struct PingWaits final : AEvent<PingEvent> {
    // The event is taken by value, so the coroutine keeps its own copy while it is suspended.
    async::Task<> Run(EntityScene&, PingEvent a) override {
        journal.push_back("waits " + std::to_string(a.value));
        co_await slow->GetTask();
        journal.push_back("resumed " + std::to_string(a.value));
        throw std::runtime_error("failed after waiting");
    }
};
struct PingWaitsLonger final : AEvent<PingEvent> {
    // The scene is only a reference, used after the wait, so it must still exist when slower is
    // released.
    async::Task<> Run(EntityScene& scene, PingEvent) override {
        co_await slower->GetTask();
        journal.push_back(scene.SceneName() + " last");
    }
};

ClassList PublishClasses() {
    ClassList classes;
    classes.AddEvent<PingFirst>();
    classes.AddEvent<PingThrows>();
    classes.AddEvent<PingWaits>();
    classes.AddEvent<PingWaitsLonger>();
    return classes;
}

class Publishing : public ::testing::Test {
protected:
    Publishing() {
        journal.clear();
        slow = std::make_unique<async::CompletionSource<>>();
        slower = std::make_unique<async::CompletionSource<>>();
    }
    ~Publishing() override {
        // Releases handlers that are still suspended while the host and its scene exist, since
        // members are destroyed after this body. Some tests have released the sources already, so
        // SetResult has to accept a second call.
        slow->SetResult();
        slower->SetResult();
    }
    // Must stay the first member: scene and events are initialised from the running host.
    testing::FrameworkHost host{PublishClasses()};
    EntityScene& scene = host.Scene();
    EntityEventSystem& events = *EntityEventSystem::Instance();
};

TEST_F(Publishing, AnEventWithoutHandlersDoesNothing) {
    events.Publish(scene, SilentEvent{});
    async::Task<> task = events.PublishAsync(scene, SilentEvent{});
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(journal.empty());
}

TEST_F(Publishing, PublishStartsEveryHandlerInOrderAndLogsEachFailure) {
    events.Publish(scene, PingEvent{1});
    // The fourth handler has started too, but it writes nothing before its wait.
    EXPECT_EQ(journal, (std::vector<std::string>{"first 1", "throws", "waits 1"}));
    EXPECT_EQ(host.log->errors, std::vector<std::string>{"handler broke"});

    slow->SetResult();
    slower->SetResult();
    EXPECT_EQ(journal, (std::vector<std::string>{"first 1", "throws", "waits 1", "resumed 1", "RootScene last"}));
    EXPECT_EQ(host.log->errors, (std::vector<std::string>{"handler broke", "failed after waiting"}));
}

TEST_F(Publishing, PublishAsyncCompletesAfterTheSlowestAndNormallyDespiteFailures) {
    async::Task<> task = events.PublishAsync(scene, PingEvent{2});
    EXPECT_EQ(journal, (std::vector<std::string>{"first 2", "throws", "waits 2"}));
    EXPECT_FALSE(task.IsCompleted());
    // The last handler finishes here, but PingWaits is still suspended, so the task stays open.
    slower->SetResult();
    EXPECT_FALSE(task.IsCompleted());
    slow->SetResult();
    ASSERT_TRUE(task.IsCompleted());
    // Takes the task's result without a coroutine; a failure kept in the task would come out here.
    EXPECT_NO_THROW(std::move(task).operator co_await().await_resume());
    EXPECT_EQ(journal, (std::vector<std::string>{"first 2", "throws", "waits 2", "RootScene last", "resumed 2"}));
    EXPECT_EQ(host.log->errors, (std::vector<std::string>{"handler broke", "failed after waiting"}));
}

TEST_F(Publishing, TheRecordOutlivesThePublisherWhileAHandlerWaits) {
    {
        PingEvent event{3};
        events.Publish(scene, event);
        event.value = 99;
    }
    slow->SetResult();
    // The last handler still waits on slower, so the newest entry comes from PingWaits, with 3 and
    // not 99.
    EXPECT_EQ(journal.back(), "resumed 3");
}

} // namespace
} // namespace framework
