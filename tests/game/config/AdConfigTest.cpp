/*
 * Pins the field layout of the three advertisement tables. The test hands ExpectRowLayout a table
 * type and its fields as "Name:type" pairs in order, so adding, removing, retyping or moving a
 * field in a row means changing the string here as well.
 */
#include "game/config/AdConfig.h"

#include "tests/game/config/RowLayoutCheck.h"

#include <gtest/gtest.h>

namespace config {
namespace {

using testing::ExpectRowLayout;

// The adjacent literals join into one string, so each piece but the last ends in a space. Without
// it two fields would run together, as in "long AdInterstitial..." becoming
// "longAdInterstitial...".
TEST(AdConfig, EveryRowReadsBackFieldForField) {
    // The Duration fields are not all of one type: AdInterstitialUITipDuration and
    // GemAdSpawnDuration are int, the others long. The two differ in the config encoding: the five
    // bytes F0 FF FF FF FF are -1 as an int but 4294967295 as a long.
    ExpectRowLayout<TbAdConfig>(
        "AdInterstitialFeatureId:int AdInterstitialLoopSpawnDuration:long "
        "AdInterstitialLoopIdleSpeedUpDuration:long AdInterstitialUITipDuration:int SpeedUpMulValue:int "
        "HaveARestDuration:long HaveARestRewardValue:int NoThanksCount:int SpecialAdSpawnDuration:long "
        "SpecialAdMaxCount:int GemAdSpawnDuration:int RemoveAdCanWatchCount:int AdTicketItemId:int");
    // With string fields throughout, two swapped neighbours would still decode without an error,
    // each holding the other's text; the order written here is what tells them apart. The Extend
    // fields do not follow their base fields directly, so a new pair has two places to go.
    ExpectRowLayout<TbAdEventConfig>(
        "DoubleSpeedReward:string DoubleIncomeReward:string GetGemReward:string "
        "ResearchUpgradeReward:string OfflineRevenueReward:string ProducerResetReward:string "
        "GemTradeAdItemReward:string ESGemTradeAdItemReward:string "
        "ProductionLineAvailableAdSkipReward:string ProducerReChooseItemReward:string "
        "ProducerAvailableAdSkipReward:string InformationAdReward:string "
        "FlyingObjectFreeMoneyAdReward:string FlyingObjectSpeedUpAdReward:string "
        "FlyingObjectAutomaticCollectionAdReward:string FlyingObjectCollectionNoteAdReward:string "
        "ProducerUpgradeFiveLevelAdReward:string ReduceTimesAdReward:string "
        "ProducerManuelAvailableAdSkipReward:string SideBarSelectiveDoubleIncomeAdReward:string "
        "SideBarSelectiveReduceTimeAdReward:string RareItemReplace:string "
        "SidebarAdDoubleSpeedReward:string SidebarAdDoubleIncomeReward:string SidebarAdGemReward:string "
        "SitAdUnlock:string SpecialAdSuperAdvertise:string SpecialAdEasyLike:string "
        "SpecialAdHotLive:string SpecialAdSeniorConductor:string ConductorUpgradeReward:string "
        "TurntableAdReward:string LiveNumberOneAdReward:string LiveGiftUnlockAdReward:string "
        "HighGiftGemAdReward:string NewGiftAdReward:string CatAdReward:string GetStarAdReward:string "
        "PiggyBankAdReward:string SpecialAdSuperAdvertiseExtend:string SpecialAdEasyLikeExtend:string "
        "SpecialAdHotLiveExtend:string SpecialAdSeniorConductorExtend:string "
        "SideBarSelectiveDoubleIncomeAdRewardExtend:string "
        "SideBarSelectiveReduceTimeAdRewardExtend:string FlyingObjectFreeMoneyAdRewardExtend:string "
        "FlyingObjectSpeedUpAdRewardExtend:string FlyingObjectAutomaticCollectionAdRewardExtend:string "
        "FlyingObjectCollectionNoteAdRewardExtend:string LiveNumberOneAdRewardExtend:string "
        "RewardInEnvironmentMoneyAdReward:string RewardInEnvironmentGemAdReward:string "
        "MusicalCoinTradeAdItemReward:string ESBattlePassPointAdItem:string "
        "ESBattlePassMusicalCoinAdItem:string");
    // Again strings only, so order matters as above. SpecialExtendAd comes right after SpecialAd,
    // but FlyingObjectExtendAd stands four fields behind FlyingObjectAd.
    ExpectRowLayout<TbDesignEventConfig>(
        "UseProp:string WorldReset:string StageComplete:string ProducerLevelUp:string "
        "ProducerReset:string ProducerUnlock:string ProducerAvailable:string "
        "ProducerManuelAvailable:string ProductionLineUnlock:string ProductionLineAvailable:string "
        "SideBarInformationAd:string FlyingObjectAd:string SideBarAd:string TwoLevelUpgradeAd:string "
        "ResearchAd:string PiggyBankAd:string FlyingObjectExtendAd:string SideBarSelectiveAd:string "
        "SideBarSelectiveExtendAd:string SpecialAd:string SpecialExtendAd:string NumberOneAd:string "
        "NumberOneExtendAd:string TurntableAd:string CatAddAd:string FiveLevelUpgradeAd:string "
        "RewardInEnvironmentAd:string");
}

} // namespace
} // namespace config
