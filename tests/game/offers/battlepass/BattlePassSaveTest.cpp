// The battle pass's saved classes: their records byte by byte (member order and union tags are the save
// file's), and a save of all three top-level components read back and written again to the same bytes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/game/offers/battlepass/BattlePassHost.h"

namespace offers {
namespace {

using bptest::BattlePassHost;
using bptest::LevelOf;
using config::BattlePassTaskType;
using ::testing::IsEmpty;

// An entity made outside a tree has no saved sets ("FF FF FF FF" each); its Id is 0x0A0B.
constexpr const char* kNoSet = "FF FF FF FF";
// The Id is written as eight bytes with the lowest first, so 0x0A0B becomes 0B, 0A and six zero
// bytes.
constexpr const char* kId = "0B 0A 00 00 00 00 00 00";

// The separator depends on whether anything has been joined yet, so the result has one space
// between parts and none at either end. It has to match the spacing of RecordHex, because the two
// texts are compared as they stand.
std::string Join(std::initializer_list<std::string> parts) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : " ") + part;
    return joined;
}

/// A bare `T` with its fields set by `set`, as the save writes it.
template <class T> std::string Record(const std::function<void(T&)>& set = [](T&) {}) {
    auto entity = framework::Entity::Create<T>();
    // The Id is set before the caller's fields, so each record ends up with the same known Id
    // unless `set` changes it.
    entity->SetId(0x0A0B);
    set(*entity);
    return testsupport::RecordHex(*entity);
}

// One row of the layout table. `tag` is the constant the class declares and `expectedTag` is the
// same number written out by hand, so changing a constant fails the test instead of silently
// changing what old saves mean. `record` and `expected` do the same for the bytes.
struct Layout {
    const char* name;
    uint16_t tag;
    uint16_t expectedTag;
    std::string record;
    std::string expected;
};

TEST(BattlePassSave, EverySavedClassHasItsTagAndItsMembersInOrder) {
    BattlePassHost host; // enters the battle pass's classes in the tag table
    // The record of a class without saved fields of its own. The first byte is the number of
    // members that follow: 03 for componentsDB, childrenDB and Id, 04 with one field added and 05
    // for BattlePass with its two flags.
    const std::string holder = Join({"03", kNoSet, kNoSet, kId});
    const Layout layouts[] = {
        {"BattlePassComponent", BattlePassComponent::kSaveTag, 2061,
         Record<BattlePassComponent>([](BattlePassComponent& e) { e.configId = 7; }),
         // componentsDB, configId, childrenDB, Id
         Join({"04", kNoSet, "07 00 00 00", kNoSet, kId})},
        {"BattlePass", BattlePass::kSaveTag, 2062,
         Record<BattlePass>([](BattlePass& e) { e.hasGainNormalReward = true; }),
         // componentsDB, hasGainNormalReward, childrenDB, Id, hasGainHighReward
         Join({"05", kNoSet, "01", kNoSet, kId, "00"})},
        {"BattlePassTaskComponent", BattlePassTaskComponent::kSaveTag, 2063,
         Record<BattlePassTaskComponent>([](BattlePassTaskComponent& e) { e.configId = 2; }),
         Join({"04", kNoSet, "02 00 00 00", kNoSet, kId})},
        {"BattlePassTask", BattlePassTask::kSaveTag, 2064, Record<BattlePassTask>(), holder},
        {"BattlePassStoreComponent", BattlePassStoreComponent::kSaveTag, 2065, Record<BattlePassStoreComponent>(),
         holder},
        {"BattlePassPurchase", BattlePassPurchase::kSaveTag, 2066,
         Record<BattlePassPurchase>([](BattlePassPurchase& e) { e.hasPurchased = true; }),
         Join({"04", kNoSet, "01", kNoSet, kId})},
        {"BattlePassPointPurchase", BattlePassPointPurchase::kSaveTag, 2067,
         Record<BattlePassPointPurchase>([](BattlePassPointPurchase& e) { e.claimedRewardTimes = 2; }),
         // componentsDB, claimedRewardTimes, childrenDB, Id
         Join({"04", kNoSet, "02 00 00 00", kNoSet, kId})},
        {"BattlePassPointAdItem", BattlePassPointAdItem::kSaveTag, 2068,
         Record<BattlePassPointAdItem>([](BattlePassPointAdItem& e) { e.claimedRewardTimes = 5; }),
         Join({"04", kNoSet, "05 00 00 00", kNoSet, kId})},
        {"BattlePassMusicalCoinTradeAdItem", BattlePassMusicalCoinTradeAdItem::kSaveTag, 2069,
         Record<BattlePassMusicalCoinTradeAdItem>(
             [](BattlePassMusicalCoinTradeAdItem& e) { e.claimedRewardTimes = 4; }),
         Join({"04", kNoSet, "04 00 00 00", kNoSet, kId})},
        {"BattlePassCurrencyPackComponent", BattlePassCurrencyPackComponent::kSaveTag, 2070,
         Record<BattlePassCurrencyPackComponent>(), holder},
        {"BattlePassCurrencyPackPurchaseItem", BattlePassCurrencyPackPurchaseItem::kSaveTag, 2071,
         Record<BattlePassCurrencyPackPurchaseItem>(
             [](BattlePassCurrencyPackPurchaseItem& e) { e.claimedRewardTimes = 1; }),
         Join({"04", kNoSet, "01 00 00 00", kNoSet, kId})},
    };
    // The class name is attached to both checks, since a failure in a loop would not tell which
    // row it came from.
    for (const Layout& layout : layouts) {
        EXPECT_EQ(layout.tag, layout.expectedTag) << layout.name;
        EXPECT_EQ(layout.record, layout.expected) << layout.name;
    }
}

// The components are passed in a fixed order. Both saves of a round trip go through here, so a
// difference in their bytes comes from the state and not from the order.
std::vector<uint8_t> SaveBattlePass(const BattlePassHost& host) {
    framework::EntityScene& scene = host.Scene();
    return testsupport::SaveFileBytes({scene.GetComponent<BattlePassComponent>(),
                                       scene.GetComponent<BattlePassTaskComponent>(),
                                       scene.GetComponent<BattlePassStoreComponent>()});
}

/// Removes the three components and loads them back from `bytes`, as a restart does.
void Reload(BattlePassHost& host, const std::vector<uint8_t>& bytes) {
    // The live components go first, so whatever a test reads after the load was built from the
    // bytes and not left over from play.
    host.Scene().RemoveComponent<BattlePassComponent>();
    host.Scene().RemoveComponent<BattlePassTaskComponent>();
    host.Scene().RemoveComponent<BattlePassStoreComponent>();
    host.production.feature.Load(bytes);
}

TEST(BattlePassSave, ABattlePassInPlayIsReadBackAndWrittenAgainToTheSameBytes) {
    BattlePassHost host;
    // The premium track has to come first, because the point pack is not granted without it.
    host.Grant("TbBattlePassPurchase:1");
    host.Grant("TbBPPointPurchase:1"); // 200 points: tier 1 complete, tier 2 at 100 of 120
    ASSERT_TRUE(BattlePassSystem::GetNormalReward(host.Tier(1)));
    host.Grant("TbBattlePassCurrency:3");
    ASSERT_TRUE(
        BattlePassMusicalCoinTradeAdItemSystem::ClaimReward(host.StoreItem<BattlePassMusicalCoinTradeAdItem>()));
    // Tier 2 stands at 100 of 120, so these 50 points complete it with the first 20 and carry 30
    // into tier 3. The 20 points of the task claim below bring tier 3 to 50.
    ASSERT_TRUE(BattlePassPointAdItemSystem::ClaimReward(host.StoreItem<BattlePassPointAdItem>())); // 50 points
    BattlePassTaskHelper::CompleteTask(host.Scene(), BattlePassTaskType::ClickBigNote, 13);         // level 1 needs 5
    ASSERT_TRUE(BattlePassTaskSystem::Claim(host.Task(3))); // 20 points: tier 2 complete, tier 3 at 50 of 140
    // These likes stay below a claim, so the save also holds a task in the middle of its first
    // level.
    BattlePassTaskHelper::CompleteTask(host.Scene(), BattlePassTaskType::LikeCount, 4);

    const std::vector<uint8_t> saved = SaveBattlePass(host);
    Reload(host, saved);
    // Equal bytes alone would not notice a value that is missing from both saves. The checks below
    // therefore compare the loaded state with what was played.
    EXPECT_EQ(SaveBattlePass(host), saved);

    EXPECT_TRUE(host.Premium().hasPurchased);
    // The counters hold what is left: 3 - 1 for the point pack, 5 - 1 for each ad item and 3 - 1
    // for currency pack 3.
    EXPECT_EQ(host.StoreItem<BattlePassPointPurchase>().claimedRewardTimes, 2);
    EXPECT_EQ(host.StoreItem<BattlePassMusicalCoinTradeAdItem>().claimedRewardTimes, 4);
    EXPECT_EQ(host.StoreItem<BattlePassPointAdItem>().claimedRewardTimes, 4);
    EXPECT_EQ(host.Pack(3).claimedRewardTimes, 2);
    EXPECT_TRUE(host.Tier(1).hasGainNormalReward);
    EXPECT_FALSE(host.Tier(1).hasGainHighReward);
    EXPECT_TRUE(BattlePassComponentSystem::HasRedDot(host.Pass())); // tier 1's high reward
    const economy::WrapLevelComponent& third = LevelOf(host.Tier(3));
    EXPECT_EQ(third.exp, 50);
    EXPECT_EQ(third.totalExp, 140);
    // A tier has two levels here: it is at level 1 while it fills and complete at level 2.
    EXPECT_EQ(third.maxLevel, 2);
    EXPECT_EQ(BattlePassComponentSystem::GetCurrentChild(host.Pass()), &host.Tier(3));
    const economy::WrapLevelComponent& notes = LevelOf(host.Task(3));
    // One claim took 5 of the 13 notes, which leaves level 2 with 8.
    EXPECT_EQ(notes.level, 2);
    EXPECT_EQ(notes.exp, 8);
    EXPECT_EQ(notes.maxLevel, 5);
    EXPECT_EQ(notes.totalExp, static_cast<float>(BattlePassTaskSystem::GetLevelUpNeedExp(host.Task(3))));
    EXPECT_EQ(LevelOf(host.Task(4)).exp, 4);
    // The rebuilt lookups work as before the save.
    BattlePassTaskHelper::CompleteTask(host.Scene(), BattlePassTaskType::LikeCount, 1);
    // Progress is addressed by task type and not by entity. Going from 4 to 5 shows that the
    // lookup by type leads to the loaded task and not to the removed one.
    EXPECT_EQ(LevelOf(host.Task(4)).exp, 5);
    host.Grant("TbBattlePassCurrency:3");
    // A grant is addressed by offer id, and it reaches the loaded pack too: 2 left becomes 1.
    EXPECT_EQ(host.Pack(3).claimedRewardTimes, 1);
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST(BattlePassSave, AfterALoadTheRequirementsAndMaximaAreTheConfiguredOnesAndLevelsAndPointsStay) {
    // Only these bytes leave the inner scope. The first host is destroyed before the second one is
    // made with other rows.
    std::vector<uint8_t> saved;
    {
        BattlePassHost host(bptest::ThreeTiers());
        host.GivePoints(140); // tier 1 complete, tier 2 at 40
        BattlePassTaskHelper::CompleteTask(host.Scene(), BattlePassTaskType::GiftsReceived, 7);
        saved = SaveBattlePass(host);
    }
    // Tier 2 now needs 50 and has three levels; task 5's first level needs 5.
    testsupport::FeatureConfig config;
    config.Rows<config::TbBattlePass>(
        {bptest::TierRow(1, 2, 100), bptest::TierRow(2, 3, 50, 3), bptest::TierRow(3, 0, 100)});
    std::vector<config::DocBattlePassTaskLevel> levels = testsupport::ShippedRows<config::TbBattlePassTaskLevel>();
    for (config::DocBattlePassTaskLevel& row : levels) {
        // Only the requirement of this one row changes; the other shipped level rows stay as they
        // are.
        if (row.Id == 51) row.Exp = 5;
    }
    config.Rows<config::TbBattlePassTaskLevel>(levels);
    BattlePassHost host(config);
    // The new host starts with a fresh battle pass made from the changed rows. Reload replaces it
    // with the saved one, which then has to take its limits from those rows.
    Reload(host, saved);
    const economy::WrapLevelComponent& tier = LevelOf(host.Tier(2));
    EXPECT_EQ(tier.level, 1);
    // The 40 points are kept as they were, while the requirement next to them drops from 100 to
    // 50. They are still below it, so the tier stays at level 1.
    EXPECT_EQ(tier.exp, 40);
    EXPECT_EQ(tier.totalExp, 50);
    EXPECT_EQ(tier.maxLevel, 3);
    const economy::WrapLevelComponent& task = LevelOf(host.Task(5));
    // Loading does not raise the level, although 7 now exceeds the requirement of 5. The level
    // waits for a claim, which is why the red dot is expected below.
    EXPECT_EQ(task.level, 1);
    EXPECT_EQ(task.exp, 7);
    EXPECT_EQ(task.totalExp, 5);
    EXPECT_TRUE(BattlePassTaskComponentSystem::HasRedDot(host.Tasks()));
    EXPECT_THAT(host.Errors(), IsEmpty());
}

} // namespace
} // namespace offers
