// Content rules of the offers, the store, the battle pass and the feature switches.

#include "tools/content-check/RuleChecks.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace contentcheck::rules {

// ---- offers, store, battle pass --------------------------------------------------------------------------

void StoreKeysExist(const Tables& tables, Report& report) {
    // The keys live in the store's config table, so failures are placed on that table as a whole
    // and name the field. Each key is looked up in the table it belongs to: ad removals, packages
    // or random gifts.
    const DocStoreConfig& store = Only<TbStoreConfig>(tables);
    const Where where = Whole<TbStoreConfig>();
    Exists<TbRemoveAd>(tables, report, where, "RemoveAllAdsPermanentlyId", store.RemoveAllAdsPermanentlyId);
    Exists<TbRemoveAd>(tables, report, where, "RemoveInterstitialAdId", store.RemoveInterstitialAdId);
    Exists<TbRemoveAd>(tables, report, where, "RemoveRewardAdId", store.RemoveRewardAdId);
    Exists<TbOtherPackage>(tables, report, where, "NewbiePackId", store.NewbiePackId);
    Exists<TbOtherPackage>(tables, report, where, "FirstPurchasePackageId", store.FirstPurchasePackageId);
    Exists<TbRandomGift>(tables, report, where, "RandomGiftId", store.RandomGiftId);
}

/// Store items picked out by the store's keys that read their first reward: the newbie and first-charge packs
/// and the two ad removals that grant bonus gems (the interstitial removal grants none and reads no reward).
void StoreItemsHaveFirstReward(const Tables& tables, Report& report) {
    const DocStoreConfig& store = Only<TbStoreConfig>(tables);
    for (const std::int32_t id : {store.RemoveAllAdsPermanentlyId, store.RemoveRewardAdId}) {
        // An id without a row is passed over silently here, because StoreKeysExist already reports
        // it. This keeps one bad key from producing two messages.
        if (const DocRemoveAd* row = tables.Get<TbRemoveAd>().GetOrDefault(id)) {
            HasFirstReward<TbRemoveAd>(report, *row);
        }
    }
    for (const std::int32_t id : {store.NewbiePackId, store.FirstPurchasePackageId}) {
        if (const DocOtherPackage* package = tables.Get<TbOtherPackage>().GetOrDefault(id)) {
            HasFirstReward<TbOtherPackage>(report, *package);
        }
    }
}

// Checks the length of the reward list on each tier. A tier with one entry fails, while extra
// entries beyond the second pass, since the rule is a lower bound.
void BattlePassTiersHaveBothRewards(const Tables& tables, Report& report) {
    for (const DocBattlePass& tier : Rows<TbBattlePass>(tables)) {
        AtLeast(report, At<TbBattlePass>(tier), "RewardSet.RewardList", tier.RewardSet.RewardList.size(), 2,
                "(the normal and the high reward)");
    }
}

// For each task, walks its id range and counts how often each level occurs, then looks for levels
// that never occurred. Together the two loops demand one row for each level 1..MaxLevel and no
// others. For example, ids 11..13 with MaxLevel 3 must hold levels 1, 2 and 3, in whatever order.
void BattlePassTaskLevels(const Tables& tables, Report& report) {
    const auto& levels = tables.Get<TbBattlePassTaskLevel>();
    for (const DocBattlePassTask& task : Rows<TbBattlePassTask>(tables)) {
        const Where where = At<TbBattlePassTask>(task);
        // The walk below visits each id of the range, so a range that fails this check is skipped
        // and not walked.
        if (!RangeFits<TbBattlePassTaskLevel>(tables, report, where, "LevelStartId..LevelEndId", task.LevelStartId,
                                              task.LevelEndId)) {
            continue;
        }
        // Widened to 64 bits before the subtraction so that extreme ids cannot overflow. Both ends
        // count: 11..13 gives 13 - 11 + 1 = 3.
        const std::int64_t size = std::int64_t{task.LevelEndId} - task.LevelStartId + 1;
        // Only a MaxLevel that is too large is caught here. One that is too small shows up in the
        // walk: three rows with MaxLevel 2 must either repeat a level or leave 1..2. Stopping here
        // also keeps the counter vector below no larger than the range plus one.
        if (task.MaxLevel > size) {
            report.Fail(where, "MaxLevel",
                        Text(task.MaxLevel) + " levels, but LevelStartId..LevelEndId holds " + Text(size) + " rows");
            continue;
        }
        // Indexed directly by level, so slot 0 stays unused. A negative MaxLevel is raised to 0 to
        // keep the size valid; then each row found fails the level check and no slot is touched.
        std::vector<std::int32_t> seen(static_cast<std::size_t>(std::max(task.MaxLevel, 0)) + 1, 0);
        // The counter is 64-bit so that stepping past an end id equal to the largest 32-bit value
        // still ends the loop.
        for (std::int64_t id = task.LevelStartId; id <= task.LevelEndId; ++id) {
            const DocBattlePassTaskLevel* level = levels.GetOrDefault(static_cast<std::int32_t>(id));
            // Each gap in the range is reported, and the walk goes on so that the remaining rows
            // are still checked.
            if (level == nullptr) {
                report.Fail(where, "LevelStartId..LevelEndId", NoRow(id, TbBattlePassTaskLevel::FileName));
                continue;
            }
            if (level->Exp <= 0) report.Fail(At<TbBattlePassTaskLevel>(*level), "Exp", "must be above 0");
            // This test must come before the counter is touched, because it is what keeps the
            // index inside the vector.
            if (level->Level < 1 || level->Level > task.MaxLevel) {
                report.Fail(At<TbBattlePassTaskLevel>(*level), "Level",
                            "outside 1..MaxLevel " + Text(task.MaxLevel) + " of " + RowName<TbBattlePassTask>(task.Id));
            } else if (++seen[static_cast<std::size_t>(level->Level)] == 2) {
                // Comparing the count with exactly 2 reports a repeated level once, at its second
                // row; a third row with the same level adds no further message.
                report.Fail(At<TbBattlePassTaskLevel>(*level), "Level",
                            "level " + Text(level->Level) + " of " + RowName<TbBattlePassTask>(task.Id) + " twice");
            }
        }
        for (std::int32_t level = 1; level <= task.MaxLevel; ++level) {
            // Levels 1, 1, 3 with MaxLevel 3 give two messages: the second row repeats level 1,
            // and level 2 is named here as having no row.
            if (seen[static_cast<std::size_t>(level)] == 0) {
                report.Fail(where, "LevelStartId..LevelEndId", "no row for level " + Text(level));
            }
        }
    }
}

// The window's ring has six sector objects, 60 degrees apart; a wheel of fewer entries leaves the rest empty.
// Only money and gems have a sector look, and the daily free spins are a part of the daily spins.
// The gift pop-up claims by type and the main window has one countdown per timed type.
void FlyingObjectsCoverEveryType(const Tables& tables, Report& report) {
    constexpr EFlyingObjectType kTypes[] = {EFlyingObjectType::FreeMoney, EFlyingObjectType::SpeedUp,
                                            EFlyingObjectType::AutomaticCollectionNote,
                                            EFlyingObjectType::AutomaticCollection};
    // Counts the rows of each listed type in a full pass over the table. A new enumerator is not
    // covered until it is added to the list above.
    for (const EFlyingObjectType type : kTypes) {
        std::int64_t rows = 0;
        for (const DocFlyingObject& row : Rows<TbFlyingObject>(tables))
            rows += row.Type == type ? 1 : 0;
        // Both directions fail: a type with 0 rows is absent, and one with 2 or more is ambiguous.
        if (rows != 1) {
            report.Fail(Whole<TbFlyingObject>(), "Type",
                        std::string(*EnumValueName(type)) + " has " + Text(rows) + " rows; the game needs exactly one");
        }
    }
}

// The gift pop-up writes the first free time as seconds with an "s", and a claimed duration in the
// localised format, which reads minutes.
void FlyingObjectClocksReadTheirUnit(const Tables& tables, Report& report) {
    const CommonConfig& common = Only<TbCommonConfig>(tables);
    // 59 passes and 60 fails. The limit for the durations below runs the other way, because those
    // clocks show minutes.
    if (common.FeatureFirstFreeTime >= 60) {
        report.Fail(Whole<TbCommonConfig>(), "FeatureFirstFreeTime",
                    Text(common.FeatureFirstFreeTime) + " s; the gift pop-up shows it in seconds, below 60 only");
    }
    for (const DocFlyingObject& row : Rows<TbFlyingObject>(tables)) {
        // FreeMoney rows are exempt from the minute check on both durations.
        if (row.Type == EFlyingObjectType::FreeMoney) continue;
        // The pair carries the field's name beside its value, so one row can yield a separate
        // message for each of its two durations.
        for (const auto& [field, seconds] :
             {std::pair{"RewardDuration", row.RewardDuration}, std::pair{"ExtendDuration", row.ExtendDuration}}) {
            // 60 is the shortest duration accepted, a full minute; 59 fails.
            if (seconds < 60) {
                report.Fail(At<TbFlyingObject>(row), field,
                            Text(static_cast<std::int64_t>(seconds)) + " s; the pop-ups' clocks read minutes");
            }
        }
    }
}

// The scene reward's window pays money or gems; a reward of any other type would pay nothing.
void SceneRewardsPayMoneyOrGems(const Tables& tables, Report& report) {
    for (const DocRewardInEnvironment& row : Rows<TbRewardInEnvironment>(tables)) {
        // The type is printed as its number, since a value from the data may be one that has no
        // name.
        if (row.Type != CurrencyType::Money && row.Type != CurrencyType::Gem)
            report.Fail(At<TbRewardInEnvironment>(row), "Type",
                        Text(static_cast<std::int64_t>(row.Type)) + "; a scene reward pays money (1) or gems (2)");
    }
}

// Checks the daily limits first, then the one wheel row that the config names. Other rows of the
// wheel table are not looked at.
void LuckyWheelFitsItsRing(const Tables& tables, Report& report) {
    constexpr std::size_t kRingSectors = 6;
    const DocTurntableConfig& config = Only<TbTurntableConfig>(tables);
    // Equal values pass: a day may consist of free spins alone.
    if (config.DailyMaxTimes < config.DailyFreeTimes) {
        report.Fail(Whole<TbTurntableConfig>(), "DailyMaxTimes",
                    Text(config.DailyMaxTimes) + ", below DailyFreeTimes " + Text(config.DailyFreeTimes));
    }
    // Exists has already reported the bad id when it returns false. Returning here is what allows
    // the plain Get below, which needs the row to be there.
    if (!Exists<TbTurntableReward>(tables, report, Whole<TbTurntableConfig>(), "LuckyTurntableId",
                                   config.LuckyTurntableId)) {
        return;
    }
    const DocTurntable& wheel = tables.Get<TbTurntableReward>().Get(config.LuckyTurntableId);
    const Where where = At<TbTurntableReward>(wheel);
    // No return follows, so the sectors of an oversized wheel are still checked one by one. With 7
    // rewards the row fails here, and each of the 7 still gets its weight and type tested.
    if (wheel.Rewards.empty() || wheel.Rewards.size() > kRingSectors) {
        report.Fail(where, "Rewards",
                    "the wheel has 1 to " + Text(static_cast<std::int64_t>(kRingSectors)) + " sectors; the row has " +
                        Text(static_cast<std::int64_t>(wheel.Rewards.size())) + " rewards");
    }
    for (std::size_t i = 0; i < wheel.Rewards.size(); ++i) {
        const auto& sector = wheel.Rewards[i];
        // The index is zero-based, so "Rewards[2]" is the third entry of the row.
        const std::string field = "Rewards[" + Text(static_cast<std::int64_t>(i)) + "]";
        // Each sector needs a positive weight of its own; a positive total is not enough. The type
        // is tested separately, so one sector can fail twice.
        if (sector.Weight <= 0) report.Fail(where, field + ".Weight", "must be above 0");
        if (sector.Reward.Type != TurntableRewardType::Money && sector.Reward.Type != TurntableRewardType::Diamond) {
            report.Fail(where, field + ".Reward.Type", "the wheel grants only Money or Diamond");
        }
    }
}

// ---- feature switches ------------------------------------------------------------------------------------

namespace {

// This id comes from a constant and not from a table field, so FeatureSwitchesExist looks it up by
// itself. The failure text there spells the number out and has to change along with it.
constexpr std::int32_t CollectionFeatureId = 21;

// Fields are chosen by name: ForNamedFields hands the callback the place, the name and the 32-bit
// value of a field, and the value is looked up in TbFeature. The names in the list must match the
// fields of the table.
template <ConfigTable Table>
void FeatureFieldsExist(const Tables& tables, Report& report, std::initializer_list<std::string_view> fields) {
    ForNamedFields<Table, std::int32_t>(tables, fields,
                                        [&](const Where& where, std::string_view field, std::int32_t id) {
                                            Exists<TbFeature>(tables, report, where, field, id);
                                        });
}

} // namespace

// One call for each table that holds feature ids. The lists are kept by hand, so a new feature
// field is checked only once its name is added here.
void FeatureSwitchesExist(const Tables& tables, Report& report) {
    FeatureFieldsExist<TbWorldConfig>(
        tables, report,
        {"WorldProgressFeatureId", "SecondWorldUnlockFeatureId", "ThirdWorldUnlockFeatureId", "GetStarsFeatureId"});
    FeatureFieldsExist<TbProducerConfig>(tables, report, {"ProducerRareItemFeatureId", "CatAdFeatureId"});
    FeatureFieldsExist<TbSitConfig>(tables, report, {"FeatureId"});
    FeatureFieldsExist<TbResearchConfig>(tables, report, {"ResearchFeatureId", "ResearchAddOptionFeatureId"});
    FeatureFieldsExist<TbAchievementConfig>(tables, report, {"AchievementFeatureId"});
    FeatureFieldsExist<TbRateConfig>(tables, report, {"RateFeatureId"});
    FeatureFieldsExist<TbBackpackConfig>(tables, report, {"BackpackFeatureId"});
    FeatureFieldsExist<TbAdConfig>(tables, report, {"AdInterstitialFeatureId"});
    FeatureFieldsExist<TbSideBarAd>(tables, report, {"FeatureId"});
    FeatureFieldsExist<TbSideBarSelectiveFeature>(tables, report, {"FeatureId"});
    FeatureFieldsExist<TbSideBarInformationConfig>(tables, report, {"SideBarInformationFeatureId"});
    FeatureFieldsExist<TbStoreConfig>(tables, report,
                                      {"StoreFeatureId", "UIMainNoAdFeatureId", "UIMainAdGemFeatureId"});
    FeatureFieldsExist<TbBattlePassConfig>(tables, report, {"FeatureId"});
    FeatureFieldsExist<TbFlyingObject>(tables, report, {"FeatureId"});
    FeatureFieldsExist<TbRewardInEnvironmentConfig>(tables, report, {"RewardInEnvironmentFeatureId"});
    FeatureFieldsExist<TbTurntableConfig>(tables, report, {"FeatureId"});
    FeatureFieldsExist<TbPiggyBankConfig>(tables, report, {"PiggyBankFeatureId"});
    if (tables.Get<TbFeature>().GetOrDefault(CollectionFeatureId) == nullptr) {
        report.Fail(Whole<TbFeature>(), "Id", "no row 21, the collection book's switch");
    }
}

// A switch turns on when the producer it names reaches the level it names.
void FeatureSwitchesNameProducers(const Tables& tables, Report& report) {
    for (const DocFeature& feature : Rows<TbFeature>(tables)) {
        // Only the producer id is checked here; the level that the switch names is not.
        Exists<TbProducer>(tables, report, At<TbFeature>(feature), "ActiveId", feature.ActiveId);
    }
}

} // namespace contentcheck::rules
