#include "game/offers/store/GrantRoad.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/store/CurrencyTrades.h"
#include "game/offers/store/DailyPackages.h"
#include "game/offers/store/OfferPurchase.h"
#include "game/offers/store/OneTimePackages.h"
#include "game/offers/store/PremiumProductionLine.h"
#include "tests/game/offers/store/StoreHost.h"

namespace offers {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Sequence;

using testing::Item;

TEST(OfferIdentity, IsTheTableNameAndTheRowIdOfEveryGrantableOffer) {
    testing::StoreHost host;
    const std::string ids[] = {
        GemTradePurchaseItemSystem::GetOfferId(
            Item<GemTradePurchaseItem>(GemTradeComponentSystem::GetChildDict(host.Family<GemTradeComponent>()), 3)),
        MusicalCoinTradePurchaseItemSystem::GetOfferId(Item<MusicalCoinTradePurchaseItem>(
            MusicalCoinTradeComponentSystem::GetChildDict(host.Family<MusicalCoinTradeComponent>()), 2)),
        AdTicketPackageItemSystem::GetOfferId(Item<AdTicketPackageItem>(
            AdTicketPackageComponentSystem::GetChildDict(host.Family<AdTicketPackageComponent>()), 1)),
        GiftPackageItemSystem::GetOfferId(
            Item<GiftPackageItem>(GiftPackageComponentSystem::GetChildDict(host.Family<GiftPackageComponent>()), 3)),
        NewbiePackageComponentSystem::GetOfferId(host.Family<NewbiePackageComponent>()),
        SpecialProductionLineItemSystem::GetOfferId(
            *SpecialProductionLineComponentSystem::GetChild(host.Family<SpecialProductionLineComponent>(), 2)),
        RemoveAdItemSystem::GetOfferId(*host.Family<RemoveAdComponent>().GetComponent<RemoveRewardAdComponent>()),
    };
    EXPECT_THAT(ids, ElementsAre("TbGemPurchase:3", "TbMusicalCoinPurchase:2", "TbAdTicketPackage:1", "TbGiftPackage:3",
                                 "TbOtherPackage:1", "TbSpecialProductionLine:2", "TbRemoveAd:3"));
}

TEST(GrantRoad, HasElevenHandlersInTheGameOrderAndTheStoreFillsAllButTheBattlePassOnes) {
    testing::StoreHost host;
    std::vector<std::string> filled;
    std::vector<std::string> empty;
    framework::EntityEventSystem::Instance()->Slots<PackageGrantHandlers>().ForEach(
        [&](PackageGrantHandler slot, const PackageGrant* handler) {
            (handler ? filled : empty).emplace_back(PackageGrantHandlers::Name(slot));
        });
    EXPECT_THAT(filled,
                ElementsAre("PackageGrantedEventAdTicketPackage", "PackageGrantedEventGemTrade",
                            "PackageGrantedEventMusicalCoin", "PackageGrantedEventRemoveAd",
                            "PackageGrantedEventGiftPackage", "PackageGrantedEventNewbiePackage",
                            "PackageGrantedEventSpecialProductionLine", "PackageGrantedEventActiveFirstCharge"));
    EXPECT_THAT(empty,
                ElementsAre("PackageGrantedEventBattlePassPurchase", "PackageGrantedEventBattlePassPointPurchase",
                            "PackageGrantedEventBattlePassCurrencyPack"));
}

/// What one grant did: the events in order, and the wallet and ad tickets after it.
struct Outcome {
    std::vector<std::string> events;
    int32_t gems;
    int32_t coins;
    int32_t adTickets;
};

Outcome GrantOnce(testing::StoreHost& host, const std::string& id) {
    host.Grant(id);
    return {Sequence(), host.wallet->gem, host.wallet->musicalCoin,
            economy::BackpackComponentSystem::GetChildByType(*host.backpack, config::ERewardType::AdTicket)->count};
}

TEST(GrantRoad, EachHandlerGrantsTheOfferOfItsIdentityAndTheFirstChargePackageIsActivatedByAnyGrant) {
    struct Case {
        std::string id;
        std::vector<std::string> events;
        int32_t gems = 0;
        int32_t coins = 0;
        int32_t adTickets = 0;
    };
    const std::vector<std::string> nothing{"FirstChargePackageActiveEvent", "PackageGrantedEvent"};
    const Case cases[] = {
        // Ad tickets: 5 gems for the first reward's Count, then the set itself.
        {"TbAdTicketPackage:1",
         {"GemRefreshEvent", "PocketGainAdTicketEvent", "RewardsEvent", "AdTicketPackagePurchaseEvent",
          "FirstChargePackageActiveEvent", "PackageGrantedEvent"},
         5,
         0,
         5},
        // A gem pack doubled the first time.
        {"TbGemPurchase:2",
         {"GemRefreshEvent", "GemTradePurchaseItemPurchaseSuccessEvent", "FirstChargePackageActiveEvent",
          "PackageGrantedEvent"},
         600},
        {"TbMusicalCoinPurchase:1",
         {"MusicalCoinRefreshEvent", "MusicalCoinTradePurchaseItemPurchaseSuccessEvent",
          "FirstChargePackageActiveEvent", "PackageGrantedEvent"},
         0,
         200},
        {"TbRemoveAd:1",
         {"GemRefreshEvent", "RemoveAllAdsPermanentlyPurchaseEvent", "FirstChargePackageActiveEvent",
          "PackageGrantedEvent"},
         500},
        // A gift package: 50 gems for the first reward, then 50 gems and 2 ad tickets of the set.
        {"TbGiftPackage:1",
         {"GemRefreshEvent", "GemRefreshEvent", "PocketGainAdTicketEvent", "RewardsEvent", "GiftPackagePurchaseEvent",
          "FirstChargePackageActiveEvent", "PackageGrantedEvent"},
         100,
         0,
         2},
        {"TbOtherPackage:1",
         {"GemRefreshEvent", "PocketGainAdTicketEvent", "UnlockGiftRewardEvent", "RewardsEvent",
          "NewbiePackagePurchaseEvent", "FirstChargePackageActiveEvent", "PackageGrantedEvent"},
         300,
         0,
         5},
        {"TbSpecialProductionLine:2",
         {"StoreSpecialProductionLineEvent", "FirstChargePackageActiveEvent", "PackageGrantedEvent"}},
        // Identities are compared exactly; the first-charge package is no offer of the road.
        {"tbgempurchase:2", nothing},
        {"TbGemPurchase:02", nothing},
        {"TbGemPurchase:2 ", nothing},
        {"TbGemPurchase:7", nothing},
        {"TbOtherPackage:2", nothing},
        {"", nothing},
    };
    for (const Case& c : cases) {
        testing::StoreHost host;
        const Outcome outcome = GrantOnce(host, c.id);
        EXPECT_EQ(outcome.events, c.events) << c.id;
        EXPECT_EQ(outcome.gems, c.gems) << c.id;
        EXPECT_EQ(outcome.coins, c.coins) << c.id;
        EXPECT_EQ(outcome.adTickets, c.adTickets) << c.id;
        EXPECT_TRUE(host.Family<FirstChargePackageComponent>().isActive) << c.id;
        EXPECT_THAT(host.Errors(), IsEmpty()) << c.id;
    }
}

TEST(GrantRoad, TheSpecialLineGrantSaysWhichWorldAndAGrantActivatesTheFirstChargePackageOnlyOnce) {
    testing::StoreHost host;
    host.Grant("TbSpecialProductionLine:3");
    ASSERT_EQ(testsupport::Recorded<StoreSpecialProductionLineEvent>().size(), 1u);
    EXPECT_EQ(testsupport::Recorded<StoreSpecialProductionLineEvent>()[0].data, 3);
    Sequence().clear();
    host.Grant("TbSpecialProductionLine:3");
    EXPECT_THAT(Sequence(), ElementsAre("PackageGrantedEvent"));
}

TEST(GrantRoad, AHandlerThatFailsIsLoggedAndTheLaterHandlersStillRun) {
    testing::StoreHost host;
    host.Family<GemTradeComponent>().RemoveComponent<economy::ConfigIdChildDictComponent>();
    host.Grant("TbGiftPackage:2");
    EXPECT_EQ(host.Errors().size(), 1u);
    EXPECT_EQ(testsupport::Recorded<GiftPackagePurchaseEvent>().size(), 1u);
    EXPECT_TRUE(host.Family<FirstChargePackageComponent>().isActive);
}

// -- Offers sold for real money ---------------------------------------------------------------------------

/// A purchase service that answers as a test says: at once or when told, with any outcome and product.
class ScriptedPurchases final : public platform::PurchaseService {
public:
    void Purchase(std::string_view productId, Handler handler) override {
        asked.emplace_back(productId);
        if (dropAnswer) return;
        if (!answer) {
            pending.push_back(std::move(handler));
            return;
        }
        handler(*answer);
    }

    std::vector<std::string> asked;
    std::optional<platform::PurchaseResult> answer;
    std::vector<Handler> pending;
    bool dropAnswer = false;
};

class RealMoney : public ::testing::Test {
protected:
    RealMoney() : previous_(Purchases::Install(std::make_unique<ScriptedPurchases>())) {
        service = static_cast<ScriptedPurchases*>(&Purchases::Get());
    }
    ~RealMoney() override { Purchases::Install(std::move(previous_)); }

    std::optional<bool> Buy(std::string id) {
        async::Task<bool> task = OfferPurchaseSystem::Buy(host.Scene(), std::move(id));
        pendingTask = std::move(task);
        if (!pendingTask->IsCompleted()) return std::nullopt;
        return Result();
    }
    bool Result() { return std::move(*pendingTask).operator co_await().await_resume(); }

    std::unique_ptr<platform::PurchaseService> previous_;
    testing::StoreHost host;
    ScriptedPurchases* service = nullptr;
    std::optional<async::Task<bool>> pendingTask;
};

TEST_F(RealMoney, AnOfferIsGrantedOnlyWhenTheServiceConfirmsThatVeryOffer) {
    struct Case {
        platform::PurchaseResult answer;
        bool granted;
    };
    const Case cases[] = {
        {{"TbGemPurchase:1", platform::PurchaseOutcome::Confirmed}, true},
        {{"TbGemPurchase:1", platform::PurchaseOutcome::Cancelled}, false},
        {{"TbGemPurchase:1", platform::PurchaseOutcome::Failed}, false},
        {{"TbGemPurchase:6", platform::PurchaseOutcome::Confirmed}, false},
    };
    for (const Case& c : cases) {
        host.wallet->gem = 0;
        Sequence().clear();
        service->answer = c.answer;
        EXPECT_EQ(Buy("TbGemPurchase:1"), c.granted) << c.answer.productId;
        EXPECT_EQ(host.wallet->gem, c.granted ? 120 : 0) << c.answer.productId;
        EXPECT_EQ(testsupport::Recorded<PackageGrantedEvent>().size(), c.granted ? 1u : 0u) << c.answer.productId;
        testsupport::Recorded<PackageGrantedEvent>().clear();
        Item<GemTradePurchaseItem>(GemTradeComponentSystem::GetChildDict(host.Family<GemTradeComponent>()), 1)
            .isFirstPurchase = true;
    }
    EXPECT_THAT(service->asked,
                ElementsAre("TbGemPurchase:1", "TbGemPurchase:1", "TbGemPurchase:1", "TbGemPurchase:1"));
}

TEST_F(RealMoney, AnOfferNobodyWouldGrantNowIsNotPutOnSale) {
    service->answer = platform::PurchaseResult{"", platform::PurchaseOutcome::Confirmed};
    host.Family<NewbiePackageComponent>().hasPurchased = true;
    auto& package =
        Item<GiftPackageItem>(GiftPackageComponentSystem::GetChildDict(host.Family<GiftPackageComponent>()), 1);
    ASSERT_TRUE(GiftPackageItemSystem::Purchase(package)); // the day's one grant
    host.Family<RemoveAdComponent>().GetComponent<RemoveInterstitialAdComponent>()->hasPurchased = true;
    for (const char* id :
         {"TbOtherPackage:1", "TbGiftPackage:1", "TbRemoveAd:2", "TbGemPurchase:9", "TbOtherPackage:2"})
        EXPECT_EQ(Buy(id), false) << id;
    EXPECT_THAT(service->asked, IsEmpty());
    EXPECT_EQ(host.Errors().size(), 5u);
}

TEST_F(RealMoney, ALaterConfirmationGrantsThenAndADroppedOneGrantsNothing) {
    EXPECT_EQ(Buy("TbMusicalCoinPurchase:3"), std::nullopt);
    EXPECT_EQ(host.wallet->musicalCoin, 0);
    ASSERT_EQ(service->pending.size(), 1u);
    service->pending[0]({"TbMusicalCoinPurchase:3", platform::PurchaseOutcome::Confirmed});
    ASSERT_TRUE(pendingTask->IsCompleted());
    EXPECT_TRUE(Result());
    EXPECT_EQ(host.wallet->musicalCoin, 2400);

    service->pending.clear();
    service->dropAnswer = true;
    EXPECT_EQ(Buy("TbMusicalCoinPurchase:3"), false);
    EXPECT_EQ(host.wallet->musicalCoin, 2400);
}

TEST(RealMoneyWithoutService, EveryPurchaseFailsAndNothingIsGranted) {
    testing::StoreHost host;
    async::Task<bool> task = OfferPurchaseSystem::Buy(host.Scene(), "TbGemPurchase:1");
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(std::move(task).operator co_await().await_resume());
    EXPECT_EQ(host.wallet->gem, 0);
}

} // namespace
} // namespace offers
