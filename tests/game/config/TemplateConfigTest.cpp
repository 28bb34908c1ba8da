/*
 * Reads one packed row of each template table back and compares it with its layout. Between them
 * the layouts cover vectors, longs, lists of records and records inside records, so they also
 * exercise the nested layouts.
 */
#include "game/config/TemplateConfig.h"

#include "tests/game/config/RowLayoutCheck.h"

#include <gtest/gtest.h>

namespace config {
namespace {

using testing::ExpectRowLayout;

TEST(TemplateTablesConfig, EveryRowReadsBackFieldForField) {
    // LocalScale is the eighth scalar and reads back as (8, 8.5, 8.75).
    ExpectRowLayout<TbUnit>("Id:int Name:string IconPath:string PrefabPath:string AIId:int Atk:int MoveSpeed:int "
                            "LocalScale:Vector3 DetectionRange:int");
    ExpectRowLayout<TbUnitAI>("Id:int Configs:list<DocUnitAIConfig>");
    ExpectRowLayout<TbUnitConfig>("PlayerUnitId:int");
    ExpectRowLayout<TbSkill>("Id:int Actions:list<DocSkillAction>");
    ExpectRowLayout<TbStatusEffect>(
        "Id:int Icon:string Type:string Params:list<int> Params2:list<string> Params3:list<Vector3>");
    ExpectRowLayout<TbSpawn>("Id:int SpawnUnitIdList:list<int> SpawnBaseInterval:long SpawnIntervalAccelerate:long "
                             "SpawnMaxInterval:long SpawnCoolDown:long");
    // UnlockCondition starts at 3, so IsSelfUnlock (4) is false and IsFree (5) is true. Cost takes
    // 6 to 8, AdBool 9 and Params 10 and 11.
    ExpectRowLayout<TbSpawnGrid>("Id:int FeatureId:int UnlockCondition:DocUnlockCondition");
    ExpectRowLayout<TbPedestrian>("Id:int PeopleId:int");
    ExpectRowLayout<TbProducerWorkStation>("Id:int PathList:list<string> AnimName:string");
    ExpectRowLayout<TbDialogue>("Id:int Content:string");
    ExpectRowLayout<TbProp>("Id:int Type:string Icon:string Params:list<int>");
}

} // namespace
} // namespace config
