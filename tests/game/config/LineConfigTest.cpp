/*
 * Pins the field order and types of the rows for production lines, conductors, seats, people and
 * items, one ExpectRowLayout call per table, each independent of the others. Table files hold
 * values without field names, so the order is part of the format: if two neighbouring int fields
 * changed places, files would still load but with their values exchanged.
 */
#include "game/config/LineConfig.h"

#include "tests/game/config/RowLayoutCheck.h"

#include <gtest/gtest.h>

namespace config {
namespace {

using testing::ExpectRowLayout;

TEST(LineConfig, EveryRowReadsBackFieldForField) {
    // The adjacent literals join into one text, so each piece but the last needs its closing space
    // to keep two fields apart.
    ExpectRowLayout<TbProductionLine>(
        "Id:int PreId:int NextId:int WorldId:int FirstChildId:int UnlockCost:int UnlockCostUnit:int "
        "AvailableId:int PrefabPath:string ProductionBaseTime:float CameraPos:Vector3 CameraSize:float "
        "CameraOffsetMinRange:Vector3 UIUpgradeOffset:float ItemAniLengthMul:float");
    ExpectRowLayout<TbSpecialProductionLine>("Id:int WorldId:int OfferDataId:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbConductor>(
        "Id:int PreId:int NextId:int WorldId:int MaxLevel:int PrefabPath:string SkeletonDataPath:string "
        "Title:string Desc:string PeopleId:int SkinList:list<string> MusicPrefabPath:string "
        "MusicClipList:list<string>");
    // An enumeration or nested record is written by its type name, as in CostType:CurrencyType.
    ExpectRowLayout<TbSit>(
        "Id:int PreId:int NextId:int WorldId:int FirstChildId:int IsNormal:bool CostType:CurrencyType "
        "UnlockCost:int UnlockCostUnit:int SitPrefabPath:string PeopleIdList:list<int>");
    ExpectRowLayout<TbSitConfig>("FeatureId:int AudienceSpeed:float");
    ExpectRowLayout<TbPeople>("Id:int PrefabPath:string SkinList:list<string>");
    ExpectRowLayout<TbPeopleConfig>(
        "ItemStackCount:int FrontSkeletonDataAsset:string BackSkeletonDataAsset:string Leave:string "
        "Walk:string Idle:string Appear:string Listen:string Performance:string PeopleSortingOrder:int");
    ExpectRowLayout<TbItem>("Id:int PrefabPath:string SpritePath:string MaskSpritePath:string ItemName:string "
                            "ItemDesc:string DialogueIdList:list<int>");
}

} // namespace
} // namespace config
