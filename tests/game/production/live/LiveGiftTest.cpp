/*
 * Drives the gifts of a live stream through a complete game model and checks them by the fields
 * they change, the gems and money they move and the events they publish. The shared fixture starts
 * a new game, buys the live stream of world 1 and brings its audience to the point where the gifts
 * unlock, and derived fixtures change the configuration rows or the class list before that game
 * starts. The tests then go from receiving and claiming gifts, through weighted picks and the gift
 * clock, to the ways a kind unlocks and to a world reset. Building a host clears the recorded live
 * events, so event counts include what the fixture's own setup published.
 */
#include "game/production/live/LiveGiftSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/economy/BackpackComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/ProbabilityHelper.h"
#include "game/economy/RewardHelper.h"
#include "game/economy/feature/WrapLevelComponent.h"
#include "game/framework/RandomGenerator.h"
#include "game/production/live/LiveLookups.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/producer/ProductionLineSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/game/production/live/LiveHost.h"

// The shipped gift chain of every world: kinds 1 to 6 are Normal (1 unlocks by itself, 2 to 6 at level 5
// of producers 2, 4, 6, 8, 10 of the world's block), 7 and 8 HighLevel for 50 and 150 gems, 9 Precious and
// 10 Special with no weight. Kind 1 is worth 100 a level; a level takes 5, 10, 20 ... gifts.

namespace production {
namespace {

using config::CurrencyType;
using config::GiftType;
using testing::LiveHost;
using testsupport::Recorded;

constexpr int32_t kHighLevel = 7; // 50 gems

// Gives 0 for no kind, so a pick that unexpectedly finds nothing fails a comparison with an id
// from 1 to 10 instead of crashing the test.
int32_t IdOf(const LiveGift* kind) {
    return kind ? kind->GetComponent<economy::ConfigIdComponent>()->configId : 0;
}

// Returns a reference that can be written, so a test can put a kind at a level without sending it
// gifts.
economy::WrapLevelComponent& LevelOf(LiveGift& kind) {
    return *kind.GetComponent<economy::WrapLevelComponent>();
}

// Spends the whole balance before adding, so the result is exactly `gems` whatever the game or an
// earlier case left behind.
void SetGems(int32_t gems) {
    economy::NumericHelper::CostCurrency({CurrencyType::Gem, 0, economy::NumericHelper::GetGem()});
    economy::NumericHelper::AddCurrency({CurrencyType::Gem, 0, gems});
}

// The change runs on each row of the gift table, so a change meant for one kind must test the
// row's Id itself.
template <class Change> testsupport::FeatureConfig GiftRows(Change change) {
    return testing::ChangedRows<config::TbLiveGift>(change);
}

// The steps of the constructor depend on their order: the game must exist before research can be
// bought, and the stream must be bought before its audience counts towards the gifts. Afterwards
// kind 1 is unlocked, while the gifts as a whole are not yet acknowledged; tests that need that
// call ManualAvailable themselves.
class LiveGifts : public ::testing::Test {
protected:
    // Both arguments have to arrive here, because the host reads them while it is built, before
    // Enter() starts the game. A derived fixture cannot change rows or classes later.
    explicit LiveGifts(const testsupport::FeatureConfig& config = {}, const framework::ClassList& extra = {})
        : host(config, extra) {
        host.Enter();
        host.BuyUnlockLive();
        // Written directly to skip the long wait, but one short of the threshold, so that the
        // crossing itself goes through AddLiveAudience and unlocks the gifts.
        host.Live(1).liveAudienceCount = 199;
        LiveComponentSystem::AddLiveAudience(host.Live(1)); // the gifts unlock at 200
    }

    [[nodiscard]] LiveGiftComponent& Gifts() const { return host.Gifts(1); }
    // The host dereferences the lookup unchecked, so `id` must be a kind the world has, 1 to 10.
    [[nodiscard]] LiveGift& Kind(int32_t id) const { return host.Gift(1, id); }
    /// World 1 built whole, and its producer `id` set to `level` directly, as a loaded save sets it.
    void SetLevelWithoutLevelUps(int32_t id, int32_t level) const {
        // The producers have to be there before their levels can be written.
        host.production.AcquireEverything(1);
        const auto& lines = *host.production.WorldOf(1).GetComponent<ProductionLineComponent>();
        ProductionLineComponentSystem::ForEachLine(lines, [&](ProductionLine& line) {
            // The caller does not say which line holds the producer, so all lines are asked, and
            // those without it answer null and are skipped. Writing the field bypasses the
            // level-up, so the gifts hear nothing of the new level.
            if (Producer* found =
                    ProducerComponentSystem::GetChild(ProductionLineSystem::GetProducerComponent(line), id))
                found->GetComponent<economy::WrapLevelComponent>()->level = level;
        });
    }

    // Its destructor also fails a test that left logged errors, unless the test sets allowErrors.
    LiveHost host;
};

// Uses a bare host instead of the fixture, since the fixture would already have unlocked the gifts
// of world 1. Two conditions must hold together: the gifts of a world are unlocked, and so is that
// world. Unlocking the gifts of world 2 first separates the two.
TEST(LiveGiftUnlock, TheStoreSeesTheGiftsOfUnlockedWorldsOnly) {
    LiveHost host;
    host.Enter();
    const WorldComponent& worlds = host.production.Worlds();
    EXPECT_FALSE(WorldComponentSystem::IsLiveGiftUnlock(worlds)) << "a new game";
    LiveGiftComponentSystem::Unlock(host.Gifts(2));
    EXPECT_FALSE(WorldComponentSystem::IsLiveGiftUnlock(worlds)) << "world 2 is still locked";
    host.SwitchTo(2);
    EXPECT_TRUE(WorldComponentSystem::IsLiveGiftUnlock(worlds)) << "once world 2 is unlocked";
}

// -- Receiving and claiming ---------------------------------------------------------------------------------

TEST_F(LiveGifts, ABatchIsValuedAtTheLevelBeforeItAndRaisesOneLevelAtMost) {
    LiveGift& kind = Kind(1);
    struct Step {
        int32_t count;
        int32_t level;
        float exp;
        double collected;
    };
    const Step steps[] = {
        {10, 2, 5, 1000},  // 10 gifts at level 1 (100 each): one level up, 5 experience left over
        {1, 2, 6, 1200},   // level 2 is worth 200
        {30, 3, 26, 7200}, // 30 more at 200: one level, whatever the experience
        {0, 4, 6, 7200},   // the experience waiting still turns into a level
    };
    // The steps build on each other. Levels 1, 2 and 3 take 5, 10 and 20 experience: 10 - 5 leaves
    // 5; 5 + 1 = 6 is short of 10; 6 + 30 - 10 leaves 26; 26 - 20 leaves 6. The 26 would already
    // pay for level 4, but that waits for the next call, even one with no gifts.
    for (const Step& step : steps) {
        LiveGiftSystem::SetValue(kind, step.count);
        EXPECT_EQ(LevelOf(kind).level, step.level) << step.count;
        EXPECT_FLOAT_EQ(LevelOf(kind).exp, step.exp) << step.count;
        EXPECT_DOUBLE_EQ(kind.collectMoney, step.collected) << step.count;
    }
    EXPECT_DOUBLE_EQ(kind.count, 41);
    EXPECT_DOUBLE_EQ(kind.totalCount, 41);
    // The sum of the levels passed, 5 + 10 + 20, without the 6 still waiting.
    EXPECT_FLOAT_EQ(LevelOf(kind).totalExp, 35); // the experience of level 4
    // Three of the four calls raised a level, whereas the money and count events come with all
    // four, including the call with 0 gifts.
    EXPECT_EQ(Recorded<LiveGiftLevelUpEvent>().size(), 3u);
    EXPECT_EQ(Recorded<LiveGiftAddMoneyEvent>().size(), 4u);
    EXPECT_EQ(Recorded<LiveGiftAddCountEvent>().size(), 4u);
    EXPECT_EQ(Recorded<LiveGiftAddCountEvent>()[0].data.Get(), nullptr); // published empty
}

TEST_F(LiveGifts, AtTheLastLevelTheExperienceKeepsGrowing) {
    LiveGift& kind = Kind(1);
    // Set directly to reach the top without a long row of batches. At 100 a level a gift is now
    // worth 1000, and the 500 experience is kept whole since no level takes anything from it.
    LevelOf(kind).level = 10;
    LiveGiftSystem::SetValue(kind, 500);
    EXPECT_EQ(LevelOf(kind).level, 10);
    EXPECT_FLOAT_EQ(LevelOf(kind).exp, 500);
    EXPECT_DOUBLE_EQ(kind.collectMoney, 500.0 * 1000);
}

TEST_F(LiveGifts, TheNewGiftWindowGrantsOneLevelsWorthOfGifts) {
    LiveGift& kind = Kind(2);
    // A fresh kind stands at level 1 without experience, so it needs the full 5. The limit is
    // inclusive: 5 gifts are enough, 4 are not.
    EXPECT_EQ(LiveGiftSystem::GetLevelUpTotalExp(kind), 5);
    EXPECT_TRUE(LiveGiftSystem::CanLevelUpByAddExp(kind, 5));
    EXPECT_FALSE(LiveGiftSystem::CanLevelUpByAddExp(kind, 4));
}

// Turns kind 2 alone to gems and leaves kind 1 paying money, so one test can claim both currencies
// side by side.
class GemGifts : public LiveGifts {
protected:
    GemGifts()
        : LiveGifts(GiftRows([](config::DocLiveGift& row) {
              if (row.Id == 2) row.CurrencyType = CurrencyType::Gem;
          })) {}
};

TEST_F(GemGifts, AClaimPaysMoneyOrWholeGemsAndStartsTheCountAgain) {
    struct Case {
        int32_t kind;
        double collected;
        double money;
        int32_t gems;
    };
    const Case cases[] = {
        {1, 1000, 1000, 0},
        {2, 12.9, 0, 12},                                  // gems are whole: the fraction is dropped
        {2, 3e10, 0, std::numeric_limits<int32_t>::max()}, // far past the gem range: the most there can be
    };
    for (const Case& c : cases) {
        // Gems start from zero so that they can be checked as an absolute amount; money is checked
        // as a difference from the balance read next.
        SetGems(0);
        const double money = economy::NumericHelper::GetMoney();
        LiveGift& kind = Kind(c.kind);
        // The fields are written directly, which keeps the claim apart from the rules of
        // receiving. The two counts differ so that the checks can tell which one the claim resets.
        kind.collectMoney = c.collected;
        kind.count = 7;
        kind.totalCount = 9;
        // The return value is the collected amount as it stood, not what was paid: 12.9 comes back
        // although 12 gems are added, and 3e10 although the gems stop at the int32_t maximum.
        EXPECT_DOUBLE_EQ(LiveGiftSystem::ClearSendMoney(kind), c.collected);
        EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney() - money, c.money) << c.collected;
        EXPECT_EQ(economy::NumericHelper::GetGem(), c.gems) << c.collected;
        EXPECT_DOUBLE_EQ(kind.collectMoney, 0);
        EXPECT_DOUBLE_EQ(kind.count, 0);
        EXPECT_DOUBLE_EQ(kind.totalCount, 9);
    }
    EXPECT_EQ(Recorded<LiveGiftClearMoneyEvent>().size(), 3u);
}

TEST_F(LiveGifts, TheFirstGiftTurnsTheBackpackOn) {
    const auto& backpack = *host.Scene().GetComponent<economy::BackpackComponent>();
    EXPECT_FALSE(backpack.active);
    LiveGiftSystem::SetValue(Kind(1), 1);
    // The second gift finds the backpack already on and must not publish the activation again.
    LiveGiftSystem::SetValue(Kind(1), 1);
    EXPECT_TRUE(backpack.active);
    EXPECT_EQ(Recorded<economy::BackpackFeatureActiveEvent>().size(), 1u);
}

TEST_F(LiveGifts, TheRedDotShowsForAnyKindWithACollectedValue) {
    EXPECT_FALSE(LiveGiftComponentSystem::HasRedDot(Gifts()));
    // Kind 10 is still locked and has no gifts: a collected value alone is enough for the red dot.
    Kind(10).collectMoney = 1;
    EXPECT_TRUE(LiveGiftComponentSystem::HasRedDot(Gifts()));
    LiveGiftSystem::SetValue(Kind(1), 3);
    LiveGiftSystem::SetValue(Kind(2), 4);
    // Counts gifts, not value: 3 + 4 = 7, and kind 10 adds nothing despite its money. Kind 2 is
    // locked as well, yet its gifts count and can be used.
    EXPECT_DOUBLE_EQ(LiveGiftComponentSystem::GetTotalGifts(Gifts()), 7);
    EXPECT_TRUE(LiveGiftSystem::CanUse(Kind(2)));
    EXPECT_FALSE(LiveGiftSystem::CanUse(Kind(3)));
}

// -- Weighted picks ----------------------------------------------------------------------------------------------

TEST_F(LiveGifts, APickDrawsAmongTheUnlockedKindsOfOneTypeByTheirWeights) {
    LiveGiftComponentSystem::UnlockChild(Gifts(), 3); // unlocked after kind 1: the weights 40, 25
    int32_t picked[2] = {};
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        // Seeding twice with the same number makes the draw below and the pick under test consume
        // the same random values. This holds as long as the pick passes the weights in the same
        // order and draws nothing else first.
        framework::RandomGenerator::Seed(seed);
        const std::vector<int32_t> weights{40, 25};
        const int32_t expected = *economy::ProbabilityHelper::GetWeightedRandom(weights) == 0 ? 1 : 3;
        framework::RandomGenerator::Seed(seed);
        const int32_t id = IdOf(LiveGiftComponentSystem::GetLiveGiftByWeighted(Gifts(), GiftType::Normal));
        EXPECT_EQ(id, expected) << seed;
        ++picked[id == 1 ? 0 : 1];
    }
    // Both kinds must turn up within the 40 seeds, otherwise a pick that ignored the weights of
    // one of them could go unnoticed.
    EXPECT_GT(picked[0], 0);
    EXPECT_GT(picked[1], 0);
}

TEST_F(LiveGifts, NothingIsPickedFromNoKindOrOnlyWeightlessKinds) {
    // No HighLevel kind is unlocked yet, so there are no candidates. The checks further down do
    // have a candidate each, but with a total weight of 0; both situations give null, which
    // callers must handle.
    EXPECT_EQ(LiveGiftComponentSystem::GetLiveGiftByWeighted(Gifts(), GiftType::HighLevel), nullptr);
    LiveGiftComponentSystem::UnlockChild(Gifts(), 9); // Precious, weight 0
    LiveGiftComponentSystem::UnlockChild(Gifts(), 10);
    EXPECT_EQ(LiveGiftComponentSystem::GetLiveGiftByWeighted(Gifts(), GiftType::Precious), nullptr);
    EXPECT_EQ(LiveGiftComponentSystem::GetLiveGiftByWeighted(Gifts(), GiftType::Special), nullptr);
}

TEST_F(LiveGifts, TheRandomGiftDrawsFromEveryKindLockedOrNot) {
    // Holds the weights of all ten kinds in id order, so the drawn index plus 1 is the id. Only
    // kind 1 is unlocked here, which shows that the wheel takes no notice of locks.
    std::vector<int32_t> weights;
    for (int32_t id = 1; id <= 10; ++id)
        weights.push_back(Kind(id).DocData().GiftPossibility);
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        framework::RandomGenerator::Seed(seed);
        const int32_t expected = *economy::ProbabilityHelper::GetWeightedRandom(weights) + 1;
        framework::RandomGenerator::Seed(seed);
        EXPECT_EQ(IdOf(LiveGiftComponentSystem::RandomGift(Gifts())), expected) << seed;
    }
}

// With a single weight of 1 and zeros elsewhere, the draw lands on kind 5 whatever the seed.
class OneRandomKind : public LiveGifts {
protected:
    OneRandomKind()
        : LiveGifts(GiftRows([](config::DocLiveGift& row) { row.GiftPossibility = row.Id == 5 ? 1 : 0; })) {}
};

TEST_F(OneRandomKind, TheMusicalCoinRandomGiftFillsAKindEvenALockedOne) {
    ASSERT_FALSE(LiveGiftSystem::IsUnlock(Kind(5)));
    PublishOn(host.Live(1), MusicCoinRandomGiftEvent{});
    // TbRandomGift's first reward: 10 gifts; kind 5 is worth 4000 at level 1.
    EXPECT_DOUBLE_EQ(Kind(5).count, 10);
    // 10 gifts at 4000 each. The fill must not unlock the kind as a side effect, which is checked
    // next.
    EXPECT_DOUBLE_EQ(Kind(5).collectMoney, 40'000);
    EXPECT_FALSE(LiveGiftSystem::IsUnlock(Kind(5)));
    EXPECT_EQ(host.liveWindows->calls,
              std::vector<std::string>{"ShowRandomGiftReward " + Kind(5).DocData().SpritePath + " 10"});
}

class WeightlessKinds : public LiveGifts {
protected:
    WeightlessKinds() : LiveGifts(GiftRows([](config::DocLiveGift& row) { row.GiftPossibility = 0; })) {}
};

TEST_F(WeightlessKinds, AWheelWithoutWeightGivesNoRandomGift) {
    EXPECT_EQ(LiveGiftComponentSystem::RandomGift(Gifts()), nullptr);
    // The handler has to cope with the null that RandomGift returns here: no gift is added and no
    // reward window is requested.
    PublishOn(host.Live(1), MusicCoinRandomGiftEvent{});
    EXPECT_DOUBLE_EQ(LiveGiftComponentSystem::GetTotalGifts(Gifts()), 0);
    EXPECT_TRUE(host.liveWindows->calls.empty());
}

TEST_F(WeightlessKinds, TheGiftClockSendsNothingFromAWheelWithoutWeight) {
    LiveGiftComponentSystem::ManualAvailable(Gifts());
    // The ticks are counted first, so that the empty record below means that the clock ran and
    // found nothing to send, not that it stood still.
    EXPECT_GT(host.PlayCountingGiftTicks(60'000, Gifts()), 0);
    EXPECT_TRUE(Recorded<SendLiveGiftEvent>().empty());
}

TEST_F(LiveGifts, OnceTheWorldIsShownGiftsFlowBeforeTheAcknowledgement) {
    // The gifts unlocked while the world was already on screen, and that alone does not start
    // their clock. Hiding and showing the world does, without any acknowledgement.
    EXPECT_FALSE(testing::ClockRuns(Gifts()));
    World& world = host.production.WorldOf(1);
    WorldSystem::Hide(world);
    WorldSystem::Show(world);
    ASSERT_TRUE(testing::ClockRuns(Gifts()));
    ASSERT_FALSE(LiveGiftComponentSystem::IsManualAvailable(Gifts()));
    host.Play(60'000);
    EXPECT_FALSE(Recorded<SendLiveGiftEvent>().empty());
    EXPECT_GT(Kind(1).totalCount, 0);
}

// A possibility of 1 makes the clock choose a high gift whenever it sends one, which takes chance
// out of the timing test.
class HighGifts : public LiveGifts {
protected:
    HighGifts()
        : LiveGifts(testing::ChangedRows<config::TbLiveConfig>(
              [](config::DocLiveConfig& row) { row.RareGiftPossibility = 1; })) {}
};

TEST_F(HighGifts, TheGiftClockShowsOneHighGiftAtATime) {
    host.Live(1).liveAudienceCount = 400; // a gift every 3 s
    // The price of kind 7, which must be in the balance before the unlock below.
    SetGems(50);
    LiveGiftComponentSystem::UnlockChild(Gifts(), kHighLevel);
    LiveGiftComponentSystem::ManualAvailable(Gifts());
    // Each high gift stays on screen for 8 s: at 3, 12, 21 and 30 s.
    EXPECT_EQ(host.PlayCountingGiftTicks(30'000, Gifts()), 10);
    ASSERT_EQ(Recorded<SendLiveGiftEvent>().size(), 4u);
    for (const SendLiveGiftEvent& send : Recorded<SendLiveGiftEvent>()) {
        EXPECT_EQ(send.data.Get(), &Kind(kHighLevel));
        EXPECT_EQ(send.count, 1);
    }
}

// -- The unlock roads --------------------------------------------------------------------------------------------

TEST_F(LiveGifts, TheFirstKindUnlocksByItselfWithoutAnEvent) {
    EXPECT_TRUE(LiveGiftSystem::IsUnlock(Kind(1)));
    EXPECT_FALSE(LiveGiftSystem::IsUnlock(Kind(2)));
    EXPECT_TRUE(Recorded<LiveGiftUnlockEvent>().empty());
    EXPECT_EQ(IdOf(LiveGiftComponentSystem::GetLastUnlockChild(Gifts())), 1);
    EXPECT_EQ(IdOf(LiveGiftComponentSystem::GetNextUnlockChild(Gifts())), 2);
}

TEST_F(LiveGifts, ProducerProgressUnlocksANormalKindOnceTheGiftsAreAcknowledged) {
    // A plain entity is enough, as the step is called by hand with the producer's id and level; no
    // producer is raised here.
    framework::Entity& producer = host.Scene().AddChild<testsupport::Holder>();
    const economy::FeatureActivator* step16 =
        framework::EntityEventSystem::Instance()->Slots<economy::FeatureActivateSteps>().Find(
            economy::FeatureActivateStep::LiveGiftFeatureActive);
    ASSERT_NE(step16, nullptr);
    struct Step {
        bool acknowledge;
        int32_t producerId;
        int32_t level;
        bool unlocked;
    };
    // The rows share one game, so the acknowledgement of the second row stays in force. The later
    // rows repeat it, and the event count after the loop shows that the repeats announce nothing.
    const Step steps[] = {
        {false, 2, 5, false}, // not yet acknowledged
        {true, 2, 4, false},  // below the level
        {true, 3, 9, false},  // another producer
        {true, 12, 5, false}, // the second world's producer 2
        {true, 2, 5, true},
    };
    for (const Step& step : steps) {
        if (step.acknowledge) LiveGiftComponentSystem::ManualAvailable(Gifts());
        (*step16)(host.Scene(), {producer, step.producerId, step.level});
        EXPECT_EQ(LiveGiftSystem::IsUnlock(Kind(2)), step.unlocked) << step.producerId << " at " << step.level;
    }
    // The first kind's announcement at the acknowledgement, and the unlock.
    EXPECT_EQ(Recorded<LiveGiftUnlockEvent>().size(), 2u);
    // Producer ids run on from world to world in blocks of ten: kind 2 needs producer 2 in world 1
    // and 2 + 10 = 12 in world 2. That is why row four leaves world 1 untouched.
    EXPECT_EQ(LiveGiftSystem::GetProducerId(host.Gift(2, 2)), 12);
}

// Level-ups made before the gifts were acknowledged offered their kinds nothing: the acknowledgement unlocks
// what the producers reached, and so does a later look at the stream (a world shown, a game loaded) for a
// save made with such a kind still locked. Drum Cat (producer 2) stands at level 40 as such a save holds
// it, a level no level-up offered to the gifts.
TEST_F(LiveGifts, KindsWhoseProducersReachedTheirLevelsUnlockAtTheAcknowledgement) {
    SetLevelWithoutLevelUps(2, 40);
    ASSERT_FALSE(LiveGiftSystem::IsUnlock(Kind(2)));
    LiveGiftComponentSystem::ManualAvailable(Gifts());
    EXPECT_TRUE(LiveGiftSystem::IsUnlock(Kind(2)));
    // Kind 3 waits for producer 4 to reach level 5, so the level of producer 2 must not help it.
    EXPECT_FALSE(LiveGiftSystem::IsUnlock(Kind(3))) << "its producer is still at level 1";
}

TEST_F(LiveGifts, KindsWhoseProducersReachedTheirLevelsUnlockWhenAnAcknowledgedStreamIsLookedAtAgain) {
    LiveGiftComponentSystem::ManualAvailable(Gifts());
    // Raised after the acknowledgement, which therefore found nothing to unlock. What unlocks the
    // kind is the CheckManual below.
    SetLevelWithoutLevelUps(2, 40);
    ASSERT_FALSE(LiveGiftSystem::IsUnlock(Kind(2)));
    LiveGiftComponentSystem::CheckManual(Gifts());
    EXPECT_TRUE(LiveGiftSystem::IsUnlock(Kind(2)));
    EXPECT_FALSE(LiveGiftSystem::IsUnlock(Kind(3)));
}

TEST_F(LiveGifts, AHighLevelKindIsBoughtWithGems) {
    LiveGift& kind = Kind(kHighLevel);
    // One gem short of the price: the unlock is refused and takes nothing.
    SetGems(49);
    EXPECT_FALSE(LiveGiftSystem::CanUnlock(kind));
    EXPECT_FALSE(LiveGiftSystem::Unlock(kind, Gifts()));
    EXPECT_EQ(economy::NumericHelper::GetGem(), 49);

    SetGems(50);
    EXPECT_TRUE(LiveGiftSystem::CanUnlock(kind));
    EXPECT_TRUE(LiveGiftSystem::Unlock(kind, Gifts()));
    EXPECT_EQ(economy::NumericHelper::GetGem(), 0);
    EXPECT_FALSE(LiveGiftSystem::Unlock(kind, Gifts()));
    // Three attempts, one success: refused unlocks publish no event.
    EXPECT_EQ(Recorded<LiveGiftUnlockEvent>().size(), 1u);
    // Acknowledging it (the collection card) opens the new-gift window, once.
    EXPECT_TRUE(LiveGiftSystem::ManualAvailable(kind));
    EXPECT_FALSE(LiveGiftSystem::ManualAvailable(kind));
    EXPECT_EQ(Recorded<LiveGiftManualAvailableEvent>().size(), 1u);
    // Any other kind is free, and can always be asked.
    EXPECT_TRUE(LiveGiftSystem::CanUnlock(Kind(1)));
}

TEST_F(LiveGifts, AGiftRewardFillsTheKindInEveryWorld) {
    config::DocReward reward;
    reward.Type = config::ERewardType::Gift;
    reward.Id = 2;
    reward.Count = 4;
    economy::RewardHelper::GetReward(host.Scene(), reward);
    // The count is not shared out: each of the three worlds receives the full 4.
    for (int32_t world = 1; world <= 3; ++world)
        EXPECT_DOUBLE_EQ(host.Gift(world, 2).count, 4) << world;

    reward.Id = 99; // the first world has no such kind: nothing anywhere
    economy::RewardHelper::GetReward(host.Scene(), reward);
    // All three events stem from the first reward, one per world; the unknown id added none.
    EXPECT_EQ(Recorded<LiveGiftAddCountEvent>().size(), 3u);
}

TEST_F(LiveGifts, AnUnlockGiftRewardUnlocksWhatTheGemsPayForAndFillsEveryWorld) {
    SetGems(120); // two worlds' worth of a HighLevel kind
    config::DocReward reward;
    reward.Type = config::ERewardType::UnlockGift;
    reward.Id = kHighLevel;
    reward.Count = 3;
    economy::RewardHelper::GetReward(host.Scene(), reward);
    // The worlds are paid for in order: 120 - 50 = 70 after world 1, 70 - 50 = 20 after world 2,
    // and 20 is too little for world 3. Its kind stays locked but still receives the 3 gifts.
    const bool unlocked[] = {true, true, false};
    for (int32_t world = 1; world <= 3; ++world) {
        EXPECT_EQ(LiveGiftSystem::IsUnlock(host.Gift(world, kHighLevel)), unlocked[world - 1]) << world;
        EXPECT_DOUBLE_EQ(host.Gift(world, kHighLevel).count, 3) << world;
    }
    EXPECT_EQ(economy::NumericHelper::GetGem(), 20);
}

// The first kind, unlocked by itself, is announced with the acknowledgement of the gifts, so that its tip
// offers its welcome bonus as every other kind's does.
TEST_F(LiveGifts, TheUnacknowledgedNormalKindsAreAnnouncedAgainTheFirstFromTheAcknowledgementOn) {
    LiveGiftComponentSystem::CheckManual(Gifts());
    ASSERT_EQ(Recorded<LiveGiftComponentUnlockEvent>().size(), 2u); // the unlock, and the container again
    EXPECT_TRUE(Recorded<LiveGiftUnlockEvent>().empty()) << "nothing before the acknowledgement";
    LiveGiftComponentSystem::ManualAvailable(Gifts());
    ASSERT_EQ(Recorded<LiveGiftUnlockEvent>().size(), 1u);
    EXPECT_EQ(Recorded<LiveGiftUnlockEvent>()[0].data.Get(), &Kind(1));
    LiveGiftComponentSystem::UnlockChild(Gifts(), 2);
    SetGems(50);
    LiveGiftComponentSystem::UnlockChild(Gifts(), kHighLevel);
    LiveGiftSystem::ManualAvailable(Kind(1));
    // Drops the announcements made so far, so that the counts below belong to CheckManual alone.
    Recorded<LiveGiftUnlockEvent>().clear();

    LiveGiftComponentSystem::CheckManual(Gifts());
    // Three kinds are unlocked, but one is announced: kind 1 has been acknowledged, and kind 7 is
    // HighLevel, not Normal. Once kind 2 is acknowledged too, the count stays at 1.
    ASSERT_EQ(Recorded<LiveGiftUnlockEvent>().size(), 1u);
    EXPECT_EQ(Recorded<LiveGiftUnlockEvent>()[0].data.Get(), &Kind(2));
    LiveGiftSystem::ManualAvailable(Kind(2));
    LiveGiftComponentSystem::CheckManual(Gifts());
    EXPECT_EQ(Recorded<LiveGiftUnlockEvent>().size(), 1u);
}

// -- A world reset -------------------------------------------------------------------------------------------------

bool newbieGranted = false;

// Reads a variable of the file because the slot takes a plain function, which cannot capture a
// test's state. Set the variable before the reset that asks for it.
bool FakeNewbiePackage(const framework::EntityScene&) {
    return newbieGranted;
}

// The slot must be filled before the host is built, so the list goes through the fixture's
// constructor.
framework::ClassList WithNewbiePackage() {
    framework::ClassList classes;
    classes.Slots<LivePackages>().Fill(LivePackageSlot::NewbiePackage, &FakeNewbiePackage);
    return classes;
}

class ResetGifts : public LiveGifts {
protected:
    ResetGifts() : LiveGifts({}, WithNewbiePackage()) {}

    /// What a world reset does to its per-world components, and the event it awaits.
    void Reset() {
        World& world = host.production.WorldOf(1);
        // The order matters: the old components go, new ones are added, and then the event is
        // published, so its handlers work on the new stream.
        WorldSystem::RemoveComponents(world);
        WorldSystem::AddComponents(world);
        async::Task<> handlers =
            framework::EntityEventSystem::Instance()->PublishAsync(host.Scene(), WorldResetEvent{world});
        // No frames are played here, so the handlers must finish within the publish call; a
        // handler that waited for time to pass would fail at this point.
        ASSERT_TRUE(handlers.IsCompleted());
    }
};

TEST_F(ResetGifts, AResetBuildsTheStreamAgainAndUnlocksTheNewbieKindsAtTheirPrice) {
    struct Case {
        bool granted;
        int32_t gems;
        bool unlocked;
        int32_t gemsAfter;
    };
    // Without the package 80 gems stay untouched. With it, 30 gems are below the price of 50 and
    // are kept, while 80 pay for kind 7 and leave 80 - 50 = 30.
    const Case cases[] = {{false, 80, false, 80}, {true, 30, false, 30}, {true, 80, true, 30}};
    for (const Case& c : cases) {
        newbieGranted = c.granted;
        // Gives the old stream a total to lose, so that the 0 checked after the reset proves a new
        // one was built.
        LiveGiftSystem::SetValue(Kind(1), 5);
        SetGems(c.gems);
        Reset();
        // Fetched after the reset, since the reset replaces the stream's components; a reference
        // taken earlier must not be used here.
        LiveComponent& live = host.Live(1);
        EXPECT_FALSE(LiveComponentSystem::IsUnlock(live));
        EXPECT_EQ(live.liveAudienceCount, 1);
        EXPECT_DOUBLE_EQ(Kind(1).totalCount, 0);
        EXPECT_EQ(LiveGiftSystem::IsUnlock(Kind(kHighLevel)), c.unlocked) << c.granted << " " << c.gems;
        EXPECT_EQ(economy::NumericHelper::GetGem(), c.gemsAfter) << c.granted << " " << c.gems;
    }
    // The reset stream has its views again: unlocked once more, its audience clock runs.
    host.BuyUnlockLive();
    host.Play(2000);
    // The new stream starts at 1 viewer and gains two in 2 s. The clock belongs to the view, so
    // this also shows that the views were built again.
    EXPECT_EQ(host.Live(1).liveAudienceCount, 3);
}

} // namespace
} // namespace production
