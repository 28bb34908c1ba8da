#include "game/scene/views/LiveViews.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/WorldView.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/SceneHost.h"

namespace presentation {
namespace {

using production::LiveAudienceAddEvent;
using Records = testsupport::RecordsOf<LiveAudienceAddEvent>;

// Stands in for the main screen's gift widget.
class StandInBubble final : public framework::Entity {};

class LiveViews : public ::testing::Test {
protected:
    LiveViews() : host(MS_STUDIO_CONTENT, Records::Classes()) {
        host.NewGame();
        const auto entered = host.Run(host.EnterWorlds());
        EXPECT_TRUE(entered.done);
        EXPECT_EQ(entered.failure, "");
    }

    production::LiveComponent& Live() const { return *production::LiveComponentSystem::Of(host.WorldOf(1)); }
    production::LiveGiftComponent& Gifts() const {
        return production::LiveComponentSystem::GetLiveGiftComponent(Live());
    }
    production::LiveLikeComponent& Likes() const {
        return production::LiveComponentSystem::GetLiveLikeComponent(Live());
    }
    LiveComponentView& LiveView() const { return *Live().GetComponent<LiveComponentView>(); }
    LiveGiftComponentView& GiftView() const { return *Gifts().GetComponent<LiveGiftComponentView>(); }
    LiveLikeComponentView& LikeView() const { return *Likes().GetComponent<LiveLikeComponentView>(); }

    // The stream and both its parts unlocked and acknowledged, as the player gets there.
    void OpenStream() {
        production::LiveComponentSystem::Unlock(Live());
        production::LiveComponentSystem::ManualAvailable(Live());
        production::LiveLikeComponentSystem::Unlock(Likes());
        production::LiveGiftComponentSystem::Unlock(Gifts());
        production::LiveLikeComponentSystem::ManualAvailable(Likes());
        production::LiveGiftComponentSystem::ManualAvailable(Gifts());
    }

    // A bubble of the main screen as the gift widget would be: an entity and a root object with an animator.
    GiftBubble NewBubble() {
        auto& widget = host.Scene().AddChild<StandInBubble>();
        scene::SceneObject& root = host.engine.GetScene().CreateObject("Bubble");
        return {framework::EntityRef<framework::Entity>(widget), scene::ObjectRef(&root)};
    }

    // Whole seconds in frames of 100 ms.
    void Seconds(int count) { host.Frames(10 * count, 100); }

    [[nodiscard]] static bool Runs(const framework::EntityRef<economy::WrapRepeatedTimer>& timer) {
        return timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer);
    }

    testsupport::SceneHost host;
};

TEST_F(LiveViews, TheWorldViewGivesEachPartOfItsStreamAViewWhoseClocksWaitForTheStream) {
    EXPECT_FLOAT_EQ(LiveView().liveTime, 60);
    EXPECT_FALSE(Runs(LiveView().timer));
    EXPECT_FALSE(Runs(LikeView().timer));
    EXPECT_FALSE(Runs(GiftView().timer));
    EXPECT_FLOAT_EQ(production::LiveViews::Get().GetLiveTime(Live()), 60);
}

TEST_F(LiveViews, EachAudienceTickCountsASecondBeforeTheModelAddsItsViewers) {
    OpenStream();
    ASSERT_TRUE(Runs(LiveView().timer));
    testsupport::ClearRecorded<LiveAudienceAddEvent>();
    Seconds(1);
    EXPECT_FLOAT_EQ(LiveView().liveTime, 61);
    EXPECT_EQ(testsupport::Recorded<LiveAudienceAddEvent>().size(), 1u);
    const int32_t firstMinute = production::LiveComponentSystem::GetPerMinLiveAddAudienceCount(Live());
    Seconds(58);
    EXPECT_FLOAT_EQ(LiveView().liveTime, 119);
    EXPECT_EQ(production::LiveComponentSystem::GetPerMinLiveAddAudienceCount(Live()), firstMinute);
    Seconds(1);
    EXPECT_FLOAT_EQ(LiveView().liveTime, 120);
    EXPECT_NE(production::LiveComponentSystem::GetPerMinLiveAddAudienceCount(Live()), firstMinute);
}

TEST_F(LiveViews, HidingTheWorldStopsAllThreeClocksAndShowingItStartsThemAgain) {
    OpenStream();
    ASSERT_TRUE(Runs(LiveView().timer));
    ASSERT_TRUE(Runs(LikeView().timer));
    ASSERT_TRUE(Runs(GiftView().timer));
    ASSERT_TRUE(host.Run(WorldViewSystem::Hide(*host.ViewOf(1))).done);
    EXPECT_FALSE(Runs(LiveView().timer) || Runs(LikeView().timer) || Runs(GiftView().timer));
    ASSERT_TRUE(host.Run(WorldViewSystem::Show(*host.ViewOf(1))).done);
    EXPECT_TRUE(Runs(LiveView().timer) && Runs(LikeView().timer) && Runs(GiftView().timer));
}

TEST_F(LiveViews, APausedGameClockHoldsTheAudienceTicks) {
    OpenStream();
    framework::TimeScaleComponent& scale = *framework::TimeScaleComponent::Instance;
    framework::TimeScaleComponentSystem::Pause(scale);
    host.Frames(200, 16);
    EXPECT_FLOAT_EQ(LiveView().liveTime, 60);
    framework::TimeScaleComponentSystem::Restart(scale);
    Seconds(1);
    EXPECT_FLOAT_EQ(LiveView().liveTime, 61);
}

TEST_F(LiveViews, ABubblePastTheQueuesLimitFadesTheOldestWhichLeavesASecondLater) {
    const auto limit = static_cast<int>(economy::NumericalCalculationComponent::Required().LiveGiftMaxCount());
    std::vector<GiftBubble> bubbles;
    for (int i = 0; i <= limit; ++i) {
        bubbles.push_back(NewBubble());
        LiveGiftComponentViewSystem::Enqueue(GiftView(), bubbles.back());
        LiveGiftComponentViewSystem::TryRemoveTopGifts(GiftView());
    }
    ASSERT_EQ(GiftView().normalGiftQueue.size(), static_cast<size_t>(limit + 1));
    host.Frames(60, 16); // 960 ms: still fading
    EXPECT_EQ(GiftView().normalGiftQueue.size(), static_cast<size_t>(limit + 1));
    host.Frames(3, 16);
    EXPECT_EQ(GiftView().normalGiftQueue.size(), static_cast<size_t>(limit));
    EXPECT_FALSE(bubbles.front().widget);
    EXPECT_EQ(GiftView().normalGiftQueue.front().widget.Get(), bubbles[1].widget.Get());
}

TEST_F(LiveViews, ABubbleFadedWhileAnotherIsTheHeadLeavesItselfAndOnlyOnce) {
    const GiftBubble head = NewBubble();
    const GiftBubble later = NewBubble();
    LiveGiftComponentViewSystem::Enqueue(GiftView(), head);
    LiveGiftComponentViewSystem::Enqueue(GiftView(), later);
    LiveGiftComponentViewSystem::FadeGift(GiftView(), later);
    LiveGiftComponentViewSystem::FadeGift(GiftView(), later);
    host.Frames(70, 16);
    ASSERT_EQ(GiftView().normalGiftQueue.size(), 1u);
    EXPECT_EQ(GiftView().normalGiftQueue.front().widget.Get(), head.widget.Get());
    EXPECT_TRUE(head.widget);
    EXPECT_FALSE(later.widget);
    EXPECT_TRUE(GiftView().fading.empty());
}

} // namespace
} // namespace presentation
