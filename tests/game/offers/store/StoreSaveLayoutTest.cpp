// The records of the store's saved classes, byte by byte: member order and union tags are the save file's.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "game/offers/store/CoinTrades.h"
#include "game/offers/store/CurrencyTrades.h"
#include "game/offers/store/DailyPackages.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "game/offers/store/OneTimePackages.h"
#include "game/offers/store/PremiumProductionLine.h"
#include "game/offers/store/ProfitBoostComponent.h"
#include "tests/game/offers/store/StoreHost.h"
#include "tests/support/RecordLayouts.h"
#include "tests/support/SaveRoundTrip.h"

namespace offers {
namespace {

using testsupport::Join;
using testsupport::kId;
using testsupport::kNoSet;
using testsupport::Layout;
using testsupport::Record;

// Each row pairs a class's own kSaveTag with the number written out here, and its record with the
// bytes spelled out by hand, so a change to either shows as a failing row. A record opens with its
// member count: six members give "06". Rows set a field where its default would say little;
// claimedRewardTimes = 3 must come out as "03 00 00 00", low byte first. For the payment id "p1",
// 2 bytes long, the complemented length ~2 is written FD FF FF FF.
TEST(StoreSaveLayout, EverySavedClassHasItsTagAndItsMembersInOrder) {
    testing::StoreHost host; // enters the store's classes in the tag table
    // The record of a class that adds no saved member of its own: a count of three, no components,
    // no children, then the Id. Rows that expect it break as soon as their class gains a saved
    // member.
    const std::string families = Join({"03", kNoSet, kNoSet, kId});
    // A member that refers to a child written in place is "FF" without one.
    const Layout layouts[] = {
        {"InGameStoreComponent", InGameStoreComponent::kSaveTag, 2011, Record<InGameStoreComponent>(),
         // componentsDB, uiMainAdGemFeatureComponent, childrenDB, Id, uiMainNoAdFeatureComponent, grantedPayments
         Join({"06", kNoSet, "FF", kNoSet, kId, "FF", kNoSet})},
        {"InGameStoreComponent with a granted payment", InGameStoreComponent::kSaveTag, 2011,
         Record<InGameStoreComponent>([](InGameStoreComponent& e) { e.grantedPayments = {{"p1"}}; }),
         // the list's count, then the id: its length complemented, its UTF-16 length, its bytes
         Join({"06", kNoSet, "FF", kNoSet, kId, "FF", "01 00 00 00", "FD FF FF FF 02 00 00 00 70 31"})},
        {"GemTradeAdItem", GemTradeAdItem::kSaveTag, 2012,
         Record<GemTradeAdItem>([](GemTradeAdItem& e) { e.claimedRewardTimes = 3; }),
         // componentsDB, claimedRewardTimes, childrenDB, Id, actionTimer
         Join({"05", kNoSet, "03 00 00 00", kNoSet, kId, "FF"})},
        {"GemTradeComponent", GemTradeComponent::kSaveTag, 2013, Record<GemTradeComponent>(), families},
        {"GemTradePurchaseItem", GemTradePurchaseItem::kSaveTag, 2014, Record<GemTradePurchaseItem>(),
         Join({"04", kNoSet, "01", kNoSet, kId})},
        {"ProfitBoostComponent", ProfitBoostComponent::kSaveTag, 2015, Record<ProfitBoostComponent>(),
         // componentsDB, actionTimer, childrenDB, Id
         Join({"04", kNoSet, "FF", kNoSet, kId})},
        {"ProfitBoostPurchaseItem", ProfitBoostPurchaseItem::kSaveTag, 2016,
         Record<ProfitBoostPurchaseItem>([](ProfitBoostPurchaseItem& e) { e.configId = 2; }),
         Join({"04", kNoSet, "02 00 00 00", kNoSet, kId})},
        {"SpecialProductionLineComponent", SpecialProductionLineComponent::kSaveTag, 2023,
         Record<SpecialProductionLineComponent>(), families},
        {"SpecialProductionLineItem", SpecialProductionLineItem::kSaveTag, 2024,
         Record<SpecialProductionLineItem>([](SpecialProductionLineItem& e) { e.hasPurchased = true; }),
         Join({"04", kNoSet, "01", kNoSet, kId})},
        {"GiftPackageComponent", GiftPackageComponent::kSaveTag, 2025, Record<GiftPackageComponent>(), families},
        {"GiftPackageItem", GiftPackageItem::kSaveTag, 2026, Record<GiftPackageItem>(), families},
        {"AdTicketPackageComponent", AdTicketPackageComponent::kSaveTag, 2027, Record<AdTicketPackageComponent>(),
         families},
        {"AdTicketPackageItem", AdTicketPackageItem::kSaveTag, 2028, Record<AdTicketPackageItem>(), families},
        {"NewbiePackageComponent", NewbiePackageComponent::kSaveTag, 2029,
         Record<NewbiePackageComponent>([](NewbiePackageComponent& e) { e.hasPurchased = true; }),
         Join({"04", kNoSet, "01", kNoSet, kId})},
        {"FirstChargePackageComponent", FirstChargePackageComponent::kSaveTag, 2030,
         Record<FirstChargePackageComponent>([](FirstChargePackageComponent& e) {
             // Two of the three flags are set and getReward keeps its default, so the record must
             // end in "00 01". Were getReward and isTimeOut swapped, it would end in "01 00";
             // setting both would hide that.
             e.isActive = true;
             e.isTimeOut = true;
         }),
         // componentsDB, isActive, childrenDB, Id, getReward, isTimeOut
         Join({"06", kNoSet, "01", kNoSet, kId, "00 01"})},
        {"MusicalCoinTradeComponent", MusicalCoinTradeComponent::kSaveTag, 2031, Record<MusicalCoinTradeComponent>(),
         families},
        {"MusicalCoinTradeAdItem", MusicalCoinTradeAdItem::kSaveTag, 2032,
         Record<MusicalCoinTradeAdItem>([](MusicalCoinTradeAdItem& e) { e.claimedRewardTimes = 4; }),
         Join({"04", kNoSet, "04 00 00 00", kNoSet, kId})},
        {"MusicalCoinTradePurchaseItem", MusicalCoinTradePurchaseItem::kSaveTag, 2033,
         Record<MusicalCoinTradePurchaseItem>([](MusicalCoinTradePurchaseItem& e) { e.isFirstPurchase = false; }),
         Join({"04", kNoSet, "00", kNoSet, kId})},
        {"AlarmClockTradeComponent", AlarmClockTradeComponent::kSaveTag, 2034, Record<AlarmClockTradeComponent>(),
         families},
        {"AlarmClockTradePurchaseItem", AlarmClockTradePurchaseItem::kSaveTag, 2035,
         Record<AlarmClockTradePurchaseItem>([](AlarmClockTradePurchaseItem& e) { e.claimedRewardTimes = 5; }),
         Join({"04", kNoSet, "05 00 00 00", kNoSet, kId})},
        {"PropTradeComponent", PropTradeComponent::kSaveTag, 2036, Record<PropTradeComponent>(), families},
        {"PropTradePurchaseItem", PropTradePurchaseItem::kSaveTag, 2037,
         Record<PropTradePurchaseItem>([](PropTradePurchaseItem& e) { e.claimedRewardTimes = 1; }),
         Join({"04", kNoSet, "01 00 00 00", kNoSet, kId})},
        {"RandomGiftComponent", RandomGiftComponent::kSaveTag, 2038,
         Record<RandomGiftComponent>([](RandomGiftComponent& e) { e.claimedRewardTimes = -1; }),
         Join({"04", kNoSet, "FF FF FF FF", kNoSet, kId})},
    };
    // The checks in the loop are EXPECTs, so one broken class does not hide the others, and the
    // row's name tells which one failed.
    for (const Layout& layout : layouts) {
        // The record text starts at the member count and holds no tag, so the tag needs this check
        // of its own.
        EXPECT_EQ(layout.tag, layout.expectedTag) << layout.name;
        EXPECT_EQ(layout.record, layout.expected) << layout.name;
    }
}

// Feeds the reader a store record of five members, one short of today's six. The missing one is
// the last, grantedPayments, and the reader leaves it unset. That works because the five older
// members keep their places, so a member put in between them would make such a record read
// wrongly.
TEST(StoreSaveLayout, AStoreSavedBeforeGrantedPaymentsWereKeptReadsWithNone) {
    // Needed although the test does not use it by name: the tag in the bytes below is looked up
    // among the classes it enters.
    testing::StoreHost host;
    // The header is FA followed by the tag in two bytes, low byte first: DB 07 is 0x07DB, or 2011.
    // The "05" after it is the member count, and the bytes stop after uiMainNoAdFeatureComponent.
    const std::shared_ptr<framework::Entity> read = testsupport::ReadSavedEntityBytes(
        framework::test::Hex(Join({"FA DB 07", "05", kNoSet, "FF", kNoSet, kId, "FF"})));
    // Stops the test here on a failed read, since the next lines dereference the pointer.
    ASSERT_NE(read, nullptr);
    // Also an ASSERT, because the static_cast below is valid only for this class.
    ASSERT_TRUE(framework::IsA<InGameStoreComponent>(*read));
    // Unset is not the same as an empty list: a list that was present but empty would fail this
    // comparison.
    EXPECT_EQ(static_cast<const InGameStoreComponent&>(*read).grantedPayments, std::nullopt);
}

} // namespace
} // namespace offers
