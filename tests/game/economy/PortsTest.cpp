/*
 * Checks who answers the requests the economy sends to windows, scene views, analytics and the
 * rating prompt. Without a presentation, null ports log the requests and report no window as open.
 * While a RecordingPorts object lives it takes over all four ports, and its end puts the null
 * ports back. The calls go through the static Get() of each port, so callers do not notice the
 * exchange.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/economy/AnalyticsPort.h"
#include "game/economy/RatingPromptPort.h"
#include "game/economy/ViewPort.h"
#include "game/economy/WindowPort.h"
#include "tests/game/framework/FrameworkHost.h"
#include "tests/support/RecordingPorts.h"

namespace economy {
namespace {

using ::testing::ElementsAre;

TEST(Ports, WithoutThePresentationRequestsAreLoggedAndNoWindowIsOpen) {
    framework::testing::FrameworkHost host;
    auto& producer = host.Scene().AddChild<framework::EntityScene>();
    auto shown = Windows::Get().ShowWindow(WindowType::UIRest, nullptr);
    // The null port's task is finished at once, so a caller that awaits a window does not hang
    // when nothing can show it.
    EXPECT_TRUE(shown.IsCompleted());
    Windows::Get().HideWindow(WindowType::UIAdNotReady);
    Windows::Get().RefreshWindow(WindowType::UIMain);
    EXPECT_FALSE(Windows::Get().IsWindowOpen(WindowType::UIRest));
    Views::Get().RestartProduction(producer);
    Analytics::Get().TrackDesignEvent("ms_WorldReset:1:2");
    RatingPrompt::Get().ShowRate();
    // Seven calls leave five lines: RefreshWindow and IsWindowOpen log nothing.
    EXPECT_THAT(host.log->infos,
                ElementsAre("no window manager: ShowWindow UIRest", "no window manager: HideWindow UIAdNotReady",
                            "no scene views: RestartProduction EntityScene " + std::to_string(producer.Id()),
                            "no analytics service: ms_WorldReset:1:2", "no rating prompt: ShowRate"));
}

TEST(Ports, ARecordingFakeSeesEveryRequestInOrderAndLeavesTheNullPortsBehind) {
    framework::testing::FrameworkHost host;
    auto& context = host.Scene().AddChild<framework::EntityScene>();
    {
        // The inner block sets the lifetime of the fake, so that the last check can run after its
        // end.
        testsupport::RecordingPorts ports;
        static_cast<void>(Windows::Get().ShowWindow(WindowType::UINewProducerUnlock, &context));
        // The fake remembers what was shown and hidden, so code that asks for a window's state
        // gets a believable answer. The questions are recorded too.
        EXPECT_TRUE(Windows::Get().IsWindowOpen(WindowType::UINewProducerUnlock));
        Windows::Get().HideWindow(WindowType::UINewProducerUnlock);
        EXPECT_FALSE(Windows::Get().IsWindowOpen(WindowType::UINewProducerUnlock));
        Views::Get().ResetDeltaTime(context);
        Analytics::Get().TrackDesignEvent("ms_ProducerReset:3:1");
        RatingPrompt::Get().ShowRate();
        const std::string entity = "EntityScene " + std::to_string(context.Id());
        EXPECT_THAT(ports.calls,
                    ElementsAre("ShowWindow UINewProducerUnlock with " + entity, "IsWindowOpen UINewProducerUnlock",
                                "HideWindow UINewProducerUnlock", "IsWindowOpen UINewProducerUnlock",
                                "ResetDeltaTime " + entity, "TrackDesignEvent ms_ProducerReset:3:1", "ShowRate"));
        // An empty log proves that the fake replaces the null ports and does not merely listen
        // beside them.
        EXPECT_TRUE(host.log->infos.empty());
    }
    RatingPrompt::Get().ShowRate();
    EXPECT_THAT(host.log->infos, ElementsAre("no rating prompt: ShowRate"));
}

} // namespace
} // namespace economy
