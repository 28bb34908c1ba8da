/*
 * Follows an offer from its identity to its grant, and from a real-money purchase to the same
 * grant. The first tests hand identities straight to the host and check which handler answers,
 * what it pays and which events follow in which order. The RealMoney tests go through
 * OfferPurchaseSystem with a scripted store service: a purchase is started, the test answers for
 * the store, and only then is the result read. A payment that cannot be granted stays in the
 * service's unfinished list, and DeliverUnfinished offers that list again to a newly started game.
 */
#include "game/offers/store/GrantRoad.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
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
#include "tests/support/ScriptedPurchaseService.h"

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
    // The table name and the row id are joined by a colon without padding. The ad-removal row is
    // fixed by the component type: RemoveRewardAdComponent answers to row 3.
    EXPECT_THAT(ids, ElementsAre("TbGemPurchase:3", "TbMusicalCoinPurchase:2", "TbAdTicketPackage:1", "TbGiftPackage:3",
                                 "TbOtherPackage:1", "TbSpecialProductionLine:2", "TbRemoveAd:3"));
}

TEST(GrantRoad, HasElevenHandlersInTheGameOrderAndTheStoreFillsAllButTheBattlePassOnes) {
    testing::StoreHost host;
    std::vector<std::string> filled;
    std::vector<std::string> empty;
    // ForEach also visits slots without a handler and passes null for them, which is how the
    // battle pass slots end up in the second list. Both lists keep the slot order, and that is the
    // order in which a grant runs.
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

// The amounts returned are balances, not differences, so they equal what the grant paid only on a
// host that has granted nothing before.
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
    // An identity that no handler recognises still runs the whole road: the first-charge package
    // becomes active and the closing event is sent, but nothing is paid. Callers therefore cannot
    // take PackageGrantedEvent as proof that an offer was granted.
    const std::vector<std::string> nothing{"FirstChargePackageActiveEvent", "PackageGrantedEvent"};
    // The rows are the shipped ones, unlike those of the daily package tests. Amounts left out of
    // a case are zero, so the gem pack lists only its 600 gems and the special line lists no
    // amount at all.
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
        // A new host for each case, because the first-charge package is activated only once and
        // its event would be absent from the second case onwards.
        testing::StoreHost host;
        const Outcome outcome = GrantOnce(host, c.id);
        EXPECT_EQ(outcome.events, c.events) << c.id;
        EXPECT_EQ(outcome.gems, c.gems) << c.id;
        EXPECT_EQ(outcome.coins, c.coins) << c.id;
        EXPECT_EQ(outcome.adTickets, c.adTickets) << c.id;
        EXPECT_TRUE(host.Family<FirstChargePackageComponent>().isActive) << c.id;
        // An unknown identity is not an error either: each handler passes over what is not its own
        // without logging.
        EXPECT_THAT(host.Errors(), IsEmpty()) << c.id;
    }
}

TEST(GrantRoad, TheSpecialLineGrantSaysWhichWorldAndAGrantActivatesTheFirstChargePackageOnlyOnce) {
    testing::StoreHost host;
    host.Grant("TbSpecialProductionLine:3");
    ASSERT_EQ(testsupport::Recorded<StoreSpecialProductionLineEvent>().size(), 1u);
    EXPECT_EQ(testsupport::Recorded<StoreSpecialProductionLineEvent>()[0].data, 3);
    // Drops the events of the first grant. The second one finds the line already granted and the
    // first-charge package already active, so only the closing event is left.
    Sequence().clear();
    host.Grant("TbSpecialProductionLine:3");
    EXPECT_THAT(Sequence(), ElementsAre("PackageGrantedEvent"));
}

TEST(GrantRoad, AHandlerThatFailsIsLoggedAndTheLaterHandlersStillRun) {
    testing::StoreHost host;
    // Without its child dictionary the gem trade family cannot look up its packs. Its handler
    // comes before the gift package one in the slot order, so the gift purchase below shows that
    // the road went on after the failure.
    host.Family<GemTradeComponent>().RemoveComponent<economy::ConfigIdChildDictComponent>();
    host.Grant("TbGiftPackage:2");
    EXPECT_EQ(host.Errors().size(), 1u);
    EXPECT_EQ(testsupport::Recorded<GiftPackagePurchaseEvent>().size(), 1u);
    EXPECT_TRUE(host.Family<FirstChargePackageComponent>().isActive);
}

// -- Offers sold for real money ---------------------------------------------------------------------------

using platform::PurchaseOutcome;

// Fixture for purchases that wait for a store. Each test starts purchases with Buy, answers them
// through store.service and reads the outcome with ResultOf. The service outlives the single game,
// so a test can end the host and start another one against the same payments.
class RealMoney : public ::testing::Test {
protected:
    /// Starts a purchase; its result once it completed, nothing while it waits.
    std::optional<bool> Buy(std::string id) {
        // A purchase's number is its place in this list, and a purchase refused at once takes a
        // number too. After one waiting and one refused purchase, the next one is number 2.
        tasks.push_back(OfferPurchaseSystem::Buy(host->Scene(), std::move(id)));
        return ResultOf(tasks.size() - 1);
    }
    std::optional<bool> ResultOf(size_t purchase) {
        if (!tasks[purchase].IsCompleted()) return std::nullopt;
        // Takes the result the way co_await on an expiring task would. The tests ask only once for
        // the result of a completed purchase, and Buy has already taken it when it returns a
        // value.
        return std::move(tasks[purchase]).operator co_await().await_resume();
    }
    /// A new game on the same store, with nothing waiting.
    void NewGame() {
        tasks.clear();
        // The old host is destroyed before the new one is built. A plain assignment would
        // construct the new host first, and two games would be alive for a moment.
        host.reset();
        host = std::make_unique<testing::StoreHost>();
    }
    /// A new start of the game on the same store: a new host, whose entry delivers what the store kept.
    void Restart() {
        NewGame();
        OfferPurchaseSystem::DeliverUnfinished(host->Scene());
    }
    [[nodiscard]] int32_t Gems() const { return host->wallet->gem; }
    [[nodiscard]] std::vector<std::string> Unfinished() const {
        std::vector<std::string> ids;
        for (const platform::PurchaseResult& purchase : store.service.unfinished)
            ids.push_back(purchase.productId);
        return ids;
    }

    // Members are destroyed in reverse order: the tasks first, then the host, then this service,
    // so the service is still there while a game shuts down. It is also constructed before the
    // host that uses it.
    testsupport::ScopedPurchaseService store;
    std::unique_ptr<testing::StoreHost> host = std::make_unique<testing::StoreHost>();
    std::vector<async::Task<bool>> tasks;
};

TEST_F(RealMoney, AnOfferIsGrantedOnlyWhenTheServiceConfirmsThatVeryOfferAndOnlyAGrantIsFinished) {
    struct Case {
        PurchaseOutcome outcome;
        std::string answeredFor; // empty: the offer asked for
        bool granted;
        std::vector<std::string> unfinished;
    };
    // In the last case the store confirms pack 6 although pack 1 was asked for. Neither is
    // granted: the waiting purchase returns false, and the payment for pack 6 stays unfinished
    // under its own product id.
    const Case cases[] = {
        {PurchaseOutcome::Confirmed, "", true, {}},
        {PurchaseOutcome::Cancelled, "", false, {}},
        {PurchaseOutcome::Failed, "", false, {}},
        {PurchaseOutcome::Confirmed, "TbGemPurchase:6", false, {"TbGemPurchase:6"}},
    };
    for (const Case& c : cases) {
        NewGame();
        // NewGame replaces the host but not the service, so its lists would otherwise carry over
        // from the case before.
        store.service.unfinished.clear();
        store.service.finished.clear();
        ASSERT_EQ(Buy("TbGemPurchase:1"), std::nullopt);
        const platform::PurchaseResult answer = store.service.Answer(c.outcome, c.answeredFor);
        EXPECT_EQ(ResultOf(0), c.granted) << answer.productId;
        EXPECT_EQ(Gems(), c.granted ? 120 : 0) << answer.productId;
        EXPECT_EQ(testsupport::Recorded<GemTradePurchaseItemPurchaseSuccessEvent>().size(), c.granted ? 1u : 0u);
        // Finishing goes by transaction id, not by product id, and takes place only for the
        // granted purchase.
        EXPECT_EQ(store.service.finished, c.granted ? std::vector{answer.transactionId} : std::vector<std::string>{});
        EXPECT_EQ(Unfinished(), c.unfinished) << answer.productId;
        // One error for each payment left unfinished. A cancelled or failed purchase is an
        // ordinary outcome and logs nothing.
        EXPECT_EQ(host->Errors().size(), c.unfinished.size()) << answer.productId;
    }
}

TEST_F(RealMoney, AnOfferNobodyWouldGrantNowIsNotPutOnSale) {
    // Each offer below is made ungrantable in its own way. This package is sold out, the gift
    // package reaches its daily limit, and the interstitial ad removal, row 2 of its table, is
    // already owned.
    host->Family<NewbiePackageComponent>().hasPurchased = true;
    auto& package =
        Item<GiftPackageItem>(GiftPackageComponentSystem::GetChildDict(host->Family<GiftPackageComponent>()), 1);
    ASSERT_TRUE(GiftPackageItemSystem::Purchase(package)); // the day's one grant
    host->Family<RemoveAdComponent>().GetComponent<RemoveInterstitialAdComponent>()->hasPurchased = true;
    // No world has its conductor: no special line is for sale.
    for (const char* id : {"TbOtherPackage:1", "TbGiftPackage:1", "TbRemoveAd:2", "TbGemPurchase:9", "TbOtherPackage:2",
                           "TbSpecialProductionLine:1"})
        EXPECT_EQ(Buy(id), false) << id;
    // The refusal comes before the service is asked, so no payment can begin for an offer that
    // would then grant nothing.
    EXPECT_THAT(store.service.asked, IsEmpty());
    // One error for each of the six identities. They include pack 9 and the first-charge package,
    // TbOtherPackage:2, which the road does not grant at all.
    EXPECT_EQ(host->Errors().size(), 6u);
}

TEST_F(RealMoney, ASecondTapWhileThePurchaseWaitsIsRefusedWithoutAskingTheStore) {
    EXPECT_EQ(Buy("TbGemPurchase:1"), std::nullopt);
    EXPECT_EQ(Buy("TbGemPurchase:1"), false);
    EXPECT_EQ(Buy("TbGemPurchase:2"), std::nullopt); // another offer may wait beside it
    EXPECT_THAT(store.service.asked, ElementsAre("TbGemPurchase:1", "TbGemPurchase:2"));

    // The answer goes to purchase 0, the first one asked for, while pack 2 goes on waiting.
    store.service.Answer(PurchaseOutcome::Confirmed);
    EXPECT_EQ(ResultOf(0), true);
    EXPECT_EQ(Buy("TbGemPurchase:1"), std::nullopt); // no longer waiting: the store is asked again
    EXPECT_THAT(store.service.asked, ElementsAre("TbGemPurchase:1", "TbGemPurchase:2", "TbGemPurchase:1"));
    store.service.DropWaiting(); // both waits end as cancelled, granting nothing
    // Number 1 was the refused tap, so the two dropped waits are number 2 for pack 2 and number 3
    // for the second purchase of pack 1.
    EXPECT_EQ(ResultOf(2), false);
    EXPECT_EQ(ResultOf(3), false);
    // Exactly the gems of the one confirmed purchase.
    EXPECT_EQ(Gems(), 120);
}

TEST_F(RealMoney, AtConfirmationTheOfferIsCheckedAgainAndWhatItNoLongerGrantsIsLeftToTheStore) {
    struct Case {
        const char* name;
        std::string id;
        // Runs between the request and the store's answer. Granting the same offer here uses up
        // what the waiting purchase was going to receive.
        std::function<void(testing::StoreHost&)> meanwhile;
        bool granted;
    };
    const Case cases[] = {
        {"the daily limit reached while the confirmation waits", "TbGiftPackage:1",
         [](testing::StoreHost& h) { h.Grant("TbGiftPackage:1"); }, false},
        {"sold out at confirmation", "TbOtherPackage:1", [](testing::StoreHost& h) { h.Grant("TbOtherPackage:1"); },
         false},
        {"owned at confirmation", "TbRemoveAd:1", [](testing::StoreHost& h) { h.Grant("TbRemoveAd:1"); }, false},
        {"still for sale", "TbGiftPackage:1", [](testing::StoreHost&) {}, true},
    };
    for (const Case& c : cases) {
        NewGame();
        store.service.unfinished.clear();
        ASSERT_EQ(Buy(c.id), std::nullopt) << c.name;
        c.meanwhile(*host);
        // Measured after the step in between, because that grant pays gems of its own. Only what
        // the confirmation adds counts from here.
        const int32_t gems = Gems();
        Sequence().clear();
        store.service.Answer(PurchaseOutcome::Confirmed);
        EXPECT_EQ(ResultOf(0), c.granted) << c.name;
        EXPECT_EQ(Gems() > gems, c.granted) << c.name;
        // A refused confirmation never enters the grant road: not even PackageGrantedEvent is
        // sent, although an unknown identity handed straight to the road does send it.
        EXPECT_EQ(Sequence().empty(), !c.granted) << c.name;
        EXPECT_EQ(Unfinished(), c.granted ? std::vector<std::string>{} : std::vector{c.id}) << c.name;
        const std::vector<std::string> errors = {"the purchase of " + c.id +
                                                 " was confirmed but grants nothing now; it is left to the store"};
        EXPECT_EQ(host->Errors(), c.granted ? std::vector<std::string>{} : errors) << c.name;
    }
}

TEST_F(RealMoney, AConfirmationAfterTheGameStoppedWaitingIsGrantedOnceAtTheNextStart) {
    ASSERT_EQ(Buy("TbGemPurchase:1"), std::nullopt);
    host.reset(); // the game quits, or crashes, with the payment sheet open
    store.service.Answer(PurchaseOutcome::Confirmed);
    // The wait ends with false even though the money was taken. The payment is not lost, since the
    // service still lists it as unfinished for the next start.
    EXPECT_EQ(ResultOf(0), false);
    ASSERT_EQ(store.service.unfinished.size(), 1u);

    Restart();
    // The grant needs no waiting purchase: the product id stored with the payment is enough to
    // find the offer again.
    EXPECT_EQ(Gems(), 120);
    EXPECT_THAT(Unfinished(), IsEmpty());
    EXPECT_EQ(store.service.finished.size(), 1u);
    EXPECT_THAT(host->Errors(), IsEmpty());

    host->wallet->gem = 0;
    Restart(); // nothing left to deliver
    EXPECT_EQ(Gems(), 0);
}

TEST_F(RealMoney, APaymentDeliveredTwiceIsGrantedOnce) {
    ASSERT_EQ(Buy("TbGemPurchase:2"), std::nullopt);
    const platform::PurchaseResult payment = store.service.Answer(PurchaseOutcome::Confirmed);
    EXPECT_EQ(ResultOf(0), true);
    // Repeats the confirmation when no purchase is waiting for it any more. The gems stay at 600.
    store.service.AnswerAgain();
    EXPECT_EQ(Gems(), 600);

    // A store that lists the payment again, twice, and forgets that it was finished.
    store.service.unfinished = {payment, payment};
    // The same game receives the list, so it has already granted this payment. Repeating the
    // finish does no harm, but repeating the grant would pay twice: the checks below allow several
    // finishes of one transaction id and only one purchase event.
    OfferPurchaseSystem::DeliverUnfinished(host->Scene());
    EXPECT_EQ(Gems(), 600);
    // Told again each time that it was finished.
    EXPECT_THAT(store.service.finished,
                ElementsAre(payment.transactionId, payment.transactionId, payment.transactionId));
    EXPECT_EQ(testsupport::Recorded<GemTradePurchaseItemPurchaseSuccessEvent>().size(), 1u);
}

TEST_F(RealMoney, AnUnfinishedPurchaseThatGrantsNothingAtTheStartIsLeftToTheStore) {
    host->Family<NewbiePackageComponent>().hasPurchased = true;
    // The payment that cannot be granted is placed first on purpose, so that the gems of the
    // second one show that a refusal does not stop the rest of the list.
    store.service.unfinished = {{"TbOtherPackage:1", PurchaseOutcome::Confirmed, "payment-9"},
                                {"TbGemPurchase:1", PurchaseOutcome::Confirmed, "payment-10"}};
    OfferPurchaseSystem::DeliverUnfinished(host->Scene());
    EXPECT_EQ(Gems(), 120);
    EXPECT_THAT(Unfinished(), ElementsAre("TbOtherPackage:1"));
    EXPECT_THAT(host->Errors(), ElementsAre("the purchase of TbOtherPackage:1 was confirmed but grants nothing "
                                            "now; it is left to the store"));
}

TEST(RealMoneyWithoutService, EveryPurchaseFailsAndNothingIsGranted) {
    testing::StoreHost host;
    async::Task<bool> task = OfferPurchaseSystem::Buy(host.Scene(), "TbGemPurchase:1");
    // With no service installed there is nothing to wait for, so the task is complete as soon as
    // Buy returns and can be read without an answer.
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_FALSE(std::move(task).operator co_await().await_resume());
    EXPECT_EQ(host.wallet->gem, 0);
}

} // namespace
} // namespace offers
