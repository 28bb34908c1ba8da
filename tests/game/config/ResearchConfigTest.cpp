/*
 * Pins the row layouts of the research, achievement, offline revenue, rating, backpack and random
 * gift tables, and the numbering of the enumerations declared for them. Keyed and one-row tables
 * go through the same call, since the text describes a row and not how many there are.
 */
#include "game/config/ResearchConfig.h"

#include "tests/game/config/RowLayoutCheck.h"

#include <gtest/gtest.h>

namespace config {
namespace {

using testing::ExpectEnumNames;
using testing::ExpectRowLayout;

TEST(ResearchConfig, EveryRowReadsBackFieldForField) {
    ExpectRowLayout<TbResearch>("Id:int Page1Id:int Page2Id:int");
    ExpectRowLayout<TbResearchPage>("Id:int Type:ResearchPageType ItemStartId:int ItemEndId:int");
    // Cost is a double while CostGem is an int, so the two prices are not read the same way.
    ExpectRowLayout<TbResearchItem>(
        "Id:int Title:string Desc:string Type:ResearchItemType CostType:CurrencyType Cost:double "
        "CostGem:int Condition:int AddValue:float IconPath:string");
    ExpectRowLayout<TbResearchConfig>("ResearchFeatureId:int ResearchAddOptionFeatureId:int");
    ExpectRowLayout<TbAchievement>("Id:int PreId:int NextId:int Type:AchievementItemType Title:string Desc:string "
                                   "AchievementPoint:int AchievementPointUnit:int Condition:int RewardValue:float");
    ExpectRowLayout<TbAchievementConfig>("AchievementFeatureId:int");
    ExpectRowLayout<TbOfflineRevenueConfig>(
        "OfflineRevenueCalDuration:int OfflineRevenueMaxDuration:int OfflineRevenueMul:int "
        "OfflineRevenueAdMul:int");
    ExpectRowLayout<TbRateConfig>("RateFeatureId:int");
    ExpectRowLayout<TbBackpack>("Id:int Type:ERewardType ValueType:CurrencyType RewardValue:int CanUse:bool");
    ExpectRowLayout<TbBackpackConfig>("BackpackFeatureId:int");
    // The nested reward set appears as one field under its record name; its own fields are not
    // spelled out here.
    ExpectRowLayout<TbRandomGift>("Id:int Price:int MaxTimes:int RewardSet:DocRewardSet");
}

TEST(ResearchConfig, EnumerationsKeepTheirNamesAndNumbers) {
    ExpectEnumNames<ResearchPageType>("One=0 Two=1");
    // Numbers are per enumeration. TheProductionSpeedOfAllItems is 2 here but 0 in
    // AchievementItemType below, so a stored number cannot be moved from one type to the other.
    ExpectEnumNames<ResearchItemType>(
        "TheProbabilityOfAnItemFlashing=0 ThePriceOfAllTheItems=1 TheProductionSpeedOfAllItems=2 ProductionLinePrice=3 "
        "ProductionLineSpeed=4 AddTicketValue=5 AudiencesListensMoreTimes=6 AddAudiencesSpeed=7 "
        "IncreasedValueForRareProduct=8 SpecialConductor=9 UnlockLive=10");
    ExpectEnumNames<AchievementItemType>("TheProductionSpeedOfAllItems=0 ThePriceOfAllTheItems=1 CustomerIncrease=2");
}

} // namespace
} // namespace config
