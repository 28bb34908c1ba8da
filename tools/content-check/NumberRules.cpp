// Content rules of numbers: timer periods, durations, counts the game divides by, placements and units.

#include "tools/content-check/RuleChecks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace contentcheck::rules {

// ---- timers, counts, placements -------------------------------------------------------------------------

// The repeated timer refuses periods below 100 ms ("time too small").
void TimersRunAtMostEvery100Ms(const Tables& tables, Report& report) {
    // The bound is inclusive: 100 passes, 99 is reported, and so are zero and negative periods.
    const auto atLeast100 = [&](const Where& where, std::string_view field, std::int64_t period) {
        if (period < 100) {
            report.Fail(where, field, "a timer period of " + Text(period) + " ms; timers need at least 100");
        }
    };
    ForNamedFields<TbWorldConfig, std::int64_t>(tables, {"AudienceInterval"}, atLeast100);
    ForNamedFields<TbLiveConfig, std::int64_t>(tables, {"LiveGiftMinInterval"}, atLeast100);
}

// Durations kept in seconds that the game turns into milliseconds in 32 bits.
void SecondsFitMilliseconds(const Tables& tables, Report& report) {
    // Integer division drops the remainder, so this is the last whole second that still fits:
    // 2147483 s gives 2147483000 ms, while 2147484 s would give 2147484000, above the 32-bit
    // maximum of 2147483647.
    constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max() / 1000;
    // Division of a negative number also truncates towards zero, which keeps the limit on the
    // inner side: -2147483 s still fits, -2147484 s does not.
    constexpr std::int32_t Smallest = std::numeric_limits<std::int32_t>::min() / 1000;
    // Compares the seconds with the limits instead of multiplying first, so the check cannot
    // overflow itself. It judges only whether the conversion fits; zero and small negative
    // durations pass.
    const auto fits = [&](const Where& where, std::string_view field, std::int32_t seconds) {
        if (seconds > Largest) {
            report.Fail(where, field, Text(seconds) + " s overflows 32-bit milliseconds; at most " + Text(Largest));
        } else if (seconds < Smallest) {
            report.Fail(where, field, Text(seconds) + " s overflows 32-bit milliseconds; at least " + Text(Smallest));
        }
    };
    ForNamedFields<TbCommonConfig, std::int32_t>(tables, {"FeatureFirstFreeTime", "DiamondBankInterval"}, fits);
    ForNamedFields<TbStoreConfig, std::int32_t>(tables, {"FirstChargePackageDuration"}, fits);
    ForNamedFields<TbAdConfig, std::int32_t>(tables, {"GemAdSpawnDuration"}, fits);
    ForNamedFields<TbSpecialAd, std::int32_t>(tables, {"CoolDownDuration", "RewardDuration", "ExtendDuration"}, fits);
    ForNamedFields<TbSideBarAd, std::int32_t>(tables, {"CoolDownDuration", "RewardDuration"}, fits);
    ForNamedFields<TbSideBarSelectiveFeature, std::int32_t>(
        tables, {"CoolDownDuration", "RewardDuration", "ExtendDuration"}, fits);
    ForNamedFields<TbSideBarInformationConfig, std::int32_t>(
        tables, {"SideBarInformationInterval", "CommonSideBarInformationInterval"}, fits);
    ForNamedFields<TbRewardInEnvironmentConfig, std::int32_t>(tables, {"RewardInEnvironmentInterval"}, fits);
    ForNamedFields<TbPiggyBankConfig, std::int32_t>(tables, {"PiggyBankInterval"}, fits);
}

// Counts the game divides by or fills up to, and speeds and ride factors it divides or times by.
void CountsAndSpeedsArePositive(const Tables& tables, Report& report) {
    // The auto parameter lets one check serve both the integer and the float fields below. Writing
    // !(value > 0) rather than value <= 0 also catches NaN, for which every ordering comparison is
    // false. Positive infinity is above 0, so isfinite has to reject it; the cast to double gives
    // isfinite one argument type for integers and floats alike.
    const auto positive = [&](const Where& where, std::string_view field, auto value) {
        if (!(value > 0) || !std::isfinite(static_cast<double>(value))) report.Fail(where, field, "must be above 0");
    };
    ForNamedFields<TbPiggyBankConfig, std::int32_t>(tables, {"PiggyBankMaxCount"}, positive);
    ForNamedFields<TbCommonConfig, std::int32_t>(tables, {"DiamondBankMaxCount", "AdInterstitialShowUICount"},
                                                 positive);
    ForNamedFields<TbProducerConfig, float>(tables, {"ItemSpeed", "RareItemSpeedMul"}, positive);
    ForNamedFields<TbProductionLine, float>(tables, {"ItemAniLengthMul"}, positive);
    ForNamedFields<TbLiveLike, std::int32_t>(tables, {"NeedLikeUnlock"}, positive);
}

// A rewarded ad with an empty placement name is refused, so its offer never pays.
void AdPlacementsAreNamed(const Tables& tables, Report& report) {
    // Fields are picked by name, so a placement field added to the table is checked only once its
    // name joins this list. The test is for emptiness alone: a misspelt placement name passes.
    ForNamedFields<TbAdEventConfig, ConfigString>(
        tables,
        {"CatAdReward",
         "ConductorUpgradeReward",
         "DoubleIncomeReward",
         "DoubleSpeedReward",
         "ESBattlePassMusicalCoinAdItem",
         "ESBattlePassPointAdItem",
         "ESGemTradeAdItemReward",
         "GemTradeAdItemReward",
         "GetStarAdReward",
         "HighGiftGemAdReward",
         "InformationAdReward",
         "LiveNumberOneAdReward",
         "LiveNumberOneAdRewardExtend",
         "MusicalCoinTradeAdItemReward",
         "NewGiftAdReward",
         "OfflineRevenueReward",
         "PiggyBankAdReward",
         "ProducerAvailableAdSkipReward",
         "ProducerResetReward",
         "ProducerUpgradeFiveLevelAdReward",
         "ProductionLineAvailableAdSkipReward",
         "ResearchUpgradeReward",
         "RewardInEnvironmentGemAdReward",
         "RewardInEnvironmentMoneyAdReward",
         "SideBarSelectiveDoubleIncomeAdReward",
         "SideBarSelectiveDoubleIncomeAdRewardExtend",
         "SideBarSelectiveReduceTimeAdReward",
         "SideBarSelectiveReduceTimeAdRewardExtend",
         "SitAdUnlock",
         "TurntableAdReward",
         "FlyingObjectFreeMoneyAdReward",
         "FlyingObjectSpeedUpAdReward",
         "FlyingObjectCollectionNoteAdReward",
         "FlyingObjectAutomaticCollectionAdReward",
         "FlyingObjectFreeMoneyAdRewardExtend",
         "FlyingObjectSpeedUpAdRewardExtend",
         "FlyingObjectCollectionNoteAdRewardExtend",
         "FlyingObjectAutomaticCollectionAdRewardExtend",
         "SpecialAdSuperAdvertise",
         "SpecialAdEasyLike",
         "SpecialAdHotLive",
         "SpecialAdSeniorConductor",
         "SpecialAdSuperAdvertiseExtend",
         "SpecialAdEasyLikeExtend",
         "SpecialAdHotLiveExtend",
         "SpecialAdSeniorConductorExtend"},
        [&](const Where& where, std::string_view field, const ConfigString& placement) {
            if (placement.empty()) report.Fail(where, field, "empty; the rewarded ad of this placement is refused");
        });
}

// Unit k holds the symbol of k + 1 divisions by 1000; the formatter looks units up by id.
void NumberUnitsRunFromZero(const Tables& tables, Report& report) {
    const auto units = Rows<TbNumberUnit>(tables);
    // Looking up 0 to n - 1 in a table of n rows proves both halves at once: if each lookup finds
    // its own row, no row is left over to carry another id. Ids 0, 1 and 3 make three rows, so the
    // lookup of 2 fails and the message asks for ids 0..2. An empty table passes, since the loop
    // never runs.
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (tables.Get<TbNumberUnit>().GetOrDefault(static_cast<std::int32_t>(i)) == nullptr) {
            report.Fail(Whole<TbNumberUnit>(), "Id",
                        "no row " + Text(static_cast<std::int64_t>(i)) + "; ids run 0.." +
                            Text(static_cast<std::int64_t>(units.size()) - 1) + " without gaps");
            // The first gap ends the check, so ids 5, 6 and 7 give one problem about row 0 rather
            // than three.
            return;
        }
    }
}

// An empty symbol would make an amount of that unit read as a small number.
void NumberUnitSymbolsAreWritten(const Tables& tables, Report& report) {
    for (const DocNumberUnit& unit : Rows<TbNumberUnit>(tables)) {
        // Unit 0 is held to this as well, because it already stands for one division by 1000 and
        // not for the plain number.
        if (unit.Symbol.empty()) report.Fail(At<TbNumberUnit>(unit), "Symbol", "empty; the unit would not show");
    }
}

// An alarm-clock reward fills the pocket whose id is the reward's id.
void AlarmClockRewardsNameTheirPocket(const Tables& tables, Report& report) {
    // The lambda is a template over the table type, so the same body runs for each table in the
    // list, and a table that joins the list is covered without a change here.
    ConfigTableList::ForEach([&]<class Table>() {
        for (const auto& row : Rows<Table>(tables)) {
            ForEachRewardSet(row, "", [&](const std::string& path, const DocRewardSet& set) {
                // Counts by index because the position goes into the reported field: the second
                // reward of a set ends in ".RewardList[1].Id".
                for (std::size_t i = 0; i < set.RewardList.size(); ++i) {
                    const DocReward& reward = set.RewardList[i];
                    if (reward.Type != ERewardType::AlarmClock) continue;
                    const DocBackpack* pocket = tables.Get<TbBackpack>().GetOrDefault(reward.Id);
                    // A row with the right id is not enough, it must also be of type AlarmClock;
                    // both failures give the same message. The null test has to come first, as the
                    // lookup yields null for an unknown id.
                    if (pocket == nullptr || pocket->Type != ERewardType::AlarmClock) {
                        report.Fail(At<Table>(row), path + ".RewardList[" + Text(static_cast<std::int64_t>(i)) + "].Id",
                                    "no AlarmClock row " + Text(reward.Id) + " in " +
                                        std::string(TbBackpack::FileName));
                    }
                }
            });
        }
    });
}

// A reward of a negative count would take from the player what it means to give.
void RewardCountsAreNotNegative(const Tables& tables, Report& report) {
    ConfigTableList::ForEach([&]<class Table>() {
        for (const auto& row : Rows<Table>(tables)) {
            // The path handed over already leads to the single reward, so only the field name is
            // appended, whereas the alarm-clock rule adds the list index itself. A count of 0
            // passes.
            ForEachNested<DocReward>(row, "", [&](const std::string& path, const DocReward& reward) {
                if (reward.Count < 0) report.Fail(At<Table>(row), path + ".Count", Text(reward.Count) + " is below 0");
            });
        }
    });
}

// The battle-pass progress divides by the tiers' experience; its currency packs fly only wallet currencies.
void BattlePassTiersAndPacks(const Tables& tables, Report& report) {
    const auto tiers = Rows<TbBattlePass>(tables);
    // none_of is true for an empty range, so without the empty test a table with no tiers would be
    // reported. One tier above 0 is enough: experience of 0, 0 and 50 passes, 0, 0 and 0 does not.
    if (!tiers.empty() &&
        std::none_of(tiers.begin(), tiers.end(), [](const DocBattlePass& tier) { return tier.Exp > 0; })) {
        report.Fail(Whole<TbBattlePass>(), "Exp", "no tier has experience above 0");
    }
    // Each unfit reward is reported by itself: a pack of Gem, AlarmClock and Money gives one
    // problem, at index 1. A pack without rewards gives none.
    for (const DocBattlePassCurrency& pack : Rows<TbBattlePassCurrency>(tables)) {
        const auto& rewards = pack.RewardSet.RewardList;
        for (std::size_t i = 0; i < rewards.size(); ++i) {
            const ERewardType type = rewards[i].Type;
            if (type != ERewardType::Money && type != ERewardType::Gem && type != ERewardType::MusicalCoin) {
                report.Fail(At<TbBattlePassCurrency>(pack),
                            "RewardSet.RewardList[" + Text(static_cast<std::int64_t>(i)) + "].Type",
                            "a currency pack grants only Money, Gem or MusicalCoin");
            }
        }
    }
}

// Money is a number: Value × 10^ValuePower must stay one.
void MoneyStaysANumber(const Tables& tables, Report& report) {
    ConfigTableList::ForEach([&]<class Table>() {
        for (const auto& row : Rows<Table>(tables)) {
            ForEachNested<DocCurrency>(row, "", [&](const std::string& path, const DocCurrency& cost) {
                // Tests the combined double instead of judging Value and ValuePower apart, since
                // either can look harmless alone. A double ends near 1.8 × 10^308, so 1 × 10^308
                // can be held and 1 × 10^309 cannot. Costs in other currencies are skipped,
                // whatever their power.
                if (cost.Type == CurrencyType::Money && !std::isfinite(cost.Info.doubleValue)) {
                    // The problem is filed under ValuePower, but the text shows both factors so
                    // that the reader can see which one to lower.
                    report.Fail(At<Table>(row), path + ".ValuePower",
                                Text(cost.Value) + " × 10^" + Text(cost.ValuePower) +
                                    " money is more than a number holds");
                }
            });
        }
    });
}

} // namespace contentcheck::rules
