/*
 * Pins the row layouts of the producer tables, then loads a small star table from generated bytes
 * to check how its rows are found. The layout texts follow file order, because values are stored
 * without names. The star test builds its input with a local helper, so each case shows just its
 * rows.
 */
#include "game/config/ProducerConfig.h"

#include "tests/game/config/RowLayoutCheck.h"

#include <gtest/gtest.h>

namespace config {
namespace {

using testing::ExpectRowLayout;

TEST(ProducerConfig, EveryRowReadsBackFieldForField) {
    // A map is written with its key type first, so StarPeopleCount takes an int to an int.
    ExpectRowLayout<TbProducer>(
        "Id:int PreId:int NextId:int WorldId:int ProductionLineId:int Floor:int MaxLevel:int "
        "MaxReset:int ItemIdList:list<int> RareItemIdList:list<int> ResetStarList:list<int> "
        "SkinList:list<string> AvailableId:int PrefabPath:string SkeletonDataPath:string Title:string "
        "Desc:string StarPeopleCount:map<int,int> PeopleIdList:list<int> ProductionAnimName:string "
        "ProductionActionCount:int MusicPrefabPath:string MusicClipList:list<string>");
    ExpectRowLayout<TbProducerConfig>(
        "ProducerStarInterval:int ProducerRareItemFeatureId:int ProducerItemStackMaxLayerCountBase:int "
        "ProducerItemStackALayerMaxCountBase:int ProducerChooseItemPriceIncreaseList:list<float> "
        "RareItemRandom:float ReplaceItemAddValue:float WaitReplaceTime:float SpeedUpMulValue:float "
        "ProductionSpeedUpDuration:float ProgressMulValue:float QueueCount:int CoolDownDuration:long "
        "ItemSortLayer:int ResetGemCount:int StarGemReward:int ItemSpeed:float RareItemSpeedMul:float "
        "FiveUpgradeAdTimerDuration:long CatAdTimerDuration:long RareItemPriceMul:int "
        "CanAdUpgradeLevel:int PopUpCatAdPerLevel:int CatAdFeatureId:int ProduceExtraItemId:list<int> "
        "ProduceExtraItemLevel:list<int> ExtraRareItemSpawnDuration:int");
    ExpectRowLayout<TbProducerSpeed>("Id:int Speed:float");
    // This row has no Id; Star is its key.
    ExpectRowLayout<TbProducerStar>("Star:int StarInterval:int");
    ExpectRowLayout<TbProducerReset>(
        "Id:int ResetCost:int ResetIconPathMap:map<int,string> NextResetIconPathMap:map<int,string> "
        "ResetIconPath:string NextResetIconPath:string");
}

TEST(ProducerConfig, StarCurveIsKeyedByStarCount) {
    // Rows {Star, StarInterval}: found by Star whatever their place; a star count twice fails the load.
    auto file = [](std::initializer_list<std::pair<std::int32_t, std::int32_t>> rows) {
        ConfigByteWriter writer;
        // The row count goes first and the fields follow in declaration order, just as the table
        // reads them.
        writer.WriteSize(rows.size());
        for (const auto& [star, interval] : rows) {
            writer.WriteInt(star);
            writer.WriteInt(interval);
        }
        return writer.TakeBytes();
    };
    // Star 1 is placed before star 0 on purpose. A lookup by position would give 6 for Get(0),
    // while a lookup by key gives 5.
    const auto curve = file({{1, 6}, {0, 5}});
    ConfigByteReader reader(curve);
    const TbProducerStar stars(reader);
    EXPECT_EQ(stars.Get(0).StarInterval, 5);
    EXPECT_EQ(stars.Get(1).StarInterval, 6);

    const auto twice = file({{0, 5}, {0, 6}});
    ConfigByteReader twiceReader(twice);
    // The braces matter: with parentheses the statement would declare a new variable called
    // twiceReader instead of building a table from the reader. The two rows share star 0 and
    // differ only in their interval, which is enough to fail.
    EXPECT_THROW(TbProducerStar{twiceReader}, ConfigDuplicateKeyError);
}

} // namespace
} // namespace config
