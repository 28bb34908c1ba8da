/*
 * Checks the view side of the live stream in world 1: three repeating clocks, for audience, likes
 * and gifts, and the queue of gift bubbles on screen. The clocks run only once OpenStream() has
 * opened the stream and its parts, and only while the world is shown. Tests either let host frames
 * drive the clocks or call the view systems directly, then read the recorded events and the views'
 * fields. The event records outlive a single test, so the fixture clears them before each new
 * game.
 */
#include "game/scene/views/LiveViews.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/RandomGenerator.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/live/LiveLikeSystem.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/views/WorldView.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/SceneHost.h"
#include "tests/support/TestPaths.h"

namespace presentation {
namespace {

using production::LiveAudienceAddEvent;
using production::LiveLikeAddEvent;
using production::SendLiveGiftEvent;
using Records = testsupport::RecordsOf<LiveAudienceAddEvent, LiveLikeAddEvent, SendLiveGiftEvent>;

constexpr int32_t kNormalGift = 1;
constexpr int32_t kHighGift = 7;

// The shipped stream with another chance of a high gift.
testsupport::FeatureConfig RareGiftChance(float chance) {
    testsupport::FeatureConfig config;
    // Starts from a copy of the shipped row and changes one field, so the other live values stay
    // as the game has them.
    config::DocLiveConfig live = testsupport::ShippedRows<config::TbLiveConfig>().front();
    live.RareGiftPossibility = chance;
    config.Row<config::TbLiveConfig>(live);
    return config;
}

// Stands in for the main screen's gift widget.
class StandInBubble final : public framework::Entity {};

// The base of the fixtures below. The config goes to the host in the initialiser list, so changed
// rows are in place before the constructor body starts a game and builds the world's views.
class LiveViews : public ::testing::Test {
protected:
    explicit LiveViews(const testsupport::FeatureConfig& config = {})
        : host(MS_TEST_PATH(MS_STUDIO_CONTENT), Records::Classes(), config) {
        // Events left from an earlier test would otherwise be counted in this one.
        Records::Clear();
        host.NewGame();
        const auto entered = host.Run(host.EnterWorlds());
        // EXPECT because gtest's ASSERT macros do not compile in a constructor.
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
        // The bubble carries references, not the objects themselves. A widget reference that turns
        // false later is therefore how the queue tests see that the entity was removed.
        auto& widget = host.Scene().AddChild<StandInBubble>();
        scene::SceneObject& root = host.engine.GetScene().CreateObject("Bubble");
        return {framework::EntityRef<framework::Entity>(widget), scene::ObjectRef(&root)};
    }

    // Whole seconds in frames of 100 ms.
    void Seconds(int count) { host.Frames(10 * count, 100); }
    // The division drops the remainder, so pass multiples of 100: 900 gives 9 frames, but 250
    // would give only 2.
    void Milliseconds(int count) { host.Frames(count / 100, 100); }
    // Gifts of both kinds unlocked, the high one paid in gems.
    void UnlockGifts() {
        economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, 1000});
        for (int32_t id : {kNormalGift, kHighGift}) {
            const production::LiveGift& gift = *production::LiveGiftComponentSystem::GetChild(Gifts(), id);
            // A gift that is already open is skipped, because the call below is expected to
            // succeed.
            if (!production::LiveGiftSystem::IsUnlock(gift)) {
                // A failed ASSERT leaves only this helper; the calling test goes on.
                ASSERT_TRUE(production::LiveGiftComponentSystem::UnlockChild(Gifts(), id)) << id;
            }
        }
    }
    // One entry for each sending, in the order sent: the size is the number of batches and each
    // value is the number of gifts in that batch.
    [[nodiscard]] static std::vector<int32_t> SentCounts() {
        std::vector<int32_t> counts;
        for (const SendLiveGiftEvent& sent : testsupport::Recorded<SendLiveGiftEvent>())
            counts.push_back(sent.count);
        return counts;
    }

    // An empty reference and a timer wrapper with no timer in it both count as stopped. The
    // reference is tested first because it is dereferenced next.
    [[nodiscard]] static bool Runs(const framework::EntityRef<economy::WrapRepeatedTimer>& timer) {
        return timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer);
    }

    testsupport::SceneHost host;
};

TEST_F(LiveViews, TheWorldViewGivesEachPartOfItsStreamAViewWhoseClocksWaitForTheStream) {
    // The stream's time begins at 60, not 0, so the tests below count up from one full minute.
    EXPECT_FLOAT_EQ(LiveView().liveTime, 60);
    EXPECT_FALSE(Runs(LiveView().timer));
    EXPECT_FALSE(Runs(LikeView().timer));
    EXPECT_FALSE(Runs(GiftView().timer));
    // The model reads the time through this interface, so it must give the same number as the
    // view's own field.
    EXPECT_FLOAT_EQ(production::LiveViews::Get().GetLiveTime(Live()), 60);
}

TEST_F(LiveViews, EachAudienceTickCountsASecondBeforeTheModelAddsItsViewers) {
    OpenStream();
    ASSERT_TRUE(Runs(LiveView().timer));
    // Drops whatever opening the stream recorded, so that the count below covers one second only.
    testsupport::ClearRecorded<LiveAudienceAddEvent>();
    Seconds(1);
    EXPECT_FLOAT_EQ(LiveView().liveTime, 61);
    EXPECT_EQ(testsupport::Recorded<LiveAudienceAddEvent>().size(), 1u);
    const int32_t firstMinute = production::LiveComponentSystem::GetPerMinLiveAddAudienceCount(Live());
    // 61 + 58 = 119, still within the minute that began at 60, so the audience rate must not have
    // moved. The next tick reaches 120 and with it the next minute's rate.
    Seconds(58);
    EXPECT_FLOAT_EQ(LiveView().liveTime, 119);
    EXPECT_EQ(production::LiveComponentSystem::GetPerMinLiveAddAudienceCount(Live()), firstMinute);
    Seconds(1);
    EXPECT_FLOAT_EQ(LiveView().liveTime, 120);
    EXPECT_NE(production::LiveComponentSystem::GetPerMinLiveAddAudienceCount(Live()), firstMinute);
}

struct LikeCase {
    std::vector<int32_t> levels; // unlocked like levels, of AddLikeValue 24, 60 and 90
    // A multiple of 100, as Milliseconds() works in frames of that length.
    int intervalMs;
    // Whole likes only. At 6 a minute one like comes every 10 s. At 90 a minute the tick stays at
    // 1 s and its 1.5 likes become 1; at 120 a minute the same tick brings 2.
    int32_t likesPerTick;
};

class LikeClock : public LiveViews, public ::testing::WithParamInterface<LikeCase> {};

TEST_P(LikeClock, TicksAtTheLikesPerMinuteOfTheUnlockedLevels) {
    const LikeCase& c = GetParam();
    for (int32_t level : c.levels)
        production::LiveLikeSystem::Unlock(*production::LiveLikeComponentSystem::GetChild(Likes(), level), Likes());
    // Opened after the levels are unlocked, so the clock starts at the final rate and its first
    // interval is already the expected one.
    OpenStream();
    testsupport::ClearRecorded<LiveLikeAddEvent>();
    // Pins the interval from both sides: nothing one frame before it ends, then exactly one event
    // on the frame that completes it.
    Milliseconds(c.intervalMs - 100);
    EXPECT_TRUE(testsupport::Recorded<LiveLikeAddEvent>().empty());
    Milliseconds(100);
    ASSERT_EQ(testsupport::Recorded<LiveLikeAddEvent>().size(), 1u);
    EXPECT_EQ(testsupport::Recorded<LiveLikeAddEvent>().front().addCount, c.likesPerTick);
}

// 6 a minute; 6 + 24 + 60 = 90; 6 + 24 + 90 = 120.
INSTANTIATE_TEST_SUITE_P(LiveViews, LikeClock,
                         ::testing::Values(LikeCase{{}, 10000, 1}, LikeCase{{103, 105}, 1000, 1},
                                           LikeCase{{103, 106}, 1000, 2}));

TEST_F(LiveViews, ANormalGiftBatchIsNeverTheMaximumCountAndLiftsTheQueuedBubbles) {
    UnlockGifts();
    // A fixed seed makes the 200 draws repeatable, so the checks that both 1 and 4 turn up cannot
    // fail by chance.
    framework::RandomGenerator::Seed(46);
    const GiftBubble bubble = NewBubble();
    // Queued before any gift is sent, since the sendings lift the bubbles that are already
    // waiting.
    LiveGiftComponentViewSystem::Enqueue(GiftView(), bubble);
    const float before = bubble.root->GetTransform().LocalPosition().y;
    for (int i = 0; i < 200; ++i)
        LiveGiftComponentViewSystem::SendNormalGift(GiftView());
    const std::vector<int32_t> counts = SentCounts();
    ASSERT_EQ(counts.size(), 200u);
    EXPECT_EQ(*std::min_element(counts.begin(), counts.end()), 1);
    EXPECT_EQ(*std::max_element(counts.begin(), counts.end()), 4); // PerLiveGiftMaxCount 5, never 5
    // The lift is a movement over time, so a few frames pass before the height is compared.
    host.Frames(5, 100);
    EXPECT_GT(bubble.root->GetTransform().LocalPosition().y, before);
}

class CertainHighGifts : public LiveViews {
protected:
    // With a chance of 1 each draw picks the high gift, so a call that sends nothing can only have
    // been held back by the one on screen.
    CertainHighGifts() : LiveViews(RareGiftChance(1)) {}
};

TEST_F(CertainHighGifts, WhileAHighGiftIsOnScreenEveryTickSendsNothingUntilItCloses) {
    UnlockGifts();
    // The stream is not opened here, so the gift clock stands still and only these direct calls
    // send. The first sends a high gift; the second finds it on screen and sends nothing.
    LiveGiftComponentViewSystem::LoadGift(GiftView());
    LiveGiftComponentViewSystem::LoadGift(GiftView());
    EXPECT_EQ(SentCounts(), (std::vector<int32_t>{1}));
    ASSERT_TRUE(GiftView().existHighGift);
    // Until the main screen's bubble clears it, the view does after the bubble's display time.
    const float shown = economy::NumericalCalculationComponentLiveSystem::GetESGiftItemDuration(
        economy::NumericalCalculationComponent::Required());
    // Stops about one frame short of the display time, and the 200 ms below step past it. For a
    // display time of 3 s that means 2.9 s and 3.1 s.
    Milliseconds(static_cast<int>(shown * 1000) - 100);
    EXPECT_TRUE(GiftView().existHighGift);
    Milliseconds(200);
    EXPECT_FALSE(GiftView().existHighGift);
    LiveGiftComponentViewSystem::LoadGift(GiftView());
    // The second entry proves that sending works again once the flag is cleared.
    EXPECT_EQ(SentCounts(), (std::vector<int32_t>{1, 1}));
}

class NoHighGifts : public LiveViews {
protected:
    NoHighGifts() : LiveViews(RareGiftChance(0)) {}
};

TEST_F(NoHighGifts, AChanceOfZeroNeverSendsOne) {
    UnlockGifts();
    // Zero is the edge of the comparison: even the lowest possible draw must not count as a high
    // gift.
    for (int i = 0; i < 100; ++i)
        LiveGiftComponentViewSystem::LoadGift(GiftView());
    EXPECT_FALSE(GiftView().existHighGift);
    for (const SendLiveGiftEvent& sent : testsupport::Recorded<SendLiveGiftEvent>())
        EXPECT_EQ(sent.data->DocData().Type, config::GiftType::Normal);
}

TEST_F(LiveViews, HidingTheWorldStopsAllThreeClocksAndShowingItStartsThemAgain) {
    OpenStream();
    // The clocks must be seen running first, or finding them stopped after Hide would prove
    // nothing.
    ASSERT_TRUE(Runs(LiveView().timer));
    ASSERT_TRUE(Runs(LikeView().timer));
    ASSERT_TRUE(Runs(GiftView().timer));
    ASSERT_TRUE(host.Run(WorldViewSystem::Hide(*host.ViewOf(1))).done);
    // Joined with "or", so a single clock still running fails the check; the check after Show
    // needs all three.
    EXPECT_FALSE(Runs(LiveView().timer) || Runs(LikeView().timer) || Runs(GiftView().timer));
    ASSERT_TRUE(host.Run(WorldViewSystem::Show(*host.ViewOf(1))).done);
    EXPECT_TRUE(Runs(LiveView().timer) && Runs(LikeView().timer) && Runs(GiftView().timer));
}

TEST_F(LiveViews, APausedGameClockHoldsTheAudienceTicks) {
    OpenStream();
    framework::TimeScaleComponent& scale = *framework::TimeScaleComponent::Instance;
    framework::TimeScaleComponentSystem::Pause(scale);
    // 200 frames of 16 ms are 3.2 s, enough for three ticks if the clock were running.
    host.Frames(200, 16);
    EXPECT_FLOAT_EQ(LiveView().liveTime, 60);
    framework::TimeScaleComponentSystem::Restart(scale);
    Seconds(1);
    // Exactly one more than before the pause: the time spent paused is not made up afterwards.
    EXPECT_FLOAT_EQ(LiveView().liveTime, 61);
}

TEST_F(LiveViews, ABubblePastTheQueuesLimitFadesTheOldestWhichLeavesASecondLater) {
    const auto limit = static_cast<int>(economy::NumericalCalculationComponent::Required().LiveGiftMaxCount());
    std::vector<GiftBubble> bubbles;
    // Runs one past the limit, so only the last round leaves a bubble too many.
    for (int i = 0; i <= limit; ++i) {
        bubbles.push_back(NewBubble());
        LiveGiftComponentViewSystem::Enqueue(GiftView(), bubbles.back());
        LiveGiftComponentViewSystem::TryRemoveTopGifts(GiftView());
    }
    // TryRemoveTopGifts only starts the fade. The faded bubble keeps its place in the queue until
    // the fade is over, so the queue is one over its limit for a while.
    ASSERT_EQ(GiftView().normalGiftQueue.size(), static_cast<size_t>(limit + 1));
    host.Frames(60, 16); // 960 ms: still fading
    EXPECT_EQ(GiftView().normalGiftQueue.size(), static_cast<size_t>(limit + 1));
    // 63 frames of 16 ms are 1008 ms, just past the one-second fade.
    host.Frames(3, 16);
    EXPECT_EQ(GiftView().normalGiftQueue.size(), static_cast<size_t>(limit));
    EXPECT_FALSE(bubbles.front().widget);
    // The oldest bubble left, so the second one made is now at the head.
    EXPECT_EQ(GiftView().normalGiftQueue.front().widget.Get(), bubbles[1].widget.Get());
}

TEST_F(LiveViews, ABubbleFadedWhileAnotherIsTheHeadLeavesItselfAndOnlyOnce) {
    const GiftBubble head = NewBubble();
    const GiftBubble later = NewBubble();
    LiveGiftComponentViewSystem::Enqueue(GiftView(), head);
    LiveGiftComponentViewSystem::Enqueue(GiftView(), later);
    // Fades the bubble behind the head, so removal must find it by identity; taking the front of
    // the queue would drop the wrong one. The repeated call must not start a second fade that
    // removes something else when it ends.
    LiveGiftComponentViewSystem::FadeGift(GiftView(), later);
    LiveGiftComponentViewSystem::FadeGift(GiftView(), later);
    // 70 frames of 16 ms are 1120 ms, enough for the fade to end.
    host.Frames(70, 16);
    ASSERT_EQ(GiftView().normalGiftQueue.size(), 1u);
    EXPECT_EQ(GiftView().normalGiftQueue.front().widget.Get(), head.widget.Get());
    EXPECT_TRUE(head.widget);
    EXPECT_FALSE(later.widget);
    // Neither of the two calls may leave an entry among the fades under way.
    EXPECT_TRUE(GiftView().fading.empty());
}

} // namespace
} // namespace presentation
