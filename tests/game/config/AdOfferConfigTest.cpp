/*
 * Pins the field layout of the advertisement offer tables and the names and numbers of the
 * enumerations their rows use. Layouts are "Name:type" pairs in field order, enumerations
 * "Name=number" pairs; a change to either in the config types has to be made here too.
 */
#include "game/config/AdOfferConfig.h"

#include "tests/game/config/RowLayoutCheck.h"

#include <gtest/gtest.h>

namespace config {
namespace {

using testing::ExpectEnumNames;
using testing::ExpectRowLayout;

// A field's type may be a nested record (DocRewardSet) or an enumeration, written by its C++ type
// name.
TEST(AdOfferConfig, EveryRowReadsBackFieldForField) {
    ExpectRowLayout<TbGemAd>("Id:int MaxTimes:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbMusicalCoinAd>("Id:int MaxTimes:int RewardSet:DocRewardSet");
    // The first ten fields match those of TbSideBarSelectiveFeature below except for the
    // enumeration behind Type; from the eleventh on the two rows differ.
    ExpectRowLayout<TbSpecialAd>(
        "Id:int PreId:int NextId:int Type:ESpecialAdType FeatureId:int CoolDownDuration:int "
        "RewardDuration:int ExtendDuration:int RewardValue:float GemCost:int Title:string Desc:string "
        "UIExtendDesc:string SpritePath:string");
    ExpectRowLayout<TbSideBarAd>("Id:int Type:ESideBarAdType FeatureId:int CoolDownDuration:int RewardDuration:int "
                                 "RewardValue:float GemCost:int UIInfoSwitcherIndex:int");
    ExpectRowLayout<TbSideBarSelectiveFeature>(
        "Id:int PreId:int NextId:int Type:ESideBarSelectiveFeatureType FeatureId:int "
        "CoolDownDuration:int RewardDuration:int ExtendDuration:int RewardValue:float GemCost:int "
        "UIInfoSwitcherIndex:int UITitle:string UIDesc:string UIExtendDesc:string SpritePath:string "
        "PrefabPath:string");
    // RewardValue is an int here but a float in the three tables above, so the field can't be
    // treated alike across them.
    ExpectRowLayout<TbSideBarInformation>(
        "Id:int WorldId:int Type:ESideBarInformationType AdType:AdType Value:int RewardValue:int "
        "Title:string Desc:string EsPrefabPath:string SpritePath:string");
    ExpectRowLayout<TbSideBarInformationConfig>(
        "SideBarInformationFeatureId:int SideBarInformationMaxCount:int SideBarInformationInterval:int "
        "CommonSideBarInformationInterval:int");
}

// The numbers are written out because they differ between similar types: 2 is DoubleSpeed in
// ESideBarAdType but ReduceTimes in ESideBarSelectiveFeatureType.
TEST(AdOfferConfig, EnumerationsKeepTheirNamesAndNumbers) {
    ExpectEnumNames<ESpecialAdType>("SuperAdvertise=1 EasyLike=2 HotLive=3 SeniorConductor=4");
    ExpectEnumNames<ESideBarAdType>("DoubleIncome=1 DoubleSpeed=2");
    ExpectEnumNames<ESideBarSelectiveFeatureType>("DoubleIncome=1 ReduceTimes=2");
    // Counts from 0, as AdType does, while the three enumerations above start at 1.
    ExpectEnumNames<ESideBarInformationType>(
        "ApplauseAndCheers=0 AdvancedProgram=1 SpecialGuest=2 MasterConductor=3 Common=4");
    ExpectEnumNames<AdType>("None=0 Reward=1 Interstitial=2");
}

} // namespace
} // namespace config
