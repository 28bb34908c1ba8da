#pragma once

// The checks of the content rules, by family; Rules.cpp lists them in the order their problems are told.

#include "tools/content-check/RuleKit.h"

namespace contentcheck::rules {

// Worlds, producers, lines, conductor, seats, live stream, research and backpack (ProductionRules.cpp).
void EveryChainEnds(const Tables& tables, Report& report);
void NavigatedChainsEnd(const Tables& tables, Report& report);
void FirstWorldIsAffordable(const Tables& tables, Report& report);
void StartingMoneyIsNotNegative(const Tables& tables, Report& report);
void WorldRowsExist(const Tables& tables, Report& report);
void WorldLinesReachItsProducers(const Tables& tables, Report& report);
void AchievementsFitTheirWindow(const Tables& tables, Report& report);
void ProducerRows(const Tables& tables, Report& report);
void ProducerSpeedCoversEveryLevel(const Tables& tables, Report& report);
void ProducerStarCoversReachableStars(const Tables& tables, Report& report);
void ProducerResetCoversEveryStage(const Tables& tables, Report& report);
void LineRows(const Tables& tables, Report& report);
void ProducersNameTheirLine(const Tables& tables, Report& report);
void LinesNameTheLineBefore(const Tables& tables, Report& report);
void ConductorRows(const Tables& tables, Report& report);
void SeatRows(const Tables& tables, Report& report);
void SpecialLineIsItsWorldsConductor(const Tables& tables, Report& report);
void GiftRows(const Tables& tables, Report& report);
void GiftLevelExpCoversEveryLevel(const Tables& tables, Report& report);
void ResearchPagesExist(const Tables& tables, Report& report);
void ResearchUnlocksConductorAndLive(const Tables& tables, Report& report);
void ResearchItemsArePricedInMoney(const Tables& tables, Report& report);
void AudienceKeepsListening(const Tables& tables, Report& report);
void BackpackRows(const Tables& tables, Report& report);

// Offers, store, battle pass and feature switches (OfferRules.cpp).
void StoreKeysExist(const Tables& tables, Report& report);
void StoreItemsHaveFirstReward(const Tables& tables, Report& report);
void BattlePassTiersHaveBothRewards(const Tables& tables, Report& report);
void BattlePassTaskLevels(const Tables& tables, Report& report);
void LuckyWheelFitsItsRing(const Tables& tables, Report& report);
void FlyingObjectsCoverEveryType(const Tables& tables, Report& report);
void SceneRewardsPayMoneyOrGems(const Tables& tables, Report& report);
void FlyingObjectClocksReadTheirUnit(const Tables& tables, Report& report);
void FeatureSwitchesExist(const Tables& tables, Report& report);
void FeatureSwitchesNameProducers(const Tables& tables, Report& report);

// Texts (TextRules.cpp).
void EveryKeyHasText(const Tables& tables, Report& report);
void QuotedTextsTakeTheirValues(const Tables& tables, Report& report);
void EveryTextIsWritten(const Tables& tables, Report& report);
void ComboAreaIsABand(const Tables& tables, Report& report);

// Timers, counts, placements and units (NumberRules.cpp).
void TimersRunAtMostEvery100Ms(const Tables& tables, Report& report);
void SecondsFitMilliseconds(const Tables& tables, Report& report);
void CountsAndSpeedsArePositive(const Tables& tables, Report& report);
void AdPlacementsAreNamed(const Tables& tables, Report& report);
void NumberUnitsRunFromZero(const Tables& tables, Report& report);
void NumberUnitSymbolsAreWritten(const Tables& tables, Report& report);
void AlarmClockRewardsNameTheirPocket(const Tables& tables, Report& report);
void RewardCountsAreNotNegative(const Tables& tables, Report& report);
void BattlePassTiersAndPacks(const Tables& tables, Report& report);
void MoneyStaysANumber(const Tables& tables, Report& report);

// Checks made of one table each.

template <ConfigTable Table> void NotEmpty(const Tables& tables, Report& report) {
    if (Rows<Table>(tables).empty()) report.Fail(Whole<Table>(), "", "no rows; the game picks one at random");
}

// The offers' widgets are bound by type and throw on a type outside the enumeration.
template <ConfigTable Table> void TypeIsNamed(const Tables& tables, Report& report) {
    for (const auto& row : Rows<Table>(tables)) {
        if (!EnumValueName(row.Type)) {
            report.Fail(At<Table>(row), "Type", Text(static_cast<std::int32_t>(row.Type)) + " is no type of the game");
        }
    }
}

// The offer's settings are looked up by its type, so the row of each type must carry that id.
template <ConfigTable Table> void IdIsType(const Tables& tables, Report& report) {
    for (const auto& row : Rows<Table>(tables)) {
        const auto name = EnumValueName(row.Type);
        if (name && row.Id != static_cast<std::int32_t>(row.Type)) {
            report.Fail(At<Table>(row), "Type",
                        std::string(*name) + " is " + Text(static_cast<std::int32_t>(row.Type)) +
                            "; the row's Id must equal it");
        }
    }
}

template <ConfigTable Table> void RowOneExists(const Tables& tables, Report& report) {
    if (tables.Get<Table>().GetOrDefault(1) == nullptr) {
        report.Fail(Whole<Table>(), "Id", "no row 1, which the game reads");
    }
}

template <ConfigTable Table> void HasFirstReward(Report& report, const typename Table::RowType& row) {
    if (row.RewardSet.RewardList.empty()) {
        report.Fail(At<Table>(row), "RewardSet.RewardList", "empty; the game reads its first reward");
    }
}

/// Offers whose widgets read the first reward of their set.
template <ConfigTable Table> void FirstRewardExists(const Tables& tables, Report& report) {
    for (const auto& row : Rows<Table>(tables)) {
        HasFirstReward<Table>(report, row);
    }
}

/// Goods sold a few times a day: with no purchase a day the store shows them sold out for good.
template <ConfigTable Table> void DailyLimitIsPositive(const Tables& tables, Report& report) {
    for (const auto& row : Rows<Table>(tables)) {
        if (row.MaxTimes <= 0) report.Fail(At<Table>(row), "MaxTimes", "must be above 0");
    }
}

/// The store lays out a fixed number of slots for the rows of some tables.
template <ConfigTable Table, std::size_t Slots> void FitsItsSlots(const Tables& tables, Report& report) {
    const std::size_t count = Rows<Table>(tables).size();
    if (count > Slots) {
        report.Fail(Whole<Table>(), "",
                    Text(static_cast<std::int64_t>(count)) + " rows, but the store shows at most " +
                        Text(static_cast<std::int64_t>(Slots)));
    }
}

} // namespace contentcheck::rules
