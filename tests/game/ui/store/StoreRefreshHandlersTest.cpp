/*
 * Publishes store events into a booted game and reads from a shared journal which widgets were
 * refreshed, and in what order. Rows pairs an event with a function that publishes it and the
 * exact journal lines expected. The table is replayed before the store is first shown and again
 * while it is hidden; a further test reaches the handlers through real model operations. The
 * journal keeps growing until cleared, so a test clears it before the action it measures. The last
 * test boots nothing and compares handler positions in an event system of its own.
 */
#include "game/ui/store/StoreRefreshHandlers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/entry/CodeLoader.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/ads/RemoveAdComponent.h"
#include "game/offers/store/InGameStoreComponent.h"
#include "tests/game/ui/store/StoreBoot.h"
#include "tests/support/LogCapture.h"

namespace ui {
namespace {

using ::testing::ElementsAreArray;
using testing::StoreBoot;
using testing::StoreJournal;

constexpr int32_t kAdTicket = 201;   // the backpack's ad-ticket pocket
constexpr int32_t kAlarmClock = 202; // another pocket

// The event is default-constructed, so the expected refreshes can't rest on event data chosen
// here. Taking no arguments lets &Publish<E> be stored directly in Row::publish.
template <class E> void Publish() {
    framework::EntityEventSystem::Instance()->Publish(StoreBoot::Scene(), E{});
}

// Copies the matching lines in journal order, leaving out the register and show lines, so a later
// clear of the journal does not change a result already taken.
std::vector<std::string> Refreshes() {
    std::vector<std::string> lines;
    for (const std::string& line : StoreJournal())
        if (line.starts_with("refresh ")) lines.push_back(line);
    return lines;
}

// Joins the parts in order and keeps duplicates: Lines({Fixed("ES_NewbiePack"), kWholeStore})
// gives seven lines, the newbie pack first and again as the fifth.
std::vector<std::string> Lines(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A widget with one fixed place is journaled with the same word as family and node:
// Fixed("ES_NewbiePack") gives "refresh ES_NewbiePack ES_NewbiePack".
std::vector<std::string> Fixed(std::string_view name) {
    return {"refresh " + std::string(name) + " " + std::string(name)};
}

// Gives one line per node in the order passed, which must be the order in which the handler
// refreshes the slots, since the lists are compared by position.
std::vector<std::string> List(std::string_view family, std::vector<std::string> nodes) {
    std::vector<std::string> lines;
    for (const std::string& node : nodes)
        lines.push_back("refresh " + std::string(family) + " " + node);
    return lines;
}

// What the window's own refresh refreshes, in its order.
const std::vector<std::string> kWholeStore =
    Lines({Fixed("ES_RemoveInterstitialAd"), Fixed("ES_RemoveRewardAd"), Fixed("ES_PermanentlyAdRemove"),
           Fixed("ES_NewbiePack"), Fixed("ES_RandomGiftPurchaseItem"), Fixed("ES_FirstPurchasePack")});
// The pair that both pocket events refresh, gem item before coin item.
const std::vector<std::string> kAdItems = Lines({Fixed("ES_GemTradeAdItem"), Fixed("ES_MusicalCoinTradeAdItem")});

// One case of the table. The event text serves only to label a failure, and an empty refreshed
// list means that the event must refresh no recorder at all.
struct Row {
    std::string event;
    std::function<void()> publish;
    std::vector<std::string> refreshed;
};

// Builds the table anew at each call. Where a purchase event has a widget of its own, that widget
// is refreshed first and then the whole store, so it appears twice in the expected lines. A new
// row also needs the count in AHiddenStoreIsRefreshedAsItsEventSays raised.
std::vector<Row> Rows() {
    using namespace offers;
    return {
        {"AdTicketPackageDailyTimesResetEvent", &Publish<AdTicketPackageDailyTimesResetEvent>,
         List("ESAdTicketPurchaseItem",
              {"ES_AdTicketPurchaseItem1", "ES_AdTicketPurchaseItem2", "ES_AdTicketPurchaseItem3"})},
        {"AlarmClockTradePurchaseItemDailyTimesRefreshEvent",
         &Publish<AlarmClockTradePurchaseItemDailyTimesRefreshEvent>,
         List("ESAlarmClockTradePurchaseItem", {"ES_AlarmClockTradePurchaseItem", "ES_AlarmClockTradePurchaseItem_1",
                                                "ES_AlarmClockTradePurchaseItem_2"})},
        {"ConductorUnlockEvent", &Publish<production::ConductorUnlockEvent>, kWholeStore},
        {"FirstChargePackageActiveEvent", &Publish<FirstChargePackageActiveEvent>, kWholeStore},
        {"GemTradeAdItemDailyTimesRefreshEvent", &Publish<GemTradeAdItemDailyTimesRefreshEvent>,
         Fixed("ES_GemTradeAdItem")},
        {"GetFreePackageRewardEvent", &Publish<GetFreePackageRewardEvent>, kWholeStore},
        {"GiftPackageDailyTimesResetEvent", &Publish<GiftPackageDailyTimesResetEvent>,
         List("ESGiftPackageItem", {"ES_GiftPackageItem1", "ES_GiftPackageItem2", "ES_GiftPackageItem3"})},
        {"GiftPackagePurchaseEvent", &Publish<GiftPackagePurchaseEvent>, kWholeStore},
        {"MusicalCoinTradeAdItemDailyTimesRefreshEvent", &Publish<MusicalCoinTradeAdItemDailyTimesRefreshEvent>,
         Fixed("ES_MusicalCoinTradeAdItem")},
        {"MusicalCoinTradePurchaseItemPurchaseSuccessEvent", &Publish<MusicalCoinTradePurchaseItemPurchaseSuccessEvent>,
         kWholeStore},
        {"NewbiePackagePurchaseEvent", &Publish<NewbiePackagePurchaseEvent>,
         Lines({Fixed("ES_NewbiePack"), kWholeStore})},
        {"PocketGainAdTicketEvent", &Publish<economy::PocketGainAdTicketEvent>, kAdItems},
        {"PocketUseEvent", &Publish<economy::PocketUseEvent>, kAdItems},
        {"PropTradePurchaseItemDailyTimesRefreshEvent", &Publish<PropTradePurchaseItemDailyTimesRefreshEvent>,
         List("ESPropTradePurchaseItem",
              {"ES_PropTradePurchaseItem", "ES_PropTradePurchaseItem_1", "ES_PropTradePurchaseItem_2"})},
        {"RandomGiftComponentDailyTimesRefreshEvent", &Publish<RandomGiftComponentDailyTimesRefreshEvent>, kWholeStore},
        {"RemoveAdEvent", &Publish<RemoveAdEvent>, kWholeStore},
        {"RemoveAllAdsPermanentlyPurchaseEvent", &Publish<RemoveAllAdsPermanentlyPurchaseEvent>,
         Lines({Fixed("ES_PermanentlyAdRemove"), kWholeStore})},
        {"RemoveInterstitialAdPurchaseEvent", &Publish<RemoveInterstitialAdPurchaseEvent>,
         Lines({Fixed("ES_RemoveInterstitialAd"), kWholeStore})},
        {"RemoveRewardAdPurchaseEvent", &Publish<RemoveRewardAdPurchaseEvent>,
         Lines({Fixed("ES_RemoveRewardAd"), kWholeStore})},
        // The gem item's countdown text is its own operation, which a recorder does not have.
        {"StoreGemAdActionRepeatedEvent", &Publish<StoreGemAdActionRepeatedEvent>, {}},
        {"StoreGemAdActionStartEvent", &Publish<StoreGemAdActionStartEvent>, Fixed("ES_GemTradeAdItem")},
        {"StoreGemAdActionStopEvent", &Publish<StoreGemAdActionStopEvent>, Fixed("ES_GemTradeAdItem")},
        {"StoreSpecialProductionLineEvent", &Publish<StoreSpecialProductionLineEvent>, kWholeStore},
    };
}

// Every offer's widget a recorder, so that the journal says what each event refreshed.
struct StoreRefreshHandlers : ::testing::Test {
    // The test framework constructs the fixture again for each test, so each starts with a store
    // that has not been shown.
    StoreBoot host{{StoreList::GemTrade, StoreList::MusicalCoinTrade, StoreList::ProductionLine, StoreList::GiftPackage,
                    StoreList::AdTicket, StoreList::AlarmClockTrade, StoreList::PropTrade},
                   true};
};

// ShowStore is not called here, so the handlers run while Store() is null. They must neither
// create the window nor refresh anything nor log an error. The capture is opened before the first
// event so that it hears them all.
TEST_F(StoreRefreshHandlers, BeforeTheFirstShowNoHandlerFindsAStoreOrFails) {
    const testsupport::LogCapture log;
    for (const Row& row : Rows())
        row.publish();
    EXPECT_EQ(StoreBoot::Store(), nullptr);
    EXPECT_THAT(Refreshes(), ::testing::IsEmpty());
    EXPECT_THAT(log.Messages(platform::LogLevel::Error), ::testing::IsEmpty());
}

// Showing the store once creates its widgets and hiding it keeps them, so the events still reach
// them. The journal is cleared per row because the show and the row before may have left lines in
// it.
TEST_F(StoreRefreshHandlers, AHiddenStoreIsRefreshedAsItsEventSays) {
    host.ShowStore();
    host.HideStore();
    for (const Row& row : Rows()) {
        StoreJournal().clear();
        row.publish();
        EXPECT_THAT(Refreshes(), ElementsAreArray(row.refreshed)) << row.event;
    }
    // Pins the number of events covered, so that a row dropped from the table does not go
    // unnoticed.
    EXPECT_EQ(Rows().size(), 23u);
}

// Works through the model instead of publishing events by hand: first a pocket gain of each kind,
// then a purchase that removes all ads.
TEST_F(StoreRefreshHandlers, GainsRefreshTheAdItemsOnlyForTicketsAndTheAllAdsGrantRefreshesTheWholeStoreTwice) {
    host.ShowStore();
    auto& backpack = *StoreBoot::Scene().GetComponent<economy::BackpackComponent>();
    StoreJournal().clear();
    economy::PocketSystem::Add(*economy::BackpackComponentSystem::GetChild(backpack, kAlarmClock), 1);
    EXPECT_THAT(Refreshes(), ::testing::IsEmpty());
    // The journal needs no clearing between the two gains, because the alarm clock was just shown
    // to leave no refresh line.
    economy::PocketSystem::Add(*economy::BackpackComponentSystem::GetChild(backpack, kAdTicket), 1);
    EXPECT_THAT(Refreshes(), ElementsAreArray(kAdItems));

    auto& removals = *offers::InGameStoreComponentSystem::GetFamily<offers::RemoveAdComponent>(StoreBoot::Scene());
    StoreJournal().clear();
    ASSERT_TRUE(offers::RemoveAllAdsPermanentlyComponentSystem::Purchase(
        *removals.GetComponent<offers::RemoveAllAdsPermanentlyComponent>()));
    const std::vector<std::string> refreshed = Refreshes();
    // The last line of a whole-store refresh stands in it once, so counting that line counts
    // complete passes, whatever other widgets are refreshed around them.
    EXPECT_EQ(std::count(refreshed.begin(), refreshed.end(), kWholeStore.back()), 2)
        << ::testing::PrintToString(refreshed);
}

// Lists the short names of the handlers for T in the order the event system holds them, which the
// test below compares.
template <class T> std::vector<std::string> HandlersOf(const framework::EntityEventSystem& events) {
    std::vector<std::string> names;
    for (const framework::TypeInfo* handler : events.HandlerTypesOf(framework::TypeOf<T>()))
        names.emplace_back(handler->ShortName());
    return names;
}

TEST(StoreRefreshOrder, TheStoresHandlersRunAfterTheModelsTheMainWindowsAndTheGrantDisplays) {
    framework::SaveTagTable tags;
    framework::EntityEventSystem events;
    events.AddTypes(entry::CodeLoader::GetAssemblyTypes(tags));
    const std::vector<std::string> removal = HandlersOf<offers::RemoveAdEvent>(events);
    // Gives the handler's index, or the list's size when the name is absent.
    const auto at = [&removal](std::string_view name) {
        return std::find(removal.begin(), removal.end(), name) - removal.begin();
    };
    EXPECT_LT(at("RemoveAdEventAdInterStop"), at("RemoveAdEventUIMainRefresh")) << ::testing::PrintToString(removal);
    EXPECT_LT(at("RemoveAdEventUIMainRefresh"), at("RemoveAdEventUIInGameStore")) << ::testing::PrintToString(removal);
    // An absent name would give the size itself and fail here. Together with the two comparisons
    // above, this proves that all three handlers are registered.
    EXPECT_LT(at("RemoveAdEventUIInGameStore"), static_cast<std::ptrdiff_t>(removal.size()));
    EXPECT_THAT(HandlersOf<offers::RemoveRewardAdPurchaseEvent>(events),
                ::testing::IsSupersetOf({"RemoveRewardAdPurchaseEventHandleUIRewardInfo",
                                         "RemoveRewardAdPurchaseEventUIInGameStoreRefresh"}));
    const std::vector<std::string> grant = HandlersOf<offers::GetFreePackageRewardEvent>(events);
    EXPECT_LT(std::find(grant.begin(), grant.end(), "GetFreePackageRewardEventHandleUIRewardInfo"),
              std::find(grant.begin(), grant.end(), "GetFreePackageRewardEventUIInGameStoreRefresh"));
}

} // namespace
} // namespace ui
