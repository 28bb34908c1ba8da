/*
 * Packs one row per store table from a handwritten layout and expects the table to read the same
 * values back. ExpectRowLayout does the packing, reading and comparing, so a change to a row's
 * fields or their order needs the same change in its string here.
 */
#include "game/config/StoreConfig.h"

#include "tests/game/config/RowLayoutCheck.h"

#include <gtest/gtest.h>

namespace config {
namespace {

using testing::ExpectRowLayout;

TEST(StoreConfig, EveryRowReadsBackFieldForField) {
    // Adjacent literals join into one string, so each piece but the last ends in a blank.
    // SpecialProductionLineMul is the tenth scalar and reads back as 10.25.
    ExpectRowLayout<TbStoreConfig>("StoreFeatureId:int UIMainNoAdFeatureId:int UIMainAdGemFeatureId:int "
                                   "RemoveAllAdsPermanentlyId:int RemoveInterstitialAdId:int RemoveRewardAdId:int "
                                   "RemoveAllAdsForDaysId:int NewbiePackId:int FirstPurchasePackageId:int "
                                   "SpecialProductionLineMul:float GiftPackageMaxTime:int AdTicketMaxTime:int "
                                   "FirstChargePackageDuration:int RandomGiftId:int");
    ExpectRowLayout<TbGemPurchase>("Id:int OfferDataId:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbMusicalCoinPurchase>("Id:int OfferDataId:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbMusicalCoinShop>("Id:int Price:int MaxTimes:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbAlarmClockPurchase>("Id:int Price:int MaxTimes:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbGiftPackage>("Id:int OfferDataId:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbAdTicketPackage>("Id:int OfferDataId:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbOtherPackage>("Id:int OfferDataId:int RewardSet:DocRewardSet");
    ExpectRowLayout<TbRemoveAd>("Id:int OfferDataId:int RewardSet:DocRewardSet");
}

} // namespace
} // namespace config
