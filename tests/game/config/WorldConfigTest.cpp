/*
 * Holds the row layouts of three world tables as text, one ExpectRowLayout call for each table
 * type. A layout lists the row's fields in order as Name:type pairs, so a change to a row type's
 * fields goes together with a change to its string here.
 */
#include "game/config/WorldConfig.h"

#include "tests/game/config/RowLayoutCheck.h"

#include <gtest/gtest.h>

namespace config {
namespace {

using testing::ExpectRowLayout;

TEST(WorldConfig, EveryRowReadsBackFieldForField) {
    // The adjacent literals join into one string, so each piece but the last ends in a space.
    // Without it two fields would run together, as in PrefabPath:stringProductionLineId:int.
    ExpectRowLayout<TbWorld>(
        "Id:int PreId:int NextId:int UnlockCost:int UnlockCostUnit:int PrefabPath:string "
        "ProductionLineId:int ConductorId:int SitId:int ResearchId:int LiveLikeId:int LiveGiftId:int "
        "AchievementId:int FirstRewardEnvironmentId:int FirstSelectId:int FirstSpecialAdId:int "
        "NextProgress:int ProgressRewardIdList:list<int> RandomPosition:list<Vector3> ESIcon:string "
        "UIBigImage:string UITitle:string UIDesc:string UnlockUIIndex:int");
    ExpectRowLayout<TbWorldProgressReward>("Id:int Progress:int Reward:DocReward");
    ExpectRowLayout<TbWorldConfig>(
        "WorldBaseMul:int WorldIdMul:int WorldResetMul:int WorldResetBaseMul:int WorldResetIdMul:int "
        "WorldResetTimesMul:int WorldProgressFeatureId:int SecondWorldUnlockFeatureId:int "
        "ThirdWorldUnlockFeatureId:int ProducerPeopleCount:int CustomerCountPercentage:float "
        "PedestrianMaxCount:int PedestrianPositionOffset:Vector3 IllustratedGemReward:int "
        "MaxRareItem:int GetStarsFeatureId:int GetStarsRewardCount:int AudienceInterval:long "
        "GetStarsReapearDuration:long");
}

} // namespace
} // namespace config
