// Half an hour of the first world's live stream from its unlock, on the views' clocks, against what the
// shipped configuration makes of it. The player acknowledges the likes and the gifts as soon as they are
// announced.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/config/LiveConfig.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/economy/income/NumericalCalculationComponent.h"
#include "game/framework/RandomGenerator.h"
#include "tests/game/production/live/LiveHost.h"

namespace production {
namespace {

using testing::LiveHost;
using testing::ShippedRows;
using testsupport::Recorded;

constexpr int64_t kRunMs = 30 * 60 * 1000;

/// The player closes each instruction window as soon as it opens.
class LiveLikeComponentUnlockEventAcknowledge final : public framework::AEvent<LiveLikeComponentUnlockEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, LiveLikeComponentUnlockEvent a) override {
        if (LiveLikeComponent* likes = a.data.Get()) LiveLikeComponentSystem::ManualAvailable(*likes);
        co_return;
    }
};

class LiveGiftComponentUnlockEventAcknowledge final : public framework::AEvent<LiveGiftComponentUnlockEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, LiveGiftComponentUnlockEvent a) override {
        if (LiveGiftComponent* gifts = a.data.Get()) LiveGiftComponentSystem::ManualAvailable(*gifts);
        co_return;
    }
};

framework::ClassList Player() {
    framework::ClassList classes;
    classes.AddEvent<LiveLikeComponentUnlockEventAcknowledge>();
    classes.AddEvent<LiveGiftComponentUnlockEventAcknowledge>();
    return classes;
}

/// A timer due at `at` fires at the first 100 ms frame at or after it.
int64_t InFrames(int64_t at) {
    return (at + LiveHost::kFrameMs - 1) / LiveHost::kFrameMs * LiveHost::kFrameMs;
}

/// What the shipped rows make of the first world's stream, second by second.
struct Expected {
    std::vector<int32_t> audienceAfter; // after each second's tick, from the first
    int64_t likesFrom = 0;              // ms after the unlock: the likes unlock and are acknowledged
    int64_t giftsFrom = 0;
    std::vector<int32_t> likeCounts; // per level of the chain at the end
    std::vector<bool> likeUnlocked;
    int32_t giftTicks = 0;
};

Expected Simulate(const economy::NumericalCalculationComponent& calculation) {
    namespace Live = economy::NumericalCalculationComponentLiveSystem;
    const config::DocLiveConfig row = ShippedRows<config::TbLiveConfig>().front();
    Expected expected;

    int32_t audience = 1;
    for (int64_t second = 1; second * 1000 <= kRunMs; ++second) {
        if (audience < row.BaseAudienceCountLimit) {
            // floor(t / 60) ^ 1.2 x 60 rounded up, a 60th of it a second, at most 5.
            const float minutes = std::floor(static_cast<float>(60 + second) / 60.0f);
            const auto perMinute = static_cast<int32_t>(
                std::ceil(std::pow(minutes, row.LivePeopleMul) * static_cast<float>(row.LiveTimeMul)));
            audience += std::min(row.LivePerSecondGetPeople, perMinute / 60);
            if (expected.likesFrom == 0 && audience >= row.LiveLikeUnlock) expected.likesFrom = second * 1000;
            if (expected.giftsFrom == 0 && audience >= row.LiveGiftUnlock) expected.giftsFrom = second * 1000;
        }
        expected.audienceAfter.push_back(audience);
    }

    std::vector<config::DocLiveLike> levels;
    for (const config::DocLiveLike& level : ShippedRows<config::TbLiveLike>()) {
        if (level.Id / 100 == 1) levels.push_back(level);
    }
    expected.likeCounts.assign(levels.size(), 0);
    expected.likeUnlocked.assign(levels.size(), false);
    size_t top = 0;
    int32_t perMinute = 6;
    // Each tick is due a period after the one before, however late its frame ran it.
    for (int64_t due = expected.likesFrom + Live::GetLiveLikeInterval(calculation, perMinute); InFrames(due) <= kRunMs;
         due += Live::GetLiveLikeInterval(calculation, perMinute)) {
        expected.likeCounts[top] += Live::GetAddLiveLike(calculation, perMinute);
        if (!expected.likeUnlocked[top] && expected.likeCounts[top] >= levels[top].NeedLikeUnlock) {
            expected.likeUnlocked[top] = true;
            perMinute += levels[top].AddLikeValue;
            top = std::min(top + 1, levels.size() - 1);
        }
    }

    // A gift tick due with an audience tick reads the audience before it: it was armed in an earlier frame.
    const auto audienceAt = [&](int64_t at) { return expected.audienceAfter[static_cast<size_t>(at / 1000 - 2)]; };
    economy::LiveIncomeTerms terms;
    terms.liveAudienceCount = expected.audienceAfter[static_cast<size_t>(expected.giftsFrom / 1000 - 1)];
    for (int64_t at = expected.giftsFrom + Live::GetLiveGiftInterval(calculation, terms); at <= kRunMs;
         at += Live::GetLiveGiftInterval(calculation, terms)) {
        ++expected.giftTicks;
        terms.liveAudienceCount = audienceAt(at);
    }
    return expected;
}

TEST(LiveStreamRun, HalfAnHourOfTheFirstWorldsStreamFromItsUnlock) {
    LiveHost host({}, Player());
    host.Enter();
    framework::RandomGenerator::Seed(2024);
    const Expected expected = Simulate(host.calculation);
    ASSERT_GT(expected.likesFrom, 0);
    ASSERT_GT(expected.giftsFrom, expected.likesFrom);

    host.BuyUnlockLive();
    const int32_t giftTicks = host.PlayCountingGiftTicks(kRunMs, host.Gifts(1));

    // The audience: one tick a second, up to its limit and the last step past it.
    LiveComponent& live = host.Live(1);
    EXPECT_EQ(Recorded<LiveAudienceAddEvent>().size(), expected.audienceAfter.size());
    EXPECT_EQ(live.liveAudienceCount, expected.audienceAfter.back());
    EXPECT_GE(live.liveAudienceCount, 1000);
    EXPECT_LT(live.liveAudienceCount, 1005);

    // The likes: every level's count and unlock, the rate rising with each level.
    const LiveLikeComponent& likes = host.Likes(1);
    std::vector<int32_t> counts;
    std::vector<bool> unlocked;
    for (int32_t id = 101; id < 101 + static_cast<int32_t>(expected.likeCounts.size()); ++id) {
        counts.push_back(host.Like(1, id).likeCount);
        unlocked.push_back(LiveLikeSystem::IsUnlock(host.Like(1, id)));
    }
    EXPECT_EQ(counts, expected.likeCounts);
    EXPECT_EQ(unlocked, expected.likeUnlocked);
    EXPECT_TRUE(LiveLikeComponentSystem::HasRedDot(likes));

    // The gifts: one tick per interval of the audience of the moment; each sends one to four of the one
    // unlocked kind, or nothing when it draws a high gift (none is unlocked).
    const LiveGiftComponent& gifts = host.Gifts(1);
    EXPECT_EQ(giftTicks, expected.giftTicks);
    const std::vector<SendLiveGiftEvent>& sends = Recorded<SendLiveGiftEvent>();
    ASSERT_GT(sends.size(), static_cast<size_t>(expected.giftTicks) * 8 / 10);
    ASSERT_LE(sends.size(), static_cast<size_t>(expected.giftTicks));
    const config::DocLiveGift row = ShippedRows<config::TbLiveGift>().front();
    std::vector<float> exps;
    for (const config::DocLiveGiftLevelExp& level : ShippedRows<config::TbLiveGiftLevelExp>())
        exps.push_back(level.Exp);
    LiveGift& kind = host.Gift(1, 1);
    int32_t level = 1;
    float exp = 0;
    double collected = 0;
    double received = 0;
    for (const SendLiveGiftEvent& send : sends) {
        ASSERT_EQ(send.data.Get(), &kind);
        ASSERT_GE(send.count, 1);
        ASSERT_LE(send.count, 4);
        collected += send.count * static_cast<double>(row.BasePrice) * level; // the first world's multiplier is 1
        received += send.count;
        exp += static_cast<float>(send.count);
        if (exp >= exps[static_cast<size_t>(level - 1)] && level < row.MaxLevel) {
            exp -= exps[static_cast<size_t>(level - 1)];
            ++level;
        }
    }
    EXPECT_DOUBLE_EQ(kind.totalCount, received);
    EXPECT_DOUBLE_EQ(kind.collectMoney, collected);
    EXPECT_EQ(kind.GetComponent<economy::WrapLevelComponent>()->level, level);
    EXPECT_FLOAT_EQ(kind.GetComponent<economy::WrapLevelComponent>()->exp, exp);
    EXPECT_TRUE(LiveGiftComponentSystem::HasRedDot(gifts));
}

} // namespace
} // namespace production
