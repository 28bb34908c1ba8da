/*
 * Publishes the game's events one at a time and checks which calls the main window's bindings
 * make, and in what order. The window's slots and the currency bar write each call as a line of
 * text to a shared journal, and a table pairs an event with the lines it should leave there. The
 * runner clears the window's left column, lets a frame pass and empties the journal before each
 * case, then compares straight after publishing. The same table runs on a shown window, on a
 * hidden one, and before the first show, where the journal must stay empty. The cases of one run
 * share a single game, so changes one makes to it are met by those after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityScene.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/offers/sidebar/SideBarInformation.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/production/live/LiveComponentSystem.h"
#include "game/production/live/LiveGiftSystem.h"
#include "game/production/world/WorldSystem.h"
#include "tests/game/ui/main/MainHostFixture.h"

namespace ui {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::Journal;
using testing::MainHost;
using Calls = std::vector<std::string>;
using config::EFlyingObjectType;
using config::ESideBarAdType;
using config::ESideBarSelectiveFeatureType;
using config::ESpecialAdType;

// Joins two call lists in order. The first is taken by value, so the shared constants stay as they
// are: Then(kIncome, {"refresh ES_ResearchBtn"}) gives the income line followed by the research
// line.
Calls Then(Calls first, const Calls& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A journal line is a verb and a widget's name, or "bar" and the method called on the currency
// bar. This one is expected wherever an event can change the income per second.
const Calls kIncome = {"bar RefreshPerSecondTotalIncome"};
// Expected for a change of audience and for both ends of the number-one cool-down.
const Calls kLive = {"refresh ES_Live", "refresh ES_NumberOneBtn", "refresh ES_LiveLike", "refresh ES_LiveGift",
                     "refresh ES_LiveGiftRank"};
// Used when a world is shown: these lines follow the offers' show calls and the whole-window
// refresh, and come before the next-new-world button and the income line.
const Calls kCurrentWorld = {"refresh ES_SaleBtn",
                             "refresh ES_ResearchBtn",
                             "refresh ES_PreWorldBtn",
                             "refresh ES_NextWorldBtn",
                             "refresh ES_SideBarSelectFeatureReduce",
                             "refresh ES_SideBarSelectFeatureCrazy"};
// Shared by the gem event and the auto-like level event.
const Calls kAutoLike = {"refresh ES_AutoLikeMachine", "refresh ES_AutoLikeMachineBtn"};

// The main window with its bindings over a new game; its slots and the currency bar journal every call.
class MainBindings : public ::testing::Test {
public:
    // These helpers are public because the case lambdas reach them through a MainBindings&, and a
    // derived class has no access to protected members through a reference to its base.
    framework::EntityScene& Scene() const { return main.host.Scene(); }
    template <class T> void Publish(const T& event) const {
        framework::EntityEventSystem::Instance()->Publish(Scene(), event);
    }

    production::World& CurrentWorld() const { return *production::WorldSystem::GetCurrentWorld(Scene()); }
    // Finds a world by its config id whether or not it is the current one, which lets a case
    // publish an event about a world that is not on screen. Throws when no world has that id.
    production::World& WorldOf(int32_t id) const {
        production::World* found = nullptr;
        production::WorldComponentSystem::ForEachWorld(*production::WorldSystem::GetWorldComponent(Scene()),
                                                       [&](production::World& world) {
                                                           if (world.DocData().Id == id) found = &world;
                                                       });
        if (!found) throw std::logic_error("no world " + std::to_string(id));
        return *found;
    }
    // Turns a null lookup into an exception that names what was missing, such as "the new game has
    // no side-bar ad", so a case fails with a reason instead of dereferencing null.
    template <class T> T& Require(T* entity, const char* what) const {
        if (!entity) throw std::logic_error(std::string("the new game has no ") + what);
        return *entity;
    }
    // Side-bar ads hang on the scene, so unlike special ads they need no world.
    offers::SideBarAd& SideBarAd(ESideBarAdType type) const {
        return Require(
            offers::SideBarAdComponentSystem::GetChild(*Scene().GetComponent<offers::SideBarAdComponent>(), type),
            "side-bar ad");
    }
    // Special ads belong to a world, so the same type exists once in world 1 and again in world 2;
    // the elsewhere cases rest on that.
    offers::SpecialAd& SpecialAd(ESpecialAdType type, int32_t world = 1) const {
        return Require(offers::SpecialAdComponentSystem::GetChildByType(
                           *WorldOf(world).GetComponent<offers::SpecialAdComponent>(), type),
                       "special ad");
    }
    offers::FlyingObject& Flying(EFlyingObjectType type) const {
        return Require(
            offers::FlyingObjectComponentSystem::GetChild(*Scene().GetComponent<offers::FlyingObjectComponent>(), type),
            "flying object");
    }
    // Selective features are looked up on the current world, not on the scene.
    offers::SideBarSelectiveFeature& Feature(ESideBarSelectiveFeatureType type) const {
        return Require(offers::SidebarSelectiveFeatureComponentSystem::GetChild(
                           *CurrentWorld().GetComponent<offers::SideBarSelectiveFeatureComponent>(), type),
                       "selective feature");
    }
    production::LiveComponent& Live(int32_t world = 1) const {
        return Require(WorldOf(world).GetComponent<production::LiveComponent>(), "live stream");
    }
    // The gift component's children need not all be gifts, so each is tested by type before the
    // cast. Returns the first match in child order and throws when there is none.
    production::LiveGift& FirstGift(int32_t world) const {
        const auto& gifts = production::LiveComponentSystem::GetLiveGiftComponent(Live(world));
        for (const auto& entry : gifts.Children()) {
            if (framework::IsA<production::LiveGift>(*entry.value))
                return static_cast<production::LiveGift&>(*entry.value);
        }
        throw std::logic_error("no gift in world " + std::to_string(world));
    }
    // Adds a new entity at each call, so two calls in one case give two separate informations.
    offers::SideBarInformation& NewInformation() const {
        return Scene().GetComponent<offers::SideBarInformationComponent>()->AddChild<offers::SideBarInformation>(1);
    }

    // Declared first because the bar recorder and the window's classes both refer to it: members
    // are destroyed in reverse order, so the journal outlives whatever still writes to it.
    Journal journal;
    testing::CurrencyBarRecording bar{journal};
    MainHost main{testing::BoundMainClasses(journal)};
};

// One row of the table: the name is printed on a failure, and the calls are the exact journal
// lines in order. An empty list means the event must cause no call.
struct Case {
    std::string name;
    // Takes the fixture as a parameter so that entities are looked up when the case runs, not when
    // the table is built.
    std::function<void(MainBindings&)> publish;
    Calls calls;
};

class BindingTable : public MainBindings {
protected:
    // Builds the table: plain events first, then the offers that come in types, for which loops
    // generate the same set of cases per type.
    std::vector<Case> Cases() {
        // The lines of a whole-window refresh, kept in the test fixture's header so that the many
        // cases expecting one share a single list.
        const Calls& refresh = testing::RefreshCalls();
        // Order within a row matters as much as content: on a turntable unlock the button must be
        // set inactive before it is refreshed, and a sale into the pot refreshes the whole window
        // before the sale button.
        std::vector<Case> cases = {
            {"money", [](auto& t) { t.Publish(economy::MoneyRefreshEvent{}); },
             Then({"refresh ES_ResearchBtn", "bar Refresh", "refresh ES_NewProductionLineUnlockInfo"}, refresh)},
            {"gems", [](auto& t) { t.Publish(economy::GemRefreshEvent{}); },
             Then({"refresh ES_ResearchBtn", "bar Refresh"}, kAutoLike)},
            {"musical coins", [](auto& t) { t.Publish(economy::MusicalCoinRefreshEvent{}); }, {"bar Refresh"}},
            {"sale into the pot", [](auto& t) { t.Publish(production::WorldSaleMoneyRefreshEvent{}); },
             Then(refresh, {"refresh ES_SaleBtn"})},
            {"producer unlock", [](auto& t) { t.Publish(production::ProducerUnlockEvent{}); }, kIncome},
            {"producer level", [](auto& t) { t.Publish(production::ProducerLevelUpEvent{}); }, kIncome},
            {"producer reset", [](auto& t) { t.Publish(production::ProducerResetEvent{}); }, kIncome},
            {"research on",
             [](auto& t) { t.Publish(production::ResearchFeatureActivateEvent{}); },
             {"refresh ES_ResearchBtn"}},
            {"research upgrade", [](auto& t) { t.Publish(production::ResearchUpgradeEvent{}); },
             Then(kIncome, {"refresh ES_ResearchBtn"})},
            {"achievement on",
             [](auto& t) { t.Publish(production::AchievementActiveEvent{}); },
             {"refresh ES_AchievementBtn"}},
            {"achievement level", [](auto& t) { t.Publish(production::AchievementLevelUpEvent{}); },
             Then({"refresh ES_AchievementBtn"}, kIncome)},
            {"collection on",
             [](auto& t) { t.Publish(production::IllustratedFeatureActivateEvent{}); },
             {"refresh ES_IllustratedBtn"}},
            {"collection unlock",
             [](auto& t) { t.Publish(production::IllustratedUnlockEvent{}); },
             {"refresh ES_IllustratedBtn"}},
            {"world unlock",
             [](auto& t) { t.Publish(production::WorldUnlockEvent{}); },
             {"refresh ES_PreWorldBtn", "refresh ES_NextWorldBtn", "refresh ES_NextNewWorldBtn"}},
            {"finger move",
             [](auto& t) { t.Publish(economy::TouchFingerMoveEvent{}); },
             {"refresh ES_NewProductionLineUnlockInfo"}},
            {"store on", [](auto& t) { t.Publish(offers::InGameStoreFeatureActiveEvent{}); }, {"refresh ES_StoreBtn"}},
            {"gems for an ad on",
             [](auto& t) { t.Publish(offers::UIMainAdGemFeatureActiveEvent{}); },
             {"refresh ES_StoreAdGem"}},
            {"ad removal on",
             [](auto& t) { t.Publish(offers::UIMainNoAdFeatureActiveEvent{}); },
             {"refresh ES_NoAdBtn"}},
            {"ads removed",
             [](auto& t) { t.Publish(offers::RemoveAdEvent{}); },
             {"refresh ES_NoAdBtn", "refresh ES_StoreAdGem"}},
            {"gems for an ad start",
             [](auto& t) { t.Publish(offers::StoreGemAdActionStartEvent{}); },
             {"refresh ES_StoreAdGem"}},
            {"gems for an ad stop",
             [](auto& t) { t.Publish(offers::StoreGemAdActionStopEvent{}); },
             {"refresh ES_StoreAdGem"}},
            {"gems for an ad tick",
             [](auto& t) { t.Publish(offers::StoreGemAdActionRepeatedEvent{}); },
             {"refreshPart ES_StoreAdGem"}},
            {"turntable unlock",
             [](auto& t) { t.Publish(offers::TurntableUnlockEvent{}); },
             {"setActive ES_SlewingBtn 0", "refresh ES_SlewingBtn"}},
            {"turntable day",
             [](auto& t) { t.Publish(offers::TurntableResetDailyTimesEvent{}); },
             {"setActive ES_SlewingBtn 0", "refresh ES_SlewingBtn"}},
            {"diamond bank", [](auto& t) { t.Publish(offers::DiamondBankSpawn{}); }, {"refresh ES_DiamondPigBtn"}},
            {"pass normal reward",
             [](auto& t) { t.Publish(offers::BattlePassGetNormalRewardEvent{}); },
             {"refresh ES_BattlePassBtn"}},
            {"pass high reward",
             [](auto& t) { t.Publish(offers::BattlePassGetHighRewardEvent{}); },
             {"refresh ES_BattlePassBtn"}},
            {"pass task level",
             [](auto& t) { t.Publish(offers::BattlePassTaskLevelUpEvent{}); },
             {"refresh ES_BattlePassBtn"}},
            // The first item switches the backpack on, whose event refreshes the whole window first.
            {"item gained", [](auto& t) { t.Publish(economy::PocketGainItemEvent{}); },
             Then(refresh, {"refresh ES_BackpackBtn"})},
            {"world offer on", [](auto& t) { t.Publish(production::WorldUnlockFeatureEvent{}); }, refresh},
            {"pass on", [](auto& t) { t.Publish(offers::BattlePassActivateEvent{}); }, refresh},
            {"backpack on", [](auto& t) { t.Publish(economy::BackpackFeatureActiveEvent{}); }, refresh},
            {"auto-like on", [](auto& t) { t.Publish(production::AutoLikeActivateEvent{}); }, refresh},
            {"live available", [](auto& t) { t.Publish(production::LiveManualAvailableEvent{}); }, refresh},
            {"gifts available", [](auto& t) { t.Publish(production::LiveGiftComponentManualAvailableEvent{}); },
             refresh},
            {"likes available", [](auto& t) { t.Publish(production::LiveLikeComponentManualAvailableEvent{}); },
             refresh},
            {"like level unlock", [](auto& t) { t.Publish(production::LiveLikeUnlockEvent{}); }, refresh},
            {"gift money", [](auto& t) { t.Publish(production::LiveGiftAddMoneyEvent{}); }, refresh},
            {"gift money cleared", [](auto& t) { t.Publish(production::LiveGiftClearMoneyEvent{}); }, refresh},
            {"audience", [](auto& t) { t.Publish(production::LiveAudienceAddEvent{}); }, kLive},
            {"number one cool-down", [](auto& t) { t.Publish(production::NumberOneCoolDownStartEvent{}); }, kLive},
            {"number one ready", [](auto& t) { t.Publish(production::NumberOneCoolDownStopEvent{}); }, kLive},
            {"like reward", [](auto& t) { t.Publish(production::LiveLikeGetRewardEvent{}); }, {"refresh ES_LiveLike"}},
            {"gift sent", [](auto& t) { t.Publish(production::SendLiveGiftEvent{}); }, {"refresh ES_BackpackBtn"}},
            {"gifts unlocked",
             [](auto& t) {
                 // The event carries the gift component itself, and the expected line ends with
                 // the type of the entity the tip was created for.
                 t.Publish(production::LiveGiftComponentUnlockEvent{
                     &production::LiveComponentSystem::GetLiveGiftComponent(t.Live())});
             },
             {"create ESLiveGiftTipBtn LiveGiftComponent"}},
            {"likes unlocked",
             [](auto& t) {
                 t.Publish(production::LiveLikeComponentUnlockEvent{
                     &production::LiveComponentSystem::GetLiveLikeComponent(t.Live())});
             },
             {"create ESLiveLikeTipBtn LiveLikeComponent"}},
            {"gift of world 1 unlocked",
             [](auto& t) { t.Publish(production::LiveGiftUnlockEvent{&t.FirstGift(1)}); },
             {"create ESNewGiftTipBtn LiveGift"}},
            {"gift of world 2 unlocked",
             [](auto& t) { t.Publish(production::LiveGiftUnlockEvent{&t.FirstGift(2)}); },
             {}},
            {"world information",
             [](auto& t) { t.Publish(offers::SideBarInformationSpawnEvent{&t.NewInformation()}); },
             {"create ESSideBarInformation SideBarInformation"}},
            {"common information",
             [](auto& t) { t.Publish(offers::CommonSideBarInformationSpawnEvent{&t.NewInformation()}); },
             {"create ESSideBarInformation SideBarInformation"}},
            {"world hidden",
             [](auto& t) {
                 // The window is null before the first show. The set-up is then skipped but the
                 // event is still published, which covers hiding a world with no window to update.
                 if (UIMain* window = t.main.Main()) {
                     // Two informations are put up here, yet only one disposal is expected below:
                     // hiding the world takes one away and leaves the other.
                     UIMainSystem::CreateSideBarInformation(*window, &t.NewInformation());
                     UIMainSystem::Create(*window, &t.NewInformation());
                     UIMainSystem::CreateNewGiftUnlockTip(*window, &t.FirstGift(1));
                     // The two live tips are created without a component, as only their disposal
                     // is checked.
                     UIMainSystem::CreateLiveGiftTip(*window, nullptr);
                     UIMainSystem::CreateLiveLikeTip(*window, nullptr);
                 }
                 // Drops the lines the creations above have just written, so that only the
                 // disposals are compared.
                 t.journal.calls.clear();
                 t.Publish(production::HideWorldEvent{&t.CurrentWorld()});
             },
             {"dispose ESSideBarInformation", "dispose ESNewGiftTipBtn", "dispose ESLiveGiftTipBtn",
              "dispose ESLiveLikeTipBtn"}},
            {"world shown", [](auto& t) { t.Publish(production::ShowWorldEvent{&t.CurrentWorld()}); },
             Then(Then({"show ES_SideBarSelectFeatureCrazy SideBarSelectiveFeature",
                        "show ES_SideBarSelectFeatureReduce SideBarSelectiveFeature",
                        "show ES_SpecialAdSuperAdvertise SpecialAd", "show ES_SpecialAdEasyLike SpecialAd",
                        "show ES_SpecialAdHotLive SpecialAd", "show ES_SpecialAdConductor SpecialAd"},
                       refresh),
                  Then(Then(kCurrentWorld, {"refresh ES_NextNewWorldBtn"}), kIncome))},
            {"auto-like level", [](auto& t) { t.Publish(production::AutoLikeLevelUpEvent{}); }, kAutoLike},
        };

        // The typed offers: each type's widget.
        const std::pair<ESideBarAdType, const char*> sideBarAds[] = {
            {ESideBarAdType::DoubleIncome, "refresh ES_SideBarAdDoubleIncome"},
            {ESideBarAdType::DoubleSpeed, "refresh ES_SideBarAdDoubleSpeed"}};
        // Five cases per side-bar ad. Start and stop also expect the income line after the
        // widget's; switching on, coming back and the daily reset touch the widget alone.
        for (const auto& [type, widget] : sideBarAds) {
            const std::string name = "side-bar ad " + std::to_string(static_cast<int>(type));
            // Captures the type by copy, as the case runs long after this loop step has ended.
            const auto ad = [type](const MainBindings& t) { return &t.SideBarAd(type); };
            cases.push_back(
                {name + " on", [ad](auto& t) { t.Publish(offers::SideBarFeatureActivateEvent{ad(t)}); }, {widget}});
            cases.push_back(
                {name + " back", [ad](auto& t) { t.Publish(offers::SideBarAdReappearFinishEvent{ad(t)}); }, {widget}});
            cases.push_back(
                {name + " day", [ad](auto& t) { t.Publish(offers::SideBarAdDailyTimesResetEvent{ad(t)}); }, {widget}});
            cases.push_back({name + " start", [ad](auto& t) { t.Publish(offers::SideBarAdActionStartEvent{ad(t)}); },
                             Then({widget}, kIncome)});
            cases.push_back({name + " stop", [ad](auto& t) { t.Publish(offers::SideBarAdActionStopEvent{ad(t)}); },
                             Then({widget}, kIncome)});
        }
        const std::pair<ESpecialAdType, const char*> specialAds[] = {
            {ESpecialAdType::SuperAdvertise, "refresh ES_SpecialAdSuperAdvertise"},
            {ESpecialAdType::EasyLike, "refresh ES_SpecialAdEasyLike"},
            {ESpecialAdType::HotLive, "refresh ES_SpecialAdHotLive"},
            {ESpecialAdType::SeniorConductor, "refresh ES_SpecialAdConductor"}};
        // Each special ad type has its own widget, so a binding that mixed up two types would
        // leave the wrong name in the journal.
        for (const auto& [type, widget] : specialAds) {
            const std::string name = "special ad " + std::to_string(static_cast<int>(type));
            // The world is a parameter because the cases publish for world 1 and for world 2, and
            // the bindings do not treat the two alike.
            const auto ad = [type](const MainBindings& t, int32_t world) { return &t.SpecialAd(type, world); };
            cases.push_back(
                {name + " start", [ad](auto& t) { t.Publish(offers::SpecialAdActionStartEvent{ad(t, 1)}); }, {widget}});
            cases.push_back(
                {name + " stop", [ad](auto& t) { t.Publish(offers::SpecialAdActionStopEvent{ad(t, 1)}); }, {widget}});
            cases.push_back({name + " reappearing",
                             [ad](auto& t) { t.Publish(offers::SpecialAdReappearStartEvent{ad(t, 1)}); },
                             {widget}});
            cases.push_back(
                {name + " spawn here", [ad](auto& t) { t.Publish(offers::SpecialAdSpawnEvent{ad(t, 1)}); }, {widget}});
            // A spawn in world 2 must leave the widget alone, while the same event for world 1
            // refreshes it.
            cases.push_back(
                {name + " spawn elsewhere", [ad](auto& t) { t.Publish(offers::SpecialAdSpawnEvent{ad(t, 2)}); }, {}});
            // Unlike a spawn, a stop is not filtered by world: an ad that ends in world 2 still
            // refreshes the widget.
            cases.push_back({name + " stop elsewhere",
                             [ad](auto& t) { t.Publish(offers::SpecialAdActionStopEvent{ad(t, 2)}); },
                             {widget}});
        }
        // Free money has an empty list, so its start and stop must pass without a call. Only the
        // speed-up changes the income; the two automatic collections refresh just their
        // countdowns.
        const std::pair<EFlyingObjectType, Calls> flyings[] = {
            {EFlyingObjectType::FreeMoney, {}},
            {EFlyingObjectType::SpeedUp, Then({"refresh ES_FlyingObjectSpeedUpCountDown"}, kIncome)},
            {EFlyingObjectType::AutomaticCollectionNote, {"refresh ES_FlyingObjectAutoBigNotesCountDown"}},
            {EFlyingObjectType::AutomaticCollection, {"refresh ES_FlyingObjectAutoCollectCountDown"}}};
        for (const auto& [type, calls] : flyings) {
            const std::string name = "flying object " + std::to_string(static_cast<int>(type));
            const auto flying = [type](const MainBindings& t) { return &t.Flying(type); };
            // Start and stop expect the same list, because the countdown has to be refreshed both
            // when it appears and when it goes.
            cases.push_back({name + " start",
                             [flying](auto& t) { t.Publish(offers::FlyingObjectActionStartEvent{flying(t)}); }, calls});
            cases.push_back({name + " stop",
                             [flying](auto& t) { t.Publish(offers::FlyingObjectActionStopEvent{flying(t)}); }, calls});
        }
        // The widget names stand here without a verb, since the case for a feature coming back
        // needs both a "refresh" and a "refreshPart" line.
        const std::pair<ESideBarSelectiveFeatureType, const char*> features[] = {
            {ESideBarSelectiveFeatureType::DoubleIncome, "ES_SideBarSelectFeatureCrazy"},
            {ESideBarSelectiveFeatureType::ReduceTimes, "ES_SideBarSelectFeatureReduce"}};
        for (const auto& [type, widget] : features) {
            const std::string name = "selective feature " + std::to_string(static_cast<int>(type));
            const std::string refreshed = std::string("refresh ") + widget;
            const auto feature = [type](const MainBindings& t) { return &t.Feature(type); };
            // Starting a feature refreshes its widget first and the income second.
            cases.push_back(
                {name + " start",
                 [feature](auto& t) { t.Publish(offers::SideBarSelectiveFeatureActionStartEvent{feature(t)}); },
                 Then({refreshed}, kIncome)});
            // Stopping brings only the income line; the widget's own refresh is expected from the
            // reappearing event in the next case.
            cases.push_back(
                {name + " stop",
                 [feature](auto& t) { t.Publish(offers::SideBarSelectiveFeatureActionStopEvent{feature(t)}); },
                 kIncome});
            cases.push_back(
                {name + " reappearing",
                 [feature](auto& t) { t.Publish(offers::SideBarSelectiveFeatureStartReappearEvent{feature(t)}); },
                 {refreshed}});
            cases.push_back(
                {name + " day",
                 [feature](auto& t) { t.Publish(offers::SideBarSelectiveFeatureDailyTimesResetEvent{feature(t)}); },
                 {refreshed}});
            // The one typed offer case that expects two lines for the same widget: a full refresh,
            // then a partial one, with the income line last.
            cases.push_back(
                {name + " back",
                 [feature](auto& t) { t.Publish(offers::SideBarSelectiveFeatureReappearFinishEvent{feature(t)}); },
                 Then({refreshed, std::string("refreshPart ") + widget}, kIncome)});
        }
        return cases;
    }

    // Runs every case from a clean left column; `expected` maps a case to the calls it should make.
    void RunTable(const std::function<Calls(const Case&)>& expected) {
        // The table is built once per run and its entities are fetched case by case, so a payload
        // is looked up in the game as the earlier cases left it.
        for (const Case& c : Cases()) {
            // Takes away tips and informations the previous case created, which would otherwise
            // still be there for this one. There is nothing to clear before the first show, when
            // the window is null.
            if (UIMain* window = main.Main()) UIMainSystem::Clear(*window);
            // The frame comes before the journal is emptied, so calls made while it runs are not
            // held against the case.
            main.host.Frames(1);
            journal.calls.clear();
            c.publish(*this);
            // No frame runs between publishing and this check, so a binding has to make its calls
            // within Publish. The match is exact: an extra, missing or swapped line fails, and the
            // case's name is printed.
            EXPECT_THAT(journal.calls, ElementsAreArray(expected(c))) << c.name;
        }
        // Errors are checked once for the whole run, so a failure here does not tell which case
        // raised it.
        EXPECT_THAT(main.host.Errors(), IsEmpty());
    }
};

TEST_F(BindingTable, EveryBindingMakesItsCallsInOrderOnTheShownWindow) {
    main.Show();
    RunTable([](const Case& c) { return c.calls; });
}

// Hiding leaves the window loaded, so the bindings still find it and the expected lists are the
// same as for a shown one.
TEST_F(BindingTable, AHiddenWindowIsRefreshedLikeAShownOne) {
    main.Show();
    main.Hide();
    RunTable([](const Case& c) { return c.calls; });
}

// The window is never shown here, so the rows' own lists are ignored and an empty journal is
// expected for each. The events still carry real entities, which come from the scene and the
// worlds and not from the window, so a binding has to cope with the absent window alone.
TEST_F(BindingTable, BeforeTheFirstShowEveryBindingPassesWithoutACallOrAnError) {
    RunTable([](const Case&) { return Calls{}; });
}

} // namespace
} // namespace ui
