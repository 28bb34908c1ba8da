// The full game's class list, as the code loader composes it, against the lists the game fixes: every slot
// of the model's slot tables has its owner, the start-up runs every step the model brings up, every timer
// key the model arms reaches its handler, and every event the model reacts to reaches its handlers. A
// failure names what is missing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "game/economy/BackpackComponent.h"
#include "game/economy/ConfigIdChildDictComponent.h"
#include "game/economy/FeatureActivateSteps.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/OfflineRevenueComponent.h"
#include "game/economy/RewardGrants.h"
#include "game/economy/TimeCycleComponent.h"
#include "game/economy/feature/AccumulateSecondComponent.h"
#include "game/economy/feature/FeatureContext.h"
#include "game/economy/feature/WrapCoolDownComponent.h"
#include "game/entry/CodeLoadCompleteLoading.h"
#include "game/entry/CodeLoader.h"
#include "game/framework/AEvent.h"
#include "game/framework/AInvokeHandler.h"
#include "game/framework/SaveEvents.h"
#include "game/framework/SaveIOComponent.h"
#include "game/framework/StartupSteps.h"
#include "game/framework/TimerInvokeType.h"
#include "game/framework/TopLevelComponents.h"
#include "game/offers/ads/AdHandlers.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"
#include "game/offers/battlepass/BattlePassHandlers.h"
#include "game/offers/battlepass/BattlePassTaskComponent.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/offers/sidebar/SideBarInformation.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/offers/store/CurrencyTrades.h"
#include "game/offers/store/GrantRoad.h"
#include "game/offers/store/OneTimePackages.h"
#include "game/offers/store/PremiumProductionLine.h"
#include "game/offers/store/ProfitBoostComponent.h"
#include "game/offers/store/StoreHandlers.h"
#include "game/offers/timed/Banks.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/offers/timed/RewardInEnvironment.h"
#include "game/offers/timed/Turntable.h"
#include "game/production/achievement/AchievementSystem.h"
#include "game/production/illustrated/IllustratedSystem.h"
#include "game/production/live/LiveHandlers.h"
#include "game/production/live/LiveLookups.h"
#include "game/production/producer/ProducerHandlers.h"
#include "game/production/research/ResearchSystem.h"
#include "game/production/seat/SitHandlers.h"
#include "game/production/world/PerWorldComponents.h"
#include "game/production/world/WorldHandlers.h"
#include "game/production/world/WorldLookups.h"
#include "game/scene/assets/NodePath.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/scene/views/ConductorViewHandlers.h"
#include "game/scene/views/ItemView.h"
#include "game/scene/views/LiveViews.h"
#include "game/scene/views/ProducerViewHandlers.h"
#include "game/scene/views/ProductionLineViewHandlers.h"
#include "game/scene/views/RewardInEnvironmentView.h"
#include "game/scene/views/SitViewHandlers.h"
#include "game/scene/views/WorldViewHandlers.h"
#include "game/ui/battlepass/BattlePassStoreItems.h"
#include "game/ui/battlepass/ESBattlePassPurchase.h"
#include "game/ui/battlepass/UIBattlePass.h"
#include "game/ui/battlepass/UIBattlePassStore.h"
#include "game/ui/framework/windows/UICurrencyBar.h"
#include "game/ui/framework/windows/UIRate.h"
#include "game/ui/framework/windows/UIReward.h"
#include "game/ui/live/LiveStreamBindings.h"
#include "game/ui/live/NumberOne.h"
#include "game/ui/live/UIAutoMachine.h"
#include "game/ui/live/UILiveLikes.h"
#include "game/ui/live/backpack/UIBackPack.h"
#include "game/ui/live/collection/UIIllustrated.h"
#include "game/ui/live/collection/UINewGift.h"
#include "game/ui/live/research/ResearchButtons.h"
#include "game/ui/live/research/UIResearch.h"
#include "game/ui/main/MainBindings.h"
#include "game/ui/main/upgrade/UIUpgrade.h"
#include "game/ui/main/windows/ShowOrQueue.h"
#include "game/ui/main/windows/UINewProducerUnlock.h"
#include "game/ui/main/windows/UIProducerReset.h"
#include "game/ui/offers/ads/UIAdInterstitialTip.h"
#include "game/ui/offers/payout/Banks.h"
#include "game/ui/offers/timed/UIFlyingObjectGiftExtend.h"
#include "game/ui/offers/timed/UISideBarSelectFeaturerExtend.h"
#include "game/ui/offers/timed/UISpecialAd.h"
#include "game/ui/offers/timed/UISpecialAdExtend.h"
#include "game/ui/offers/turntable/TurntableButtons.h"
#include "game/ui/offers/turntable/UILuckyTurntable.h"
#include "game/ui/store/ESFirstPurchasePack.h"
#include "game/ui/store/StorePackHandlers.h"
#include "game/ui/store/StoreRefreshHandlers.h"
#include "game/ui/store/adremove/UIAdRemove.h"

namespace entry {
namespace {
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Composes the class list afresh at each call and returns it by value, so no test sees a list
// another test has used. No game is started for it: the tests only read the registrations and make
// handler objects from them. A caller that needs the list for several checks should keep the
// result, as the two handler tests do, and not call this again for each row.
framework::ClassList FullGame() {
    // The loader call takes a tag table as well, but the tests here look only at the class list.
    // The table dies when this function returns, so nothing a test reads from the returned list
    // may depend on it.
    framework::SaveTagTable tags;
    return CodeLoader::GetAssemblyTypes(tags);
}

/// The class's name as the failure messages show it (templates and all).
std::string TypeName(const std::type_info& type) {
    // Filled by the call below but not read, since a null result already tells that the name could
    // not be decoded.
    int status = 0;
    // The two null arguments ask the function to allocate the buffer itself. It does so with
    // malloc and leaves the buffer to the caller, so the owner needs std::free as its deleter; the
    // default delete would not match that allocation. When the call fails the pointer is null and
    // the deleter does not run.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    // The text is copied into a string before the buffer is freed at the end of the function. For
    // a class SitTimer in a namespace production, type.name() gives N10production8SitTimerE and
    // this returns production::SitTimer. If decoding fails the raw name is returned, so a failure
    // message still names something that can be searched for.
    return name ? std::string(name.get()) : std::string(type.name());
}

/// The names of the slots of `Table` that no registration filled, in table order.
template <class Table> std::vector<std::string> EmptySlots(const framework::ClassList& classes) {
    // Stays empty when every slot has an entry, which is the one result that ExpectFull accepts.
    std::vector<std::string> empty;
    // The lookup is by the table's type and gives a pointer, because the class list may hold no
    // such table at all. The table belongs to the class list, so the pointer is good only as long
    // as the list passed in.
    const Table* table = classes.FindSlots<Table>();
    // With no table there are no slots to walk, and an empty result would count as a full table. A
    // single line of text is returned instead, so the missing table makes the check fail and the
    // message tells this case from a table with some gaps.
    if (!table) return {"(no slot of the table is filled)"};
    // The walk hands over each slot with a pointer to its entry, and a null pointer marks a slot
    // that nothing filled. Both parameters are auto because slot and entry types differ from table
    // to table. That is what lets one function serve them all, as long as a table offers ForEach,
    // Name and a nullable entry.
    table->ForEach([&empty](auto slot, const auto* entry) {
        // Only the name is kept, so the result does not refer back to the table. The walk goes on
        // after a gap: a table with slots A, B and C where only B is filled gives A and C, not
        // just the first one missing.
        if (!entry) empty.emplace_back(Table::Name(slot));
    });
    return empty;
}

// Turns the gaps of one table into one test failure. It uses EXPECT and not ASSERT, so a table
// with gaps does not hide the state of the tables checked after it.
template <class Table> void ExpectFull(const framework::ClassList& classes) {
    // The matcher prints the whole vector when it is not empty, so a single failure lists all the
    // missing slots. The table's full name is added because slot names alone do not tell which
    // table they belong to.
    EXPECT_THAT(EmptySlots<Table>(classes), IsEmpty()) << framework::TypeOf<Table>().FullName();
}

// Checks the tables one after another, in the order of the template arguments, by a fold over the
// comma operator. All of them read the one class list passed in, so the game's list is composed
// once per call and not once per table. A further table is checked by adding its type to the
// argument list of a test below; nothing finds the tables by itself.
template <class... Table> void ExpectEveryTableFull(const framework::ClassList& classes) {
    (ExpectFull<Table>(classes), ...);
}

// A slot counts as owned when its entry is not null. The test does not run the entry, so it proves
// that a registration arrived from somewhere and not what it does. A slot added to one of these
// tables without a registration makes the test fail with that slot's name. The class list is a
// temporary that lives until the whole call has ended, which is long enough for all the tables
// named in it.
TEST(WholeModel, EverySlotOfTheModelsTablesHasItsOwner) {
    // The saved top-level components, the feature activators, the reward kinds, the grant road's handlers,
    // and the hooks by which one subsystem reaches into a later one.
    ExpectEveryTableFull<framework::TopLevelComponents, economy::FeatureActivateSteps, economy::RewardGrants,
                         offers::PackageGrantHandlers, economy::SelfCheckLookups, economy::UnlockTests,
                         production::PerWorldComponents, production::WorldLineTable, production::WorldBonuses,
                         production::IncomeBoosts, production::StoreGrants, production::TaskProgressTable,
                         production::LivePackages>(FullGame());
}

// The same check as above for the tables used at start-up, kept apart so that a gap there is
// reported under its own test name. It looks at each step's presence only; the order in which the
// steps run is not tested here.
TEST(WholeModel, EveryStartUpStepHasItsOwner) {
    // The three tables are independent of each other here: a gap in the loading steps is reported
    // and the other two are still checked.
    ExpectEveryTableFull<framework::LoadingSteps, framework::EnterGameSteps, presentation::FixedTemplates>(FullGame());
}

// One expectation of the two handler tests: a handler class and what it must be bound to. The
// class itself identifies the handler, while the two texts serve the comparison and the messages.
// A row owns nothing. Its views point at string literals and its type pointer at an object that
// lives until the program ends, so rows can be copied and kept in vectors freely.
struct HandlerRow {
    // Compared with the binding that is read from the registration, so it has to match exactly,
    // letter by letter. Events stand here by their short name, without a namespace.
    std::string_view on; // the event, or the timer key's name
    // Shown in failure messages only. It is typed by hand and not compared with the class, so
    // after a rename it has to be changed together with the template argument.
    std::string_view name;
    // A pointer, because std::type_info cannot be copied. The code compares the objects it points
    // to and not the addresses, since the language promises equality for equal types but not one
    // single object per type.
    const std::type_info* type;
};

// Builds a row from a handler class without making an instance. typeid needs the complete class,
// so a forward declaration is not enough, and the header that defines each listed handler has to
// be included above. In return, a handler that is renamed or removed breaks the build here at
// once, before any test can run with an outdated row.
template <class H> HandlerRow Handler(std::string_view on, std::string_view name) {
    // The values follow the order of the struct's members. The first two have the same type, so
    // swapping them would still compile; it would show up as a failed comparison of the binding
    // when the test runs.
    return {on, name, &typeid(H)};
}

/// How many times the class list holds a handler of `row`'s class.
template <class Entries, class Create>
int CountOf(const Entries& entries, const HandlerRow& row, Create create, std::string& boundTo) {
    // The count and the binding are gathered in one pass over the registrations. The create
    // argument hides how they differ: the timer test passes entries with a key and a factory, the
    // event test bare factories, and both lambdas return an object with an instance and a boundTo
    // text. Those two member names are all this function needs to know.
    int count = 0;
    // Goes through the whole list even after a match, because a second registration of the same
    // class has to be found as well. The order of the registrations has no effect on the count.
    for (const auto& entry : entries) {
        // A registration does not tell the class of its handler, so a handler has to be made to
        // find out. This happens for each entry and each row, with no game running, so the
        // constructors of the handlers must be able to work without one. The object is destroyed
        // at the end of the turn, which is why the name of the binding is held as a string of its
        // own and not as a view into the handler.
        const auto handler = create(entry);
        // The instance is held through its interface, and typeid on the dereferenced pointer gives
        // the class it was made as. This needs an interface with virtual functions and a factory
        // that returns an object and not null. The match is exact: a class derived from the listed
        // one is a different type and is not counted.
        if (typeid(*handler.instance) != *row.type) continue;
        // Reached only on an exact match, so handlers of other classes for the same event or key
        // do not add to the count.
        ++count;
        // Each match overwrites the one before, and without a match the caller's text stays as it
        // was. With two registrations only the later binding would be left, so callers use the
        // text only when the count is exactly 1.
        boundTo = handler.boundTo;
    }
    // 0 means that the class was never registered, 1 is what the tests want, and a higher number
    // means that it was registered more than once. Callers compare with 1 and not with "at least
    // 1", so a double registration fails as well.
    return count;
}

// Works in three stages on one class list. First the two lists of keys in this test together have
// to cover the key table exactly. Then the keys said to have no handler are looked up among the
// registrations and must be absent. Last, each row's handler class must be registered once and
// under the key that the row names. A new timer key therefore needs an entry in one of the two
// lists before the test passes again.
TEST(WholeModel, EveryTimerKeyOfTheModelReachesItsHandler) {
    using namespace framework::TimerInvokeType;
    // The keys without a handler: none is armed by anything (UnitAI, StatusEffectTimer, ProductionOnce), or
    // their handler is a window's (ESTimeImg), or a gift-sender ranking the game does not have
    // (AddScoreTimer).
    const std::vector<int32_t> unhandled = {UnitAI, StatusEffectTimer, ProductionOnce, ESTimeImg, AddScoreTimer};
    // Each row gives its key twice, for different checks. The constant goes into the comparison
    // with the key table, and the text is compared with the name of the key the handler is
    // registered under. Handler names do not reliably follow from key names: NumberOneAction
    // belongs to LiveGiftComponentTimer and ESUpgradeBarCatAd to ProducerCatActionTimer. When a
    // row is added, take the pair from the registration and do not form it from the key. The order
    // of the rows has no effect.
    const std::vector<std::pair<int32_t, HandlerRow>> rows = {
        {SaveFile, Handler<framework::SaveFileTimer>("SaveFile", "SaveFileTimer")},
        {DailyMidnightCycle,
         Handler<economy::DailyMidnightCycleTimer>("DailyMidnightCycle", "DailyMidnightCycleTimer")},
        {AdInterstitialLoopSpawn,
         Handler<offers::AdInterstitialSpawnTimer>("AdInterstitialLoopSpawn", "AdInterstitialSpawnTimer")},
        {AdInterstitialLoopSpeedUp, Handler<offers::AdInterstitialLoopIdleSpeedUpComponentTimer>(
                                        "AdInterstitialLoopSpeedUp", "AdInterstitialLoopIdleSpeedUpComponentTimer")},
        {CoolDown, Handler<economy::WrapCoolDownComponentTimer>("CoolDown", "WrapCoolDownComponentTimer")},
        {SideBarAdStart, Handler<offers::SideBarAdStartTimer>("SideBarAdStart", "SideBarAdStartTimer")},
        {SideBarAdReappear, Handler<offers::SideBarAdReappearTimer>("SideBarAdReappear", "SideBarAdReappearTimer")},
        {SideBarInformationSpawn, Handler<offers::SideBarInformationComponentSpawnTimer>(
                                      "SideBarInformationSpawn", "SideBarInformationComponentSpawnTimer")},
        {FlyingObjectStart, Handler<offers::FlyingObjectAdStartTimer>("FlyingObjectStart", "FlyingObjectAdStartTimer")},
        {FlyingObjectReappear, Handler<offers::FlyingObjectComponentReappearTimer>(
                                   "FlyingObjectReappear", "FlyingObjectComponentReappearTimer")},
        {SideBarSelectiveFeatureStart, Handler<offers::SideBarSelectiveFeatureStartTimer>(
                                           "SideBarSelectiveFeatureStart", "SideBarSelectiveFeatureStartTimer")},
        {SideBarSelectiveFeatureReappear,
         Handler<offers::SideBarSelectiveFeatureReappearTimer>("SideBarSelectiveFeatureReappear",
                                                               "SideBarSelectiveFeatureReappearTimer")},
        {ProducerAvailable, Handler<production::ProducerAvailableTimer>("ProducerAvailable", "ProducerAvailableTimer")},
        {ProductionLineAvailable,
         Handler<production::ProductionLineAvailableTimer>("ProductionLineAvailable", "ProductionLineAvailableTimer")},
        {AccumulateSecond, Handler<economy::AccumulateSecondTimer>("AccumulateSecond", "AccumulateSecondTimer")},
        {FirstChargePackageForDaysAction,
         Handler<offers::FirstChargePackageForDaysActionTimer>("FirstChargePackageForDaysAction",
                                                               "FirstChargePackageForDaysActionTimer")},
        {StoreProfitBoostAction,
         Handler<offers::ProfitBoostComponentActionTimer>("StoreProfitBoostAction", "ProfitBoostComponentActionTimer")},
        {ESUpgradeBarFiveUpgrade, Handler<production::ProducerFiveUpgradeReappearTimer>(
                                      "ESUpgradeBarFiveUpgrade", "ProducerFiveUpgradeReappearTimer")},
        {ESUpgradeBarCatAd, Handler<production::ProducerCatActionTimer>("ESUpgradeBarCatAd", "ProducerCatActionTimer")},
        {Audience, Handler<production::SitTimer>("Audience", "SitTimer")},
        {SpecialAdStart, Handler<offers::SpecialAdStartTimer>("SpecialAdStart", "SpecialAdStartTimer")},
        {SpecialAdReappear, Handler<offers::SpecialAdReappearTimer>("SpecialAdReappear", "SpecialAdReappearTimer")},
        {SpecialAdSpawn,
         Handler<offers::SpecialAdComponentSpawnTimer>("SpecialAdSpawn", "SpecialAdComponentSpawnTimer")},
        {NumberOneAction, Handler<production::LiveGiftComponentTimer>("NumberOneAction", "LiveGiftComponentTimer")},
        {NumberOneSendGiftTimer, Handler<production::LiveGiftComponentSendGiftTimer>("NumberOneSendGiftTimer",
                                                                                     "LiveGiftComponentSendGiftTimer")},
        {NumberOneCoolDown, Handler<production::LiveGiftComponentNumberOneCoolDown>(
                                "NumberOneCoolDown", "LiveGiftComponentNumberOneCoolDown")},
        {PiggyBankComponentSpawn,
         Handler<offers::PiggyBankComponentSpawnTimer>("PiggyBankComponentSpawn", "PiggyBankComponentSpawnTimer")},
        {GemTradeAdItemTimer,
         Handler<offers::GemTradeAdItemStartTimer>("GemTradeAdItemTimer", "GemTradeAdItemStartTimer")},
        {RewardInEnvironmentSpawn, Handler<offers::RewardInEnvironmentComponentSpawnTimer>(
                                       "RewardInEnvironmentSpawn", "RewardInEnvironmentComponentSpawnTimer")},
        {CommonSideBarInformationSpawn,
         Handler<offers::SideBarInformationComponentCommonSpawnTimer>("CommonSideBarInformationSpawn",
                                                                      "SideBarInformationComponentCommonSpawnTimer")},
        {DiamondBankComponentSpawn, Handler<offers::DiamondBankComponentSpawnTimer>("DiamondBankComponentSpawn",
                                                                                    "DiamondBankComponentSpawnTimer")},
        {AutoLikeMachineSpawn,
         Handler<production::AutoLikeComponentTimer>("AutoLikeMachineSpawn", "AutoLikeComponentTimer")},
        {GetStarsTimer, Handler<production::WorldReappearTimer>("GetStarsTimer", "WorldReappearTimer")},
        {ESTurntableTipTimer, Handler<ui::ESTurnTableTipBtnTimer>("ESTurntableTipTimer", "ESTurnTableTipBtnTimer")},
        {Live, Handler<presentation::LiveComponentViewReappearTimer>("Live", "LiveComponentViewReappearTimer")},
        {LiveLike,
         Handler<presentation::LiveLikeComponentViewReappearTimer>("LiveLike", "LiveLikeComponentViewReappearTimer")},
        {LiveGift,
         Handler<presentation::LiveGiftComponentViewReappearTimer>("LiveGift", "LiveGiftComponentViewReappearTimer")},
        {ESResearchTipTimer, Handler<ui::ESResearchTipBtnTimer>("ESResearchTipTimer", "ESResearchTipBtnTimer")},
    };
    // Kept in a variable because the stages below all read it, and the entries that the loops
    // refer to belong to it.
    const framework::ClassList classes = FullGame();

    // Every key is in one of the two lists.
    std::vector<int32_t> listed = unhandled;
    // Appends the keys of the rows to the copy of the keys without a handler. The 38 rows and the
    // 5 keys without a handler make 43 keys to be compared.
    for (const auto& [key, row] : rows)
        listed.push_back(key);
    // The other side of the comparison, taken from the table of keys itself, so it grows with that
    // table without a change here.
    std::vector<int32_t> keys;
    // All, Entry and the key constants of the rows come from the TimerInvokeType namespace, which
    // the using directive at the top of this test opens.
    for (const Entry& entry : All)
        keys.push_back(entry.key);
    // The order does not matter but the number of times does. A key missing from both lists fails,
    // and so does a key that stands in both or twice in one, or one that the key table does not
    // have. On failure the matcher prints the elements without a partner, which names the key by
    // its number.
    EXPECT_THAT(listed, ::testing::UnorderedElementsAreArray(keys));

    // Only the keys are collected here. They can be read from the entries directly, so this stage
    // makes no handler.
    std::vector<int32_t> registered;
    // A key appears once for each handler registered under it. Repeated keys do no harm, because
    // the list is only asked whether it contains a key.
    for (const auto& invoke : classes.Invokes())
        registered.push_back(invoke.key);
    // Keeps the list of exceptions honest in the other direction. When one of these keys gets a
    // handler the test fails, and the key has to move to the rows, where the class and the binding
    // are then checked. The message gives the key's name, because the matcher itself knows only
    // the number.
    for (const int32_t key : unhandled)
        EXPECT_THAT(registered, ::testing::Not(::testing::Contains(key)))
            << framework::TimerInvokeType::NameOf(key) << " has a handler";

    // What CountOf expects back for each registration. It is local to this test because the event
    // test needs the same shape around a different interface.
    struct Made {
        // Owns the handler just made, so every handler made during the search is destroyed again
        // before the next one is made.
        std::unique_ptr<framework::IInvoke> instance;
        // The name of the timer key, in the same spelling that the rows use, so the two can be
        // compared as text.
        std::string boundTo;
    };
    // The constant of the pair is not needed any more at this point; it was used for the coverage
    // check above. From here on the row alone decides, by its class and its key name.
    for (const auto& [key, row] : rows) {
        // Declared inside the loop so that it starts empty for every row. Declared outside, it
        // could carry the binding of the row before into the messages of this one.
        std::string boundTo;
        // Scans all timer registrations for this row's class. The lambda passed in makes the
        // handler of one entry and notes the name of the key it sits under.
        const int count = CountOf(
            classes.Invokes(), row,
            [](const framework::ClassList::InvokeEntry& entry) {
                // An entry has its key beside its factory, so the binding comes from the
                // registration and not from the handler. NameOf turns the number into text, so a
                // mismatch reads as two names and not as two numbers.
                return Made{entry.create(), std::string(framework::TimerInvokeType::NameOf(entry.key))};
            },
            boundTo);
        // Covers a handler that is missing and one that is registered twice, and the printed count
        // tells which of them it is. The loop continues, so one run reports every row that is
        // wrong.
        EXPECT_EQ(count, 1) << row.name << " for the timer key " << row.on;
        // With a count of 0 the text is still empty and a comparison would only add a second,
        // misleading failure. With 2 or more it holds just the last binding, which says nothing
        // about the others.
        if (count == 1) {
            // Catches a handler registered under the wrong key. If SitTimer were registered under
            // Live, the count would still be 1, but the binding would read Live where the row says
            // Audience, and this comparison would fail.
            EXPECT_EQ(boundTo, row.on) << row.name;
        }
    }
}

// Checks both directions: each row must find its handler class registered once and for the named
// event, and each registered handler must have a row. Together they mean that the game registers
// exactly the classes listed. Take the event of a new row from the handler's own type and not from
// its class name: DiamondRefreshEventUIProducerResetRefresh reacts to GemRefreshEvent, and
// DailyMidnightResetEventDailyCountReset to DailyMidnightCycleEvent. Some event names, such as
// UnlockFirstProducer and PiggyBankSpawn, have no Event ending. The order of the rows says nothing
// about the order in which handlers run.
TEST(WholeModel, EveryEventTheModelReactsToReachesTheHandlersOfTheModel) {
    // The model's handlers of each event, and the world and line views'; the other views' and the windows'
    // handlers of the same events are not in this build. The store's and the battle pass's grant handlers are the grant
    // road's slots. Nothing switches ads back on, so EnableAdEvent is never published and has no handler.
    const std::vector<HandlerRow> rows = {
        Handler<CodeLoadCompleteLoading>("CodeLoadCompleteEvent", "CodeLoadCompleteLoading"),
        Handler<framework::AppFocusEventSave>("AppFocusEvent", "AppFocusEventSave"),
        Handler<economy::AppFocusEventOfflineIncomeShow>("AppFocusEvent", "AppFocusEventOfflineIncomeShow"),
        Handler<framework::AppPauseEventSave>("AppPauseEvent", "AppPauseEventSave"),
        Handler<economy::MoneyRefreshEventEventStatsRefresh>("MoneyRefreshEvent", "MoneyRefreshEventEventStatsRefresh"),
        Handler<economy::PocketGainItemEventBackpackActive>("PocketGainItemEvent", "PocketGainItemEventBackpackActive"),
        Handler<production::LiveGiftAddCountEventBackpackActive>("LiveGiftAddCountEvent",
                                                                 "LiveGiftAddCountEventBackpackActive"),
        Handler<production::ProducerLevelUpEventFeatureActivate>("ProducerLevelUpEvent",
                                                                 "ProducerLevelUpEventFeatureActivate"),
        Handler<offers::ProducerLevelUpEventCompleteTask>("ProducerLevelUpEvent", "ProducerLevelUpEventCompleteTask"),
        Handler<offers::ProducerLevelUpEventAddCount>("ProducerLevelUpEvent", "ProducerLevelUpEventAddCount"),
        Handler<production::ProducerManualAvailableEventFeatureActive>("ProducerManualAvailableEvent",
                                                                       "ProducerManualAvailableEventFeatureActive"),
        Handler<production::ProducerStarEventWorldProgress>("ProducerStarEvent", "ProducerStarEventWorldProgress"),
        Handler<offers::ProducerStarEventCompleteTask>("ProducerStarEvent", "ProducerStarEventCompleteTask"),
        Handler<production::ProducerReplaceItemEventUnlockIllustrated>("ProducerReplaceItemEvent",
                                                                       "ProducerReplaceItemEventUnlockIllustrated"),
        Handler<production::ResearchUpgradeEventCheckConductorUnlock>("ResearchUpgradeEvent",
                                                                      "ResearchUpgradeEventCheckConductorUnlock"),
        Handler<production::ResearchUpgradeEventLiveCheckUnlock>("ResearchUpgradeEvent",
                                                                 "ResearchUpgradeEventLiveCheckUnlock"),
        Handler<offers::StoreSpecialProductionLineEventRefresh>("StoreSpecialProductionLineEvent",
                                                                "StoreSpecialProductionLineEventRefresh"),
        Handler<production::SitFeatureActiveEventLoadAudience>("SitFeatureActiveEvent",
                                                               "SitFeatureActiveEventLoadAudience"),
        Handler<production::LiveAudienceAddEventView>("LiveAudienceAddEvent", "LiveAudienceAddEventView"),
        Handler<production::ShowWorldEventLiveComponentStart>("ShowWorldEvent", "ShowWorldEventLiveComponentStart"),
        Handler<offers::ShowWorldEventCheckChildView>("ShowWorldEvent", "ShowWorldEventCheckChildView"),
        Handler<production::HideWorldEventLiveComponentStop>("HideWorldEvent", "HideWorldEventLiveComponentStop"),
        Handler<production::GiftRewardEventAddGift>("GiftRewardEvent", "GiftRewardEventAddGift"),
        Handler<production::UnlockGiftRewardEventUnlockGift>("UnlockGiftRewardEvent",
                                                             "UnlockGiftRewardEventUnlockGift"),
        Handler<production::MusicCoinRandomGiftEventRandom>("MusicCoinRandomGiftEvent",
                                                            "MusicCoinRandomGiftEventRandom"),
        Handler<production::WorldResetEventCheckLiveGift>("WorldResetEvent", "WorldResetEventCheckLiveGift"),
        Handler<production::AutoLikeMachineSpawnEventAddLiveLike>("AutoLikeMachineSpawnEvent",
                                                                  "AutoLikeMachineSpawnEventAddLiveLike"),
        Handler<production::SpecialAdEasyLikeEventAddLiveLike>("SpecialAdEasyLikeEvent",
                                                               "SpecialAdEasyLikeEventAddLiveLike"),
        Handler<production::AddMoneyCheckAchievementEventAchievementUnlock>(
            "AddMoneyCheckAchievementEvent", "AddMoneyCheckAchievementEventAchievementUnlock"),
        Handler<offers::LiveGiftComponentUnlockEventUnlockSpecialAd>("LiveGiftComponentUnlockEvent",
                                                                     "LiveGiftComponentUnlockEventUnlockSpecialAd"),
        Handler<offers::AdInterstitialShowEventRefresh>("AdInterstitialShowEvent", "AdInterstitialShowEventRefresh"),
        Handler<offers::ShowWindowEventEventAdInterstitialShow>("ShowWindowEvent",
                                                                "ShowWindowEventEventAdInterstitialShow"),
        Handler<offers::HideWindowEventAdInterstitialShow>("HideWindowEvent", "HideWindowEventAdInterstitialShow"),
        Handler<offers::TouchFingerDownEventAdInterstitialRefresh>("TouchFingerDownEvent",
                                                                   "TouchFingerDownEventAdInterstitialRefresh"),
        Handler<presentation::TouchFingerDownEventCameraRefresh>("TouchFingerDownEvent",
                                                                 "TouchFingerDownEventCameraRefresh"),
        Handler<presentation::TouchFingerMoveEventCameraRefresh>("TouchFingerMoveEvent",
                                                                 "TouchFingerMoveEventCameraRefresh"),
        Handler<ui::ShowCurrencyEventUICurrencyBarRefresh>("ShowCurrencyEvent",
                                                           "ShowCurrencyEventUICurrencyBarRefresh"),
        Handler<ui::HideCurrencyEventUICurrencyBarRefresh>("HideCurrencyEvent",
                                                           "HideCurrencyEventUICurrencyBarRefresh"),
        Handler<ui::ConductorLevelUpEventUICurrencyBarRefresh>("ConductorLevelUpEvent",
                                                               "ConductorLevelUpEventUICurrencyBarRefresh"),
        Handler<ui::ProducerManualAvailableEventUICurrencyBarRefresh>(
            "ProducerManualAvailableEvent", "ProducerManualAvailableEventUICurrencyBarRefresh"),
        Handler<ui::RateFeatureActivateEventUIRateShow>("RateFeatureActivateEvent",
                                                        "RateFeatureActivateEventUIRateShow"),
        Handler<ui::HideWindowEventUIRewardShowNext>("HideWindowEvent", "HideWindowEventUIRewardShowNext"),
        Handler<presentation::ShowWorldEventViewRefresh>("ShowWorldEvent", "ShowWorldEventViewRefresh"),
        Handler<presentation::HideWorldEventViewRefresh>("HideWorldEvent", "HideWorldEventViewRefresh"),
        Handler<presentation::MoneyRefreshEventWorldViewRefresh>("MoneyRefreshEvent",
                                                                 "MoneyRefreshEventWorldViewRefresh"),
        Handler<presentation::ProducerLevelUpEventWorldViewRefresh>("ProducerLevelUpEvent",
                                                                    "ProducerLevelUpEventWorldViewRefresh"),
        Handler<presentation::ProducerManualAvailableEventWorldViewRefresh>(
            "ProducerManualAvailableEvent", "ProducerManualAvailableEventWorldViewRefresh"),
        Handler<presentation::ProducerUnlockEventWorldViewRefresh>("ProducerUnlockEvent",
                                                                   "ProducerUnlockEventWorldViewRefresh"),
        Handler<presentation::WorldResetEventWorldViewRefresh>("WorldResetEvent", "WorldResetEventWorldViewRefresh"),
        Handler<presentation::MoneyRefreshEventProductionLineViewRefresh>("MoneyRefreshEvent",
                                                                          "MoneyRefreshEventProductionLineViewRefresh"),
        Handler<presentation::GemRefreshEventProductionLineViewRefresh>("GemRefreshEvent",
                                                                        "GemRefreshEventProductionLineViewRefresh"),
        Handler<presentation::RemoveAdEventProductionLineViewRefresh>("RemoveAdEvent",
                                                                      "RemoveAdEventProductionLineViewRefresh"),
        Handler<presentation::ProductionLineUnlockEventProductionLineViewRefresh>(
            "ProductionLineUnlockEvent", "ProductionLineUnlockEventProductionLineViewRefresh"),
        Handler<presentation::ProductionLineAvailableFinishEventViewRefresh>(
            "ProductionLineAvailableFinishEvent", "ProductionLineAvailableFinishEventViewRefresh"),
        Handler<presentation::ProductionLineManuelAvailableEventViewRefresh>(
            "ProductionLineManuelAvailableEvent", "ProductionLineManuelAvailableEventViewRefresh"),
        Handler<presentation::ProducerUnlockEventProductionLineViewRefresh>(
            "ProducerUnlockEvent", "ProducerUnlockEventProductionLineViewRefresh"),
        Handler<presentation::MoneyRefreshEventProductionLineUnlockNext>("MoneyRefreshEvent",
                                                                         "MoneyRefreshEventProductionLineUnlockNext"),
        Handler<presentation::CatAdTimerStartEventProducerViewRefresh>("CatAdTimerStartEvent",
                                                                       "CatAdTimerStartEventProducerViewRefresh"),
        Handler<presentation::GemRefreshEventProducerViewRefresh>("GemRefreshEvent",
                                                                  "GemRefreshEventProducerViewRefresh"),
        Handler<presentation::MoneyRefreshEventProducerViewRefresh>("MoneyRefreshEvent",
                                                                    "MoneyRefreshEventProducerViewRefresh"),
        Handler<presentation::RemoveAdEventProducerViewRefresh>("RemoveAdEvent", "RemoveAdEventProducerViewRefresh"),
        Handler<presentation::ProducerAdAddPeopleEventProducerViewRefresh>(
            "ProducerAdAddPeopleEvent", "ProducerAdAddPeopleEventProducerViewRefresh"),
        Handler<presentation::ProducerAvailableEventViewRefresh>("ProducerAvailableEvent",
                                                                 "ProducerAvailableEventViewRefresh"),
        Handler<presentation::ProducerLevelUpEventProducerViewRefresh>("ProducerLevelUpEvent",
                                                                       "ProducerLevelUpEventProducerViewRefresh"),
        Handler<presentation::ProducerManualAvailableEventViewRefresh>("ProducerManualAvailableEvent",
                                                                       "ProducerManualAvailableEventViewRefresh"),
        Handler<presentation::ProducerReplaceItemEventProducerViewRefresh>(
            "ProducerReplaceItemEvent", "ProducerReplaceItemEventProducerViewRefresh"),
        Handler<presentation::ProducerResetEventProducerViewRefresh>("ProducerResetEvent",
                                                                     "ProducerResetEventProducerViewRefresh"),
        Handler<presentation::ProducerStarEventProducerViewRefresh>("ProducerStarEvent",
                                                                    "ProducerStarEventProducerViewRefresh"),
        Handler<presentation::ProducerUnlockEventProducerViewRefresh>("ProducerUnlockEvent",
                                                                      "ProducerUnlockEventProducerViewRefresh"),
        Handler<presentation::ShowWorldEventProducerViewPlayAnim>("ShowWorldEvent",
                                                                  "ShowWorldEventProducerViewPlayAnim"),
        Handler<presentation::TimeScalePauseEventItemRefresh>("TimeScalePauseEvent", "TimeScalePauseEventItemRefresh"),
        Handler<presentation::TimeScaleRestartEventItemViewRefresh>("TimeScaleRestartEvent",
                                                                    "TimeScaleRestartEventItemViewRefresh"),
        Handler<ui::TimeScalePauseEventUIAdInterstitialTipRefresh>("TimeScalePauseEvent",
                                                                   "TimeScalePauseEventUIAdInterstitialTipRefresh"),
        Handler<ui::TimeScaleRestartEventUIAdInterstitialTipRefresh>("TimeScaleRestartEvent",
                                                                     "TimeScaleRestartEventUIAdInterstitialTipRefresh"),
        Handler<ui::GemRefreshEventUIAutoMachineRefresh>("GemRefreshEvent", "GemRefreshEventUIAutoMachineRefresh"),
        Handler<ui::GemTradePurchaseItemPurchaseSuccessEventHandleUIRewardInfo>(
            "GemTradePurchaseItemPurchaseSuccessEvent", "GemTradePurchaseItemPurchaseSuccessEventHandleUIRewardInfo"),
        Handler<ui::MusicalCoinTradePurchaseItemPurchaseSuccessEventHandleUIRewardInfo>(
            "MusicalCoinTradePurchaseItemPurchaseSuccessEvent",
            "MusicalCoinTradePurchaseItemPurchaseSuccessEventHandleUIRewardInfo"),
        Handler<ui::AdTicketPackagePurchaseEventHandleUIRewardInfo>("AdTicketPackagePurchaseEvent",
                                                                    "AdTicketPackagePurchaseEventHandleUIRewardInfo"),
        Handler<ui::GiftPackagePurchaseEventHandleUIRewardInfo>("GiftPackagePurchaseEvent",
                                                                "GiftPackagePurchaseEventHandleUIRewardInfo"),
        Handler<ui::NewbiePackagePurchaseEventHandleUIRewardInfo>("NewbiePackagePurchaseEvent",
                                                                  "NewbiePackagePurchaseEventHandleUIRewardInfo"),
        Handler<ui::StoreSpecialProductionLineEventHandleUIRewardInfo>(
            "StoreSpecialProductionLineEvent", "StoreSpecialProductionLineEventHandleUIRewardInfo"),
        Handler<ui::RemoveAllAdsPermanentlyPurchaseEventHandleUIRewardInfo>(
            "RemoveAllAdsPermanentlyPurchaseEvent", "RemoveAllAdsPermanentlyPurchaseEventHandleUIRewardInfo"),
        Handler<ui::RemoveInterstitialAdPurchaseEventHandleUIRewardInfo>(
            "RemoveInterstitialAdPurchaseEvent", "RemoveInterstitialAdPurchaseEventHandleUIRewardInfo"),
        Handler<ui::RemoveRewardAdPurchaseEventHandleUIRewardInfo>("RemoveRewardAdPurchaseEvent",
                                                                   "RemoveRewardAdPurchaseEventHandleUIRewardInfo"),
        Handler<ui::RemoveAllAdsPermanentlyPurchaseEventHideUIAdRemove>(
            "RemoveAllAdsPermanentlyPurchaseEvent", "RemoveAllAdsPermanentlyPurchaseEventHideUIAdRemove"),
        Handler<ui::RemoveInterstitialAdPurchaseEventHideUIAdRemove>("RemoveInterstitialAdPurchaseEvent",
                                                                     "RemoveInterstitialAdPurchaseEventHideUIAdRemove"),
        Handler<ui::AdTicketPackageDailyTimesResetEventUIInGameStoreRefresh>(
            "AdTicketPackageDailyTimesResetEvent", "AdTicketPackageDailyTimesResetEventUIInGameStoreRefresh"),
        Handler<ui::AlarmClockTradePurchaseItemDailyTimesRefreshEventUIInGameStoreRefresh>(
            "AlarmClockTradePurchaseItemDailyTimesRefreshEvent",
            "AlarmClockTradePurchaseItemDailyTimesRefreshEventUIInGameStoreRefresh"),
        Handler<ui::ConductorUnlockEventUIInGameStoreRefresh>("ConductorUnlockEvent",
                                                              "ConductorUnlockEventUIInGameStoreRefresh"),
        Handler<ui::FirstChargePackageActiveEventUIInGameStoreRefresh>(
            "FirstChargePackageActiveEvent", "FirstChargePackageActiveEventUIInGameStoreRefresh"),
        Handler<ui::GemTradeAdItemDailyTimesRefreshEventUIInGameStore>(
            "GemTradeAdItemDailyTimesRefreshEvent", "GemTradeAdItemDailyTimesRefreshEventUIInGameStore"),
        Handler<ui::GetFreePackageRewardEventUIInGameStoreRefresh>("GetFreePackageRewardEvent",
                                                                   "GetFreePackageRewardEventUIInGameStoreRefresh"),
        Handler<ui::GiftPackageDailyTimesResetEventUIInGameStoreRefresh>(
            "GiftPackageDailyTimesResetEvent", "GiftPackageDailyTimesResetEventUIInGameStoreRefresh"),
        Handler<ui::GiftPackagePurchaseEventUIInGameStoreRefresh>("GiftPackagePurchaseEvent",
                                                                  "GiftPackagePurchaseEventUIInGameStoreRefresh"),
        Handler<ui::MusicalCoinTradeAdItemDailyTimesRefreshEventUIInGameStoreRefresh>(
            "MusicalCoinTradeAdItemDailyTimesRefreshEvent",
            "MusicalCoinTradeAdItemDailyTimesRefreshEventUIInGameStoreRefresh"),
        Handler<ui::MusicalCoinTradePurchaseItemPurchaseSuccessEventUIInGameStoreRefresh>(
            "MusicalCoinTradePurchaseItemPurchaseSuccessEvent",
            "MusicalCoinTradePurchaseItemPurchaseSuccessEventUIInGameStoreRefresh"),
        Handler<ui::NewbiePackagePurchaseEventUIInGameStoreRefresh>("NewbiePackagePurchaseEvent",
                                                                    "NewbiePackagePurchaseEventUIInGameStoreRefresh"),
        Handler<ui::PocketGainAdTicketEventUIInGameStoreRefresh>("PocketGainAdTicketEvent",
                                                                 "PocketGainAdTicketEventUIInGameStoreRefresh"),
        Handler<ui::PocketUseEventUIInGameStoreRefresh>("PocketUseEvent", "PocketUseEventUIInGameStoreRefresh"),
        Handler<ui::PropTradePurchaseItemDailyTimesRefreshEventUIInGameStoreRefresh>(
            "PropTradePurchaseItemDailyTimesRefreshEvent",
            "PropTradePurchaseItemDailyTimesRefreshEventUIInGameStoreRefresh"),
        Handler<ui::RandomGiftComponentDailyTimesRefreshEventUIinGameStoreRefresh>(
            "RandomGiftComponentDailyTimesRefreshEvent",
            "RandomGiftComponentDailyTimesRefreshEventUIinGameStoreRefresh"),
        Handler<ui::RemoveAdEventUIInGameStore>("RemoveAdEvent", "RemoveAdEventUIInGameStore"),
        Handler<ui::RemoveAllAdsPermanentlyPurchaseEventUIInGameStoreRefresh>(
            "RemoveAllAdsPermanentlyPurchaseEvent", "RemoveAllAdsPermanentlyPurchaseEventUIInGameStoreRefresh"),
        Handler<ui::RemoveInterstitialAdPurchaseEventUIInGameStoreRefresh>(
            "RemoveInterstitialAdPurchaseEvent", "RemoveInterstitialAdPurchaseEventUIInGameStoreRefresh"),
        Handler<ui::RemoveRewardAdPurchaseEventUIInGameStoreRefresh>("RemoveRewardAdPurchaseEvent",
                                                                     "RemoveRewardAdPurchaseEventUIInGameStoreRefresh"),
        Handler<ui::StoreGemAdActionRepeatedEventUIInGameStoreRefresh>(
            "StoreGemAdActionRepeatedEvent", "StoreGemAdActionRepeatedEventUIInGameStoreRefresh"),
        Handler<ui::StoreGemAdActionStartEventUIInGameStoreRefresh>("StoreGemAdActionStartEvent",
                                                                    "StoreGemAdActionStartEventUIInGameStoreRefresh"),
        Handler<ui::StoreGemAdActionStopEventUIInGameStoreRefresh>("StoreGemAdActionStopEvent",
                                                                   "StoreGemAdActionStopEventUIInGameStoreRefresh"),
        Handler<ui::StoreSpecialProductionLineEventUIInGameStoreRefresh>(
            "StoreSpecialProductionLineEvent", "StoreSpecialProductionLineEventUIInGameStoreRefresh"),
        Handler<ui::GetFreePackageRewardEventHandleUIRewardInfo>("GetFreePackageRewardEvent",
                                                                 "GetFreePackageRewardEventHandleUIRewardInfo"),
        Handler<ui::NumberOneActionStopEventUICheckShow>("NumberOneActionStopEvent",
                                                         "NumberOneActionStopEventUICheckShow"),
        Handler<ui::LiveLikeGetRewardEventUILiveLikesRefresh>("LiveLikeGetRewardEvent",
                                                              "LiveLikeGetRewardEventUILiveLikesRefresh"),
        Handler<ui::NumberOneActionStartEventUIMainRefresh>("NumberOneActionStartEvent",
                                                            "NumberOneActionStartEventUIMainRefresh"),
        Handler<ui::NumberOneActionStopEventUIMainRefresh>("NumberOneActionStopEvent",
                                                           "NumberOneActionStopEventUIMainRefresh"),
        Handler<ui::LiveLikeAddEventUIMainRefresh>("LiveLikeAddEvent", "LiveLikeAddEventUIMainRefresh"),
        Handler<ui::SendLiveGiftEventUIMainRefresh>("SendLiveGiftEvent", "SendLiveGiftEventUIMainRefresh"),
        Handler<ui::TouchFingerDownEventUIMainRefresh>("TouchFingerDownEvent", "TouchFingerDownEventUIMainRefresh"),
        Handler<ui::LiveGiftClearMoneyEventUIBackpackRefresh>("LiveGiftClearMoneyEvent",
                                                              "LiveGiftClearMoneyEventUIBackpackRefresh"),
        Handler<ui::PocketUseEventUIBackpackRefresh>("PocketUseEvent", "PocketUseEventUIBackpackRefresh"),
        Handler<ui::BattlePassAddExpEventUIBattlePassRefresh>("BattlePassAddExpEvent",
                                                              "BattlePassAddExpEventUIBattlePassRefresh"),
        Handler<ui::BattlePassLevelUpEventUIBattlePassRefresh>("BattlePassLevelUpEvent",
                                                               "BattlePassLevelUpEventUIBattlePassRefresh"),
        Handler<ui::BattlePassPurchaseEventUIBattlePassRefresh>("BattlePassPurchaseEvent",
                                                                "BattlePassPurchaseEventUIBattlePassRefresh"),
        Handler<ui::BattlePassTaskAddExpEventUIBattlePassRefresh>("BattlePassTaskAddExpEvent",
                                                                  "BattlePassTaskAddExpEventUIBattlePassRefresh"),
        Handler<ui::BattlePassTaskLevelUpEventUIBattlePassRefresh>("BattlePassTaskLevelUpEvent",
                                                                   "BattlePassTaskLevelUpEventUIBattlePassRefresh"),
        Handler<ui::GemRefreshEventUIBattlePassRefresh>("GemRefreshEvent", "GemRefreshEventUIBattlePassRefresh"),
        Handler<ui::MusicalCoinRefreshEventUIBattlePassRefresh>("MusicalCoinRefreshEvent",
                                                                "MusicalCoinRefreshEventUIBattlePassRefresh"),
        Handler<ui::BattlePassPurchaseEventHandleUIRewardInfo>("BattlePassPurchaseEvent",
                                                               "BattlePassPurchaseEventHandleUIRewardInfo"),
        Handler<ui::BattlePassCurrencyPackPurchaseItemPurchaseSuccessEventHandleUIRewardInfo>(
            "BattlePassCurrencyPackPurchaseItemPurchaseSuccessEvent",
            "BattlePassCurrencyPackPurchaseItemPurchaseSuccessEventHandleUIRewardInfo"),
        Handler<ui::AdTicketPackageDailyTimesResetEventUIBattlePassStoreRefresh>(
            "AdTicketPackageDailyTimesResetEvent", "AdTicketPackageDailyTimesResetEventUIBattlePassStoreRefresh"),
        Handler<ui::BattlePassPointAdItemClaimRewardEventUIBattleStoreRefresh>(
            "BattlePassPointAdItemClaimRewardEvent", "BattlePassPointAdItemClaimRewardEventUIBattleStoreRefresh"),
        Handler<ui::BPMusicalCoinTradeAdItemClaimRewardEventUIBattlePassStoreRefresh>(
            "BPMusicalCoinTradeAdItemClaimRewardEvent",
            "BPMusicalCoinTradeAdItemClaimRewardEventUIBattlePassStoreRefresh"),
        Handler<ui::PocketUseEventUIBattlePassStoreRefresh>("PocketUseEvent", "PocketUseEventUIBattlePassStoreRefresh"),
        Handler<ui::RemoveAdEventUIBattleStoreRefresh>("RemoveAdEvent", "RemoveAdEventUIBattleStoreRefresh"),
        Handler<ui::BattlePassCurrencyPackPurchaseItemDailyTimesRefreshEventUIBattlePassStoreRefresh>(
            "BattlePassCurrencyPackPurchaseItemDailyTimesRefreshEvent",
            "BattlePassCurrencyPackPurchaseItemDailyTimesRefreshEventUIBattlePassStoreRefresh"),
        Handler<ui::BPMusicalCoinTradeAdItemDailyTimesRefreshEventUIBattlePassStoreRefresh>(
            "BPMusicalCoinTradeAdItemDailyTimesRefreshEvent",
            "BPMusicalCoinTradeAdItemDailyTimesRefreshEventUIBattlePassStoreRefresh"),
        Handler<ui::BattlePassPointAdItemDailyTimesRefreshEventUIBattlePassStoreRefresh>(
            "BattlePassPointAdItemDailyTimesRefreshEvent",
            "BattlePassPointAdItemDailyTimesRefreshEventUIBattlePassStoreRefresh"),
        Handler<ui::GemRefreshEventUIResearchRefresh>("GemRefreshEvent", "GemRefreshEventUIResearchRefresh"),
        Handler<ui::MoneyRefreshEventUIResearchRefresh>("MoneyRefreshEvent", "MoneyRefreshEventUIResearchRefresh"),
        Handler<ui::ResearchUpgradeEventUIResearchRefresh>("ResearchUpgradeEvent",
                                                           "ResearchUpgradeEventUIResearchRefresh"),
        Handler<ui::LiveGiftUnlockEventUIIllustratedRefresh>("LiveGiftUnlockEvent",
                                                             "LiveGiftUnlockEventUIIllustratedRefresh"),
        Handler<ui::NumberOneSendLiveGiftEventUIIllustratedRefresh>("NumberOneSendLiveGiftEvent",
                                                                    "NumberOneSendLiveGiftEventUIIllustratedRefresh"),
        Handler<ui::SendLiveGiftEventUIIllustratedRefresh>("SendLiveGiftEvent",
                                                           "SendLiveGiftEventUIIllustratedRefresh"),
        Handler<ui::LiveGiftManualAvailableEventShowUINewGift>("LiveGiftManualAvailableEvent",
                                                               "LiveGiftManualAvailableEventShowUINewGift"),
        Handler<presentation::LiveManualAvailableEventStartLiveAudienceRepeater>(
            "LiveManualAvailableEvent", "LiveManualAvailableEventStartLiveAudienceRepeater"),
        Handler<presentation::LiveLikeComponentManualAvailableEventStartLike>(
            "LiveLikeComponentManualAvailableEvent", "LiveLikeComponentManualAvailableEventStartLike"),
        Handler<presentation::LiveGiftComponentManualAvailableEventLiveViewRefresh>(
            "LiveGiftComponentManualAvailableEvent", "LiveGiftComponentManualAvailableEventLiveViewRefresh"),
        Handler<presentation::RewardInEnvironmentSpawnEventView>("RewardInEnvironmentSpawnEvent",
                                                                 "RewardInEnvironmentSpawnEventView"),
        Handler<presentation::SettingMusicEventMusicRefresh>("SettingMusicEvent", "SettingMusicEventMusicRefresh"),
        Handler<presentation::ConductorUnlockEventViewRefresh>("ConductorUnlockEvent",
                                                               "ConductorUnlockEventViewRefresh"),
        Handler<presentation::ConductorLevelUpEventPlayUpgradeParticle>("ConductorLevelUpEvent",
                                                                        "ConductorLevelUpEventPlayUpgradeParticle"),
        Handler<presentation::ShowWorldEventConductorViewPlayAnim>("ShowWorldEvent",
                                                                   "ShowWorldEventConductorViewPlayAnim"),
        Handler<presentation::SettingMusicEventConductorMusicRefresh>("SettingMusicEvent",
                                                                      "SettingMusicEventConductorMusicRefresh"),
        Handler<presentation::SpecialProductionLinePurchaseEventViewRefresh>(
            "SpecialProductionLinePurchaseEvent", "SpecialProductionLinePurchaseEventViewRefresh"),
        Handler<presentation::SpecialAdActionStartEventConductorViewRefresh>(
            "SpecialAdActionStartEvent", "SpecialAdActionStartEventConductorViewRefresh"),
        Handler<presentation::SpecialAdActionStopEventConductorViewRefresh>(
            "SpecialAdActionStopEvent", "SpecialAdActionStopEventConductorViewRefresh"),
        Handler<presentation::GemRefreshEventSitViewRefresh>("GemRefreshEvent", "GemRefreshEventSitViewRefresh"),
        Handler<presentation::MoneyRefreshEventSitViewRefresh>("MoneyRefreshEvent", "MoneyRefreshEventSitViewRefresh"),
        Handler<presentation::PocketUseEventSitViewRefresh>("PocketUseEvent", "PocketUseEventSitViewRefresh"),
        Handler<presentation::PocketGainAdTicketEventSitViewRefresh>("PocketGainAdTicketEvent",
                                                                     "PocketGainAdTicketEventSitViewRefresh"),
        Handler<presentation::SitFeatureActiveEventSitViewRefresh>("SitFeatureActiveEvent",
                                                                   "SitFeatureActiveEventSitViewRefresh"),
        Handler<presentation::SitUnlockEventSitViewRefresh>("SitUnlockEvent", "SitUnlockEventSitViewRefresh"),
        Handler<offers::RemoveAdEventAdInterStop>("RemoveAdEvent", "RemoveAdEventAdInterStop"),
        Handler<offers::RemoveInterstitialAdEventAdInterStop>("RemoveInterstitialAdEvent",
                                                              "RemoveInterstitialAdEventAdInterStop"),
        Handler<offers::RemoveAllAdsPermanentlyPurchaseEventTurntableRefresh>(
            "RemoveAllAdsPermanentlyPurchaseEvent", "RemoveAllAdsPermanentlyPurchaseEventTurntableRefresh"),
        Handler<offers::RemoveAllAdsPermanentlyPurchaseEventUnlockGemPig>(
            "RemoveAllAdsPermanentlyPurchaseEvent", "RemoveAllAdsPermanentlyPurchaseEventUnlockGemPig"),
        Handler<offers::RemoveInterstitialAdPurchaseEventUnlockGemPig>("RemoveInterstitialAdPurchaseEvent",
                                                                       "RemoveInterstitialAdPurchaseEventUnlockGemPig"),
        Handler<offers::InGameStoreFeatureActiveEventStartAction>("InGameStoreFeatureActiveEvent",
                                                                  "InGameStoreFeatureActiveEventStartAction"),
        Handler<offers::PackageGrantedEventGrantRoad>("PackageGrantedEvent", "PackageGrantedEventGrantRoad"),
        Handler<production::DailyMidnightCycleEventStarAdReset>("DailyMidnightCycleEvent",
                                                                "DailyMidnightCycleEventStarAdReset"),
        Handler<offers::DailyMidnightCycleEventSideBarAdReset>("DailyMidnightCycleEvent",
                                                               "DailyMidnightCycleEventSideBarAdReset"),
        Handler<offers::DailyMidnightCycleEventSpecialAdReset>("DailyMidnightCycleEvent",
                                                               "DailyMidnightCycleEventSpecialAdReset"),
        Handler<offers::DailyMidnightCycleEventSideBarSelectiveFeatureReset>(
            "DailyMidnightCycleEvent", "DailyMidnightCycleEventSideBarSelectiveFeatureReset"),
        Handler<offers::DailyMidnightCycleEventFlyingObjectReset>("DailyMidnightCycleEvent",
                                                                  "DailyMidnightCycleEventFlyingObjectReset"),
        Handler<offers::DailyMidnightResetEventDailyCountReset>("DailyMidnightCycleEvent",
                                                                "DailyMidnightResetEventDailyCountReset"),
        Handler<offers::DailyMidnightCycleEventGemTradeAdItemReset>("DailyMidnightCycleEvent",
                                                                    "DailyMidnightCycleEventGemTradeAdItemReset"),
        Handler<offers::DailyMidnightCycleEventMusicalCoinAdItemReset>("DailyMidnightCycleEvent",
                                                                       "DailyMidnightCycleEventMusicalCoinAdItemReset"),
        Handler<offers::DailyMidnightCycleEventAlarmClockTradeItemReset>(
            "DailyMidnightCycleEvent", "DailyMidnightCycleEventAlarmClockTradeItemReset"),
        Handler<offers::DailyMidnightCycleEventPropTradePurchaseItemReset>(
            "DailyMidnightCycleEvent", "DailyMidnightCycleEventPropTradePurchaseItemReset"),
        Handler<offers::DailyMidnightCycleEventRandomGiftRest>("DailyMidnightCycleEvent",
                                                               "DailyMidnightCycleEventRandomGiftRest"),
        Handler<offers::DailyMidnightCycleEventAdTicketPackageResetTimes>(
            "DailyMidnightCycleEvent", "DailyMidnightCycleEventAdTicketPackageResetTimes"),
        Handler<offers::DailyMidnightCycleEventGiftPackageReset>("DailyMidnightCycleEvent",
                                                                 "DailyMidnightCycleEventGiftPackageReset"),
        Handler<offers::DailyMidnightCycleEventBattlePassCurrencyPackResetTimes>(
            "DailyMidnightCycleEvent", "DailyMidnightCycleEventBattlePassCurrencyPackResetTimes"),
        Handler<offers::DailyMidnightCycleEventBattlePassPointAdItem>("DailyMidnightCycleEvent",
                                                                      "DailyMidnightCycleEventBattlePassPointAdItem"),
        Handler<offers::DailyMidnightCycleEventBattlePassMusicalCoinTradeAdItem>(
            "DailyMidnightCycleEvent", "DailyMidnightCycleEventBattlePassMusicalCoinTradeAdItem"),
        // The main window's bindings.
        Handler<ui::MoneyRefreshEventEventUIMainRefresh>("MoneyRefreshEvent", "MoneyRefreshEventEventUIMainRefresh"),
        Handler<ui::GemRefreshEventEventUIMainRefresh>("GemRefreshEvent", "GemRefreshEventEventUIMainRefresh"),
        Handler<ui::MusicalCoinRefreshEventUIMainRefresh>("MusicalCoinRefreshEvent",
                                                          "MusicalCoinRefreshEventUIMainRefresh"),
        Handler<ui::WorldSaleMoneyRefreshEventUIMainRefresh>("WorldSaleMoneyRefreshEvent",
                                                             "WorldSaleMoneyRefreshEventUIMainRefresh"),
        Handler<ui::ProducerUnlockEventUIMainRefresh>("ProducerUnlockEvent", "ProducerUnlockEventUIMainRefresh"),
        Handler<ui::ProducerLevelUpEventUIMainRefresh>("ProducerLevelUpEvent", "ProducerLevelUpEventUIMainRefresh"),
        Handler<ui::ProducerResetUpEventUIMainRefresh>("ProducerResetEvent", "ProducerResetUpEventUIMainRefresh"),
        Handler<ui::ResearchFeatureActivateEventUIMainRefresh>("ResearchFeatureActivateEvent",
                                                               "ResearchFeatureActivateEventUIMainRefresh"),
        Handler<ui::ResearchUpgradeEventUIMainRefresh>("ResearchUpgradeEvent", "ResearchUpgradeEventUIMainRefresh"),
        Handler<ui::AchievementActiveEventUIMainRefresh>("AchievementActiveEvent",
                                                         "AchievementActiveEventUIMainRefresh"),
        Handler<ui::AchievementLevelUpEventUIMainRefresh>("AchievementLevelUpEvent",
                                                          "AchievementLevelUpEventUIMainRefresh"),
        Handler<ui::IllustratedFeatureActivateEventUIMainRefresh>("IllustratedFeatureActivateEvent",
                                                                  "IllustratedFeatureActivateEventUIMainRefresh"),
        Handler<ui::IllustratedUnlockEventUIMainRefresh>("IllustratedUnlockEvent",
                                                         "IllustratedUnlockEventUIMainRefresh"),
        Handler<ui::WorldUnlockEventUIMainRefresh>("WorldUnlockEvent", "WorldUnlockEventUIMainRefresh"),
        Handler<ui::TouchFingerMoveEventUIMainRefresh>("TouchFingerMoveEvent", "TouchFingerMoveEventUIMainRefresh"),
        Handler<ui::ProductionLineAvailableFinishEventUIMainRefresh>("ProductionLineAvailableFinishEvent",
                                                                     "ProductionLineAvailableFinishEventUIMainRefresh"),
        Handler<ui::InGameStoreFeatureActiveEventUIMainRefresh>("InGameStoreFeatureActiveEvent",
                                                                "InGameStoreFeatureActiveEventUIMainRefresh"),
        Handler<ui::UIMainAdGemFeatureActiveEventUIMainRefresh>("UIMainAdGemFeatureActiveEvent",
                                                                "UIMainAdGemFeatureActiveEventUIMainRefresh"),
        Handler<ui::UIMainNoAdFeatureActiveEventUIMainRefresh>("UIMainNoAdFeatureActiveEvent",
                                                               "UIMainNoAdFeatureActiveEventUIMainRefresh"),
        Handler<ui::RemoveAdEventUIMainRefresh>("RemoveAdEvent", "RemoveAdEventUIMainRefresh"),
        Handler<ui::StoreGemAdActionStartEventUIMainRefresh>("StoreGemAdActionStartEvent",
                                                             "StoreGemAdActionStartEventUIMainRefresh"),
        Handler<ui::StoreGemAdActionStopEventUIMainRefresh>("StoreGemAdActionStopEvent",
                                                            "StoreGemAdActionStopEventUIMainRefresh"),
        Handler<ui::StoreGemAdActionRepeatedEventUIMainRefresh>("StoreGemAdActionRepeatedEvent",
                                                                "StoreGemAdActionRepeatedEventUIMainRefresh"),
        Handler<ui::TurntableUnlockEventUIMainRefresh>("TurntableUnlockEvent", "TurntableUnlockEventUIMainRefresh"),
        Handler<ui::ResetDailyTimesEventUIMainRefresh>("TurntableResetDailyTimesEvent",
                                                       "ResetDailyTimesEventUIMainRefresh"),
        Handler<ui::TurntableResetDailyTimesEventUILuckyTurntableRefresh>(
            "TurntableResetDailyTimesEvent", "TurntableResetDailyTimesEventUILuckyTurntableRefresh"),
        Handler<ui::TurntableRefreshDailyFreeTimesEventUILuckyTurntableRefresh>(
            "TurntableRefreshDailyFreeTimesEvent", "TurntableRefreshDailyFreeTimesEventUILuckyTurntableRefresh"),
        Handler<ui::RemoveAdEventUILuckyTurntableRefresh>("RemoveAdEvent", "RemoveAdEventUILuckyTurntableRefresh"),
        Handler<ui::DiamondBankSpawnUIMainRefresh>("DiamondBankSpawn", "DiamondBankSpawnUIMainRefresh"),
        Handler<ui::BattlePassGetNormalRewardEventUIMainRefresh>("BattlePassGetNormalRewardEvent",
                                                                 "BattlePassGetNormalRewardEventUIMainRefresh"),
        Handler<ui::BattlePassGetHighRewardEventUIMainRefresh>("BattlePassGetHighRewardEvent",
                                                               "BattlePassGetHighRewardEventUIMainRefresh"),
        Handler<ui::BattlePassTaskLevelUpEventUIMainRefresh>("BattlePassTaskLevelUpEvent",
                                                             "BattlePassTaskLevelUpEventUIMainRefresh"),
        Handler<ui::PocketGainItemEventUIMainBackpackBtnRefresh>("PocketGainItemEvent",
                                                                 "PocketGainItemEventUIMainBackpackBtnRefresh"),
        Handler<ui::WorldUnlockFeatureEventUIMainRefresh>("WorldUnlockFeatureEvent",
                                                          "WorldUnlockFeatureEventUIMainRefresh"),
        Handler<ui::BattlePassActivateEventUIMainRefresh>("BattlePassActivateEvent",
                                                          "BattlePassActivateEventUIMainRefresh"),
        Handler<ui::BackpackFeatureActiveEventUIMainRefresh>("BackpackFeatureActiveEvent",
                                                             "BackpackFeatureActiveEventUIMainRefresh"),
        Handler<ui::AutoLikeActivateEventUIMainRefresh>("AutoLikeActivateEvent", "AutoLikeActivateEventUIMainRefresh"),
        Handler<ui::LiveManualAvailableEventUIMainRefresh>("LiveManualAvailableEvent",
                                                           "LiveManualAvailableEventUIMainRefresh"),
        Handler<ui::LiveGiftComponentManualAvailableEventUIMainRefresh>(
            "LiveGiftComponentManualAvailableEvent", "LiveGiftComponentManualAvailableEventUIMainRefresh"),
        Handler<ui::LiveLikeComponentManualAvailableEventUIMainRefresh>(
            "LiveLikeComponentManualAvailableEvent", "LiveLikeComponentManualAvailableEventUIMainRefresh"),
        Handler<ui::LiveLikeUnlockEventUIMainRefresh>("LiveLikeUnlockEvent", "LiveLikeUnlockEventUIMainRefresh"),
        Handler<ui::LiveGiftAddMoneyEventUIMainRefresh>("LiveGiftAddMoneyEvent", "LiveGiftAddMoneyEventUIMainRefresh"),
        Handler<ui::LiveGiftClearMoneyEventUIMainRefresh>("LiveGiftClearMoneyEvent",
                                                          "LiveGiftClearMoneyEventUIMainRefresh"),
        Handler<ui::LiveAudienceAddEventUIMainRefresh>("LiveAudienceAddEvent", "LiveAudienceAddEventUIMainRefresh"),
        Handler<ui::NumberOneCoolDownStartEventUIMainRefresh>("NumberOneCoolDownStartEvent",
                                                              "NumberOneCoolDownStartEventUIMainRefresh"),
        Handler<ui::NumberOneCoolDownStopEventUIMainRefresh>("NumberOneCoolDownStopEvent",
                                                             "NumberOneCoolDownStopEventUIMainRefresh"),
        Handler<ui::LiveLikeGetRewardEventUIMainRefresh>("LiveLikeGetRewardEvent",
                                                         "LiveLikeGetRewardEventUIMainRefresh"),
        Handler<ui::SendLiveGiftEventUIMainBackpackBtnRefresh>("SendLiveGiftEvent",
                                                               "SendLiveGiftEventUIMainBackpackBtnRefresh"),
        Handler<ui::LiveGiftComponentUnlockEventCreatTipBtn>("LiveGiftComponentUnlockEvent",
                                                             "LiveGiftComponentUnlockEventCreatTipBtn"),
        Handler<ui::LiveLikeComponentUnlockEventCreatTipBtn>("LiveLikeComponentUnlockEvent",
                                                             "LiveLikeComponentUnlockEventCreatTipBtn"),
        Handler<ui::LiveGiftUnlockEventCreatTipBtn>("LiveGiftUnlockEvent", "LiveGiftUnlockEventCreatTipBtn"),
        Handler<ui::SideBarInformationSpawnEventUIMainRefresh>("SideBarInformationSpawnEvent",
                                                               "SideBarInformationSpawnEventUIMainRefresh"),
        Handler<ui::CommonSideBarInformationSpawnEventUIMainRefresh>("CommonSideBarInformationSpawnEvent",
                                                                     "CommonSideBarInformationSpawnEventUIMainRefresh"),
        Handler<ui::HideWorldEventUIMainClear>("HideWorldEvent", "HideWorldEventUIMainClear"),
        Handler<ui::ShowWorldEventUIMainSidebarInformation>("ShowWorldEvent", "ShowWorldEventUIMainSidebarInformation"),
        Handler<ui::ShowWorldEventSideBarSelectiveFeature>("ShowWorldEvent", "ShowWorldEventSideBarSelectiveFeature"),
        Handler<ui::ShowWorldEventSpecialAd>("ShowWorldEvent", "ShowWorldEventSpecialAd"),
        Handler<ui::ShowWorldEventUIMainRefresh>("ShowWorldEvent", "ShowWorldEventUIMainRefresh"),
        Handler<ui::SideBarFeatureActivateEventUIMainRefresh>("SideBarFeatureActivateEvent",
                                                              "SideBarFeatureActivateEventUIMainRefresh"),
        Handler<ui::SideBarAdReappearFinishEventUIMainRefresh>("SideBarAdReappearFinishEvent",
                                                               "SideBarAdReappearFinishEventUIMainRefresh"),
        Handler<ui::SideBarAdDailyTimesResetEventUIMainRefresh>("SideBarAdDailyTimesResetEvent",
                                                                "SideBarAdDailyTimesResetEventUIMainRefresh"),
        Handler<ui::SideBarAdActionStartEventUIMainRefresh>("SideBarAdActionStartEvent",
                                                            "SideBarAdActionStartEventUIMainRefresh"),
        Handler<ui::SideBarAdActionStopEventUIMainRefresh>("SideBarAdActionStopEvent",
                                                           "SideBarAdActionStopEventUIMainRefresh"),
        Handler<ui::SpecialAdActionStartEventUIMainRefresh>("SpecialAdActionStartEvent",
                                                            "SpecialAdActionStartEventUIMainRefresh"),
        Handler<ui::SpecialAdActionStopEventUIMainRefresh>("SpecialAdActionStopEvent",
                                                           "SpecialAdActionStopEventUIMainRefresh"),
        Handler<ui::SpecialAdReappearStartEventUIMainRefresh>("SpecialAdReappearStartEvent",
                                                              "SpecialAdReappearStartEventUIMainRefresh"),
        Handler<ui::SpecialAdSpawnEventUIMainRefresh>("SpecialAdSpawnEvent", "SpecialAdSpawnEventUIMainRefresh"),
        Handler<ui::FlyingObjectActionStartEventUIMainRefresh>("FlyingObjectActionStartEvent",
                                                               "FlyingObjectActionStartEventUIMainRefresh"),
        Handler<ui::FlyingObjectActionStopEventUIMainRefresh>("FlyingObjectActionStopEvent",
                                                              "FlyingObjectActionStopEventUIMainRefresh"),
        Handler<ui::SideBarSelectiveFeatureActionStartEventUIMainRefresh>(
            "SideBarSelectiveFeatureActionStartEvent", "SideBarSelectiveFeatureActionStartEventUIMainRefresh"),
        Handler<ui::SideBarSelectiveFeatureActionStopEventUIMainRefresh>(
            "SideBarSelectiveFeatureActionStopEvent", "SideBarSelectiveFeatureActionStopEventUIMainRefresh"),
        Handler<ui::SideBarSelectiveFeatureStartReappearEventUIMainRefresh>(
            "SideBarSelectiveFeatureStartReappearEvent", "SideBarSelectiveFeatureStartReappearEventUIMainRefresh"),
        Handler<ui::SideBarSelectiveFeatureDailyTimesResetEventUIMainRefresh>(
            "SideBarSelectiveFeatureDailyTimesResetEvent", "SideBarSelectiveFeatureDailyTimesResetEventUIMainRefresh"),
        Handler<ui::SideBarSelectiveFeatureReappearFinishEventUIMainRefresh>(
            "SideBarSelectiveFeatureReappearFinishEvent", "SideBarSelectiveFeatureReappearFinishEventUIMainRefresh"),
        Handler<ui::AutoLikeLevelUpEventUIMainRefresh>("AutoLikeLevelUpEvent", "AutoLikeLevelUpEventUIMainRefresh"),
        Handler<ui::TimeScalePauseEventUIMainEffects>("TimeScalePauseEvent", "TimeScalePauseEventUIMainEffects"),
        Handler<ui::TimeScaleRestartEventUIMainEffects>("TimeScaleRestartEvent", "TimeScaleRestartEventUIMainEffects"),
        Handler<ui::UnlockFirstProducerShowUI>("UnlockFirstProducer", "UnlockFirstProducerShowUI"),
        Handler<ui::HideWindowEventShowQueuedPopup>("HideWindowEvent", "HideWindowEventShowQueuedPopup"),
        Handler<ui::FlyingObjectActionStopEventUICheckShow>("FlyingObjectActionStopEvent",
                                                            "FlyingObjectActionStopEventUICheckShow"),
        Handler<ui::PopupSpecialAdEventUISpecialShow>("PopupSpecialAdEvent", "PopupSpecialAdEventUISpecialShow"),
        Handler<ui::SpecialAdActionStopEventUICheckShow>("SpecialAdActionStopEvent",
                                                         "SpecialAdActionStopEventUICheckShow"),
        Handler<ui::SideBarSelectiveFeatureActionStopEventCheckUIShow>(
            "SideBarSelectiveFeatureActionStopEvent", "SideBarSelectiveFeatureActionStopEventCheckUIShow"),
        Handler<ui::CatAdTimerStopEventUIUpgradeRefresh>("CatAdTimerStopEvent", "CatAdTimerStopEventUIUpgradeRefresh"),
        Handler<ui::FiveUpgradeAdTimerStopEventUIUpgradeRefresh>("FiveUpgradeAdTimerStopEvent",
                                                                 "FiveUpgradeAdTimerStopEventUIUpgradeRefresh"),
        Handler<ui::GemRefreshEventUIUpgradeRefresh>("GemRefreshEvent", "GemRefreshEventUIUpgradeRefresh"),
        Handler<ui::GetStarsSpawnEventUIUpgradeRefresh>("GetStarsSpawnEvent", "GetStarsSpawnEventUIUpgradeRefresh"),
        Handler<ui::MoneyRefreshEventUIUpgradeRefresh>("MoneyRefreshEvent", "MoneyRefreshEventUIUpgradeRefresh"),
        Handler<ui::PocketUseEventUIUPgradeRefresh>("PocketUseEvent", "PocketUseEventUIUPgradeRefresh"),
        Handler<ui::ProducerAvailableEventUIUpgradeRefresh>("ProducerAvailableEvent",
                                                            "ProducerAvailableEventUIUpgradeRefresh"),
        Handler<ui::ProducerManualAvailableEventUIUpgradeRefresh>("ProducerManualAvailableEvent",
                                                                  "ProducerManualAvailableEventUIUpgradeRefresh"),
        Handler<ui::ProducerResetEventUIUpgradeRefresh>("ProducerResetEvent", "ProducerResetEventUIUpgradeRefresh"),
        Handler<ui::ProducerStarEventUIUpgradeRefresh>("ProducerStarEvent", "ProducerStarEventUIUpgradeRefresh"),
        Handler<ui::ProducerUnlockEventUIUpgradeRefresh>("ProducerUnlockEvent", "ProducerUnlockEventUIUpgradeRefresh"),
        Handler<ui::ProductionLineManuelAvailableEventUIUpgradeRefresh>(
            "ProductionLineManuelAvailableEvent", "ProductionLineManuelAvailableEventUIUpgradeRefresh"),
        Handler<ui::ProductionLineAvailableFinishEventUIUpgradeRefresh>(
            "ProductionLineAvailableFinishEvent", "ProductionLineAvailableFinishEventUIUpgradeRefresh"),
        Handler<ui::SpecialAdActionStartEventUIUpgradeRefresh>("SpecialAdActionStartEvent",
                                                               "SpecialAdActionStartEventUIUpgradeRefresh"),
        Handler<ui::SpecialAdActionStopEventUIUpgradeRefresh>("SpecialAdActionStopEvent",
                                                              "SpecialAdActionStopEventUIUpgradeRefresh"),
        Handler<ui::StarAdDailyTimesResetEventUIUpgradeRefresh>("StarAdDailyTimesResetEvent",
                                                                "StarAdDailyTimesResetEventUIUpgradeRefresh"),
        Handler<ui::DiamondRefreshEventUIProducerResetRefresh>("GemRefreshEvent",
                                                               "DiamondRefreshEventUIProducerResetRefresh"),
        // The pay-out windows' families.
        Handler<ui::PiggyBankStartSpawnUIMainRefresh>("PiggyBankSpawn", "PiggyBankStartSpawnUIMainRefresh"),
    };
    // One list serves both directions, so the rows and the reverse check are held against the same
    // registrations.
    const framework::ClassList classes = FullGame();

    // The counterpart of the struct in the timer test, with the event interface in place of the
    // timer one. CountOf is a template and reads the two members by name, so these names must stay
    // the same in both.
    struct Made {
        // Has to be the owner, because the factory hands over a new object that nothing else will
        // delete.
        std::unique_ptr<framework::IEvent> instance;
        // The short name of the event type that the handler itself reports, as a copy that does
        // not depend on the handler.
        std::string boundTo;
    };
    // An event registration is a bare factory with no key beside it, unlike a timer entry. The
    // event can only be learnt by making the handler and asking it, so this lambda does more than
    // the one in the timer test.
    const auto make = [](const framework::ClassList::Factory<framework::IEvent>& create) {
        // A new handler at every call. Nothing is published to it: the tests ask only for its
        // class and the type of its event.
        std::unique_ptr<framework::IEvent> handler = create();
        // Has to be read before the handler is moved in the next statement. The members of a
        // braced initializer are evaluated from left to right, so asking for the name there, after
        // the move, would go through an empty pointer. The short name is used because the rows
        // name events without their namespace.
        std::string event(handler->Type().ShortName());
        // Both locals are moved, which the instance requires, since a unique_ptr cannot be copied.
        // The string is moved only to spare a copy.
        return Made{std::move(handler), std::move(event)};
    };
    // First direction, from the rows to the registrations. Several rows may name the same event,
    // as many do for ShowWorldEvent and MoneyRefreshEvent. Each stands for its own handler class
    // and is searched for separately.
    for (const HandlerRow& row : rows) {
        // Fresh for each row, so that the comparison below can only see a binding found for this
        // row.
        std::string boundTo;
        // Every row makes all registered event handlers again, so the work grows with the product
        // of the two: 300 rows against 300 handlers would make 90,000 short-lived objects. The
        // constructors should therefore stay cheap and leave nothing behind.
        const int count = CountOf(classes.Events(), row, make, boundTo);
        // The message gives the handler and its event as the row spells them, because the printed
        // count alone would not tell which row failed.
        EXPECT_EQ(count, 1) << row.name << " of " << row.on;
        // The same guard as for the timers: the binding is meaningful only when it comes from a
        // single match.
        if (count == 1) {
            // Catches a handler whose class is registered but which reacts to another event than
            // the row says. If GemRefreshEventSitViewRefresh reported MoneyRefreshEvent as its
            // type, the count would still be 1 and only this line would fail.
            EXPECT_EQ(boundTo, row.on) << row.name;
        }
    }

    // And the game registers no handler the list above does not name.
    for (const auto& create : classes.Events()) {
        // Second direction, from the registrations to the rows. Each handler is made once here and
        // compared with all rows, and it is destroyed at the end of the turn.
        const std::unique_ptr<framework::IEvent> handler = create();
        // Starts as false for each handler, so a handler with no matching row ends up unnamed and
        // is reported.
        bool named = false;
        // Compares the class the handler was made as with the class of each row, the same exact
        // match that CountOf uses. Once a row has matched, the flag stays true and the comparison
        // is skipped for the remaining rows.
        for (const HandlerRow& row : rows)
            named = named || typeid(*handler) == *row.type;
        // The handler is not in the list, so there is no row text to print. The class name is
        // decoded from its type and the event is asked of the handler, which together give what a
        // new row needs. A handler added to the game therefore needs its row and its header here
        // as part of the same change.
        EXPECT_TRUE(named) << TypeName(typeid(*handler)) << " of " << handler->Type().ShortName();
    }
}

} // namespace
} // namespace entry
