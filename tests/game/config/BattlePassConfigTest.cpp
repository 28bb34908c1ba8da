/*
 * Pins the field layout of the battle pass tables and the names and numbers of the task types.
 * Each expectation lists a row's fields in order, so an edit to a row type needs the same edit
 * here.
 */
#include "game/config/BattlePassConfig.h"

#include "tests/game/config/RowLayoutCheck.h"

#include <gtest/gtest.h>

namespace config {
namespace {

using testing::ExpectEnumNames;
using testing::ExpectRowLayout;

// Several tables share a layout, which makes their rows easy to mix up; each is still checked
// under its own table type.
TEST(BattlePassConfig, EveryRowReadsBackFieldForField) {
    ExpectRowLayout<TbBattlePassConfig>("FeatureId:int AutoMachineMaxLevel:int AutoMachineBaseUpgradeCost:int "
                                        "AutoMachineLevelAddCost:int AutoLikeMachineBaseInterval:float "
                                        "AutoLikeMachineLevelBaseReduce:float AutoLikeMachineMinInterval:float "
                                        "AutoLikeMachinePerLikeCount:int");
    // NextId is the link that Chain() follows from one tier to the next, see ChainedTableTest.cpp.
    ExpectRowLayout<TbBattlePass>("Id:int PreId:int NextId:int Exp:int MaxLevel:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbBattlePassTask>(
        "Id:int PreId:int NextId:int LevelStartId:int LevelEndId:int Type:BattlePassTaskType "
        "Title:string Desc:string RewardIconPath:string MaxLevel:int");
    ExpectRowLayout<TbBattlePassTaskLevel>("Id:int Level:int Exp:int RewardSet:DocRewardSet");
    // This table and TbBPPointPurchase have the same four fields; TbBattlePassPurchase has no
    // MaxTimes, and the two Ad tables have no OfferDataId.
    ExpectRowLayout<TbBattlePassCurrency>("Id:int OfferDataId:int MaxTimes:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbBPPointPurchase>("Id:int OfferDataId:int MaxTimes:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbBattlePassPurchase>("Id:int OfferDataId:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbBattlePassPointAd>("Id:int MaxTimes:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbBattlePassMusicalCoinAd>("Id:int MaxTimes:int RewardSet:DocRewardSet");
}

// The numbers run from 1 to 6, so a zero value names none of the task types.
TEST(BattlePassConfig, EnumerationsKeepTheirNamesAndNumbers) {
    ExpectEnumNames<BattlePassTaskType>(
        "CatGrowth=1 NumberOfMusicalCats=2 ClickBigNote=3 LikeCount=4 GiftsReceived=5 GainStars=6");
}

} // namespace
} // namespace config
