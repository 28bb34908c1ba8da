/*
 * Checks two row types, the second with nested rewards: Id is 1, Name "text 2", and the two
 * rewards take 3-7 and 8-12.
 */
#include "game/config/SharedRecords.h"

#include "tests/game/config/RowLayoutCheck.h"

#include <gtest/gtest.h>

namespace config {
namespace {

using testing::ExpectRowLayout;

TEST(SharedRecordsConfig, EveryRowReadsBackFieldForField) {
    ExpectRowLayout<TbAvailable>("Id:int CostTime:int CostType:CurrencyType Cost:int CostReduce:int");
    ExpectRowLayout<TbRewardRewardPack>("Id:int Name:string Rewards:list<DocReward>");
}

} // namespace
} // namespace config
