/*
 * Checks the timed offer tables in two ways. Row layouts are packed, read and compared field by
 * field, and enumerations are compared with a written list of names and numbers. The row check
 * alone would not notice a renumbered enumeration, because it compares plain integers.
 */
#include "game/config/TimedOfferConfig.h"

#include "tests/game/config/RowLayoutCheck.h"

#include <gtest/gtest.h>

namespace config {
namespace {

using testing::ExpectEnumNames;
using testing::ExpectRowLayout;

TEST(TimedOfferConfig, EveryRowReadsBackFieldForField) {
    // Type is the fifth scalar and is packed as 5, a number EFlyingObjectType has no name for, so
    // reading must keep unnamed numbers.
    ExpectRowLayout<TbFlyingObject>(
        "Id:int PreId:int NextId:int FeatureId:int Type:EFlyingObjectType RewardDuration:float "
        "ExtendDuration:float RewardValue:float PrefabPath:string SpritePath:string UIDesc:string "
        "UIExtendDesc:string UIInfoSwitcherIndex:int");
    ExpectRowLayout<TbFlyingObjectConfig>(
        "FlyingObjectFeatureId:int FlyingObjectSpawnDuration:long FlyingObjectSpeedMul:float "
        "FreeMoneyFirstTimeMul:int");
    ExpectRowLayout<TbRewardInEnvironment>(
        "Id:int PreId:int NextId:int Type:CurrencyType AdType:AdType Value:int RewardValue:int "
        "Title:string Desc:string PrefabPath:string SpritePath:string");
    ExpectRowLayout<TbRewardInEnvironmentConfig>("RewardInEnvironmentFeatureId:int RewardInEnvironmentInterval:int");
    ExpectRowLayout<TbProfitBoost>("Id:int Price:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbTimeWrap>("Id:int Price:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbTurntableConfig>(
        "LuckyTurntableId:int RedoubleTurntableId:int DailyMaxTimes:int DailyFreeTimes:int FeatureId:int "
        "FlickerIntervalTime:float FlickerCount:int ExtraTurnCount:int RotationMinTime:float "
        "RotationMaxTime:float");
    // Each of the two entries takes six numbers: the nested reward 2 to 6 and Weight 7, then 8 to
    // 12 and 13.
    ExpectRowLayout<TbTurntableReward>("Id:int Rewards:list<DocTurntableRewardProbability>");
    ExpectRowLayout<TbPiggyBankConfig>(
        "PiggyBankFeatureId:int PiggyBankMaxCount:int PiggyBankInterval:int Value:int RewardValue:int "
        "Desc:string Path:string SpritePath:string");
}

// Rows store the number, so renumbering a value changes what existing data means. The order of the
// entries is compared too.
TEST(TimedOfferConfig, EnumerationsKeepTheirNamesAndNumbers) {
    ExpectEnumNames<EFlyingObjectType>("FreeMoney=1 SpeedUp=2 AutomaticCollectionNote=3 AutomaticCollection=4");
    ExpectEnumNames<TurntableRewardType>("None=0 Money=1 Diamond=2 Prop=3 Redouble=4");
}

} // namespace
} // namespace config
