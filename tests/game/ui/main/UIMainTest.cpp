/*
 * Checks the main window's calls as whole ordered lists, and its effect on the game's money. One
 * fixture uses classes that record each call in a journal, and compares it with lists built here:
 * registrations on the first show, then the show steps, then the refreshes. The other uses the
 * shipped classes, and so looks at the pot, the wallet and the node layout instead. The expected
 * name of a bound widget's entity is taken from the journal itself, so separate checks compare
 * some entities with the model.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/offers/sidebar/SideBarSelectiveFeature.h"
#include "game/offers/timed/FlyingObjectPorts.h"
#include "game/offers/timed/Turntable.h"
#include "game/production/world/WorldSystem.h"
#include "tests/game/ui/main/MainHostFixture.h"
#include "tests/support/ScreenProbes.h"

namespace ui {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using testing::Journal;
using testing::MainHost;

// Joins verb and name with a space and keeps the order: "register" with "ES_StoreBtn" gives
// "register ES_StoreBtn".
std::vector<std::string> Prefixed(const char* verb, const std::vector<std::string>& names) {
    std::vector<std::string> calls;
    for (const std::string& name : names)
        calls.push_back(std::string(verb) + " " + name);
    return calls;
}

// Compared element by element, so a new widget has to be entered at its place in the order. The
// list differs from the show steps: ES_SettingBtn and ES_SlewingBtn are registered but have no
// show step, while the three ES_FlyingObject countdowns are shown without being registered here.
const std::vector<std::string> kRegistered = Prefixed("register", {"ES_SettingBtn",
                                                                   "ES_NewProductionLineUnlockInfo",
                                                                   "ES_StoreBtn",
                                                                   "ES_SaleBtn",
                                                                   "ES_ResearchBtn",
                                                                   "ES_PreWorldBtn",
                                                                   "ES_NextWorldBtn",
                                                                   "ES_NextNewWorldBtn",
                                                                   "ES_NoAdBtn",
                                                                   "ES_StoreAdGem",
                                                                   "ES_SideBarAdDoubleSpeed",
                                                                   "ES_SideBarAdDoubleIncome",
                                                                   "ES_SpecialAdConductor",
                                                                   "ES_SpecialAdEasyLike",
                                                                   "ES_SpecialAdHotLive",
                                                                   "ES_SpecialAdSuperAdvertise",
                                                                   "ES_AchievementBtn",
                                                                   "ES_SideBarSelectFeatureCrazy",
                                                                   "ES_SideBarSelectFeatureReduce",
                                                                   "ES_IllustratedBtn",
                                                                   "ES_UpgradeBtn",
                                                                   "ES_Live",
                                                                   "ES_LiveLike",
                                                                   "ES_LiveGift",
                                                                   "ES_NumberOneBtn",
                                                                   "ES_LiveGiftRank",
                                                                   "ES_SlewingBtn",
                                                                   "ES_TurnTableTipBtn",
                                                                   "ES_ResearchTipBtn",
                                                                   "ES_LikeCombo",
                                                                   "ES_PiggyBankBtn",
                                                                   "ES_DiamondPigBtn",
                                                                   "ES_BattlePassBtn",
                                                                   "ES_BackpackBtn",
                                                                   "ES_AutoLikeMachineBtn"});

// Used twice: as the tail of every expected show, and as the whole of what a Refresh records.
const std::vector<std::string>& kRefreshed = testing::RefreshCalls();

// The show steps' calls; `context(slot name)` names what the model gives each bound widget.
std::vector<std::string> ShowSteps(const std::function<std::string(const char*)>& context) {
    std::vector<std::string> calls;
    // An unbound widget gives a line such as "show ES_StoreBtn none". For a bound one the last
    // word is what `context` returns, which can be "none" as well.
    const auto show = [&](std::initializer_list<const char*> names, bool bound) {
        for (const char* name : names)
            calls.push_back(std::string("show ") + name + " " + (bound ? context(name) : "none"));
    };
    // The widgets are split into five groups because bound and unbound ones alternate in the show
    // order. Merging groups of the same kind would change that order and fail the comparison.
    show({"ES_NewProductionLineUnlockInfo", "ES_StoreBtn", "ES_SaleBtn", "ES_ResearchBtn", "ES_PreWorldBtn",
          "ES_NextWorldBtn", "ES_NextNewWorldBtn", "ES_NoAdBtn", "ES_StoreAdGem"},
         false);
    show({"ES_SideBarAdDoubleSpeed", "ES_SideBarAdDoubleIncome", "ES_SpecialAdConductor", "ES_SpecialAdEasyLike",
          "ES_SpecialAdHotLive", "ES_SpecialAdSuperAdvertise", "ES_SideBarSelectFeatureCrazy",
          "ES_SideBarSelectFeatureReduce", "ES_FlyingObjectSpeedUpCountDown", "ES_FlyingObjectAutoCollectCountDown",
          "ES_FlyingObjectAutoBigNotesCountDown"},
         true);
    show({"ES_AchievementBtn", "ES_IllustratedBtn", "ES_UpgradeBtn", "ES_Live", "ES_LiveLike", "ES_LiveGift",
          "ES_NumberOneBtn", "ES_LiveGiftRank", "ES_TurnTableTipBtn", "ES_ResearchTipBtn", "ES_LikeCombo"},
         false);
    show({"ES_PiggyBankBtn", "ES_DiamondPigBtn"}, true);
    show({"ES_BattlePassBtn", "ES_BackpackBtn", "ES_AutoLikeMachineBtn"}, false);
    // The refreshes follow after the last show, so no widget is refreshed before it has its
    // entity.
    calls.insert(calls.end(), kRefreshed.begin(), kRefreshed.end());
    return calls;
}

class MainWindow : public ::testing::Test {
protected:
    // Call it only after the show it describes: the entity names are read from the contexts which
    // that show recorded.
    std::vector<std::string> Expected(bool withRegistration) const {
        // Each bound widget is shown with what the scene holds for it, or none.
        const auto context = [this](const char* name) {
            // Contexts are keyed by slot while the lists hold names, so the slot's short name is
            // the link. A null entity gives "none". A slot without a context gives "never shown",
            // which makes the comparison fail instead of hiding the gap.
            for (const auto& [slot, entity] : journal.contexts) {
                if (testing::ShortName(slot) == name)
                    return entity ? std::string(entity->Type().ShortName()) : std::string("none");
            }
            return std::string("never shown");
        };
        std::vector<std::string> calls = withRegistration ? kRegistered : std::vector<std::string>{};
        const std::vector<std::string> steps = ShowSteps(context);
        calls.insert(calls.end(), steps.begin(), steps.end());
        return calls;
    }

    // Declared before `main`, which is given the journal and so must be built after it and
    // destroyed before it. The window is not shown here: each test does that itself and decides
    // which calls it looks at.
    Journal journal;
    MainHost main{testing::RecordedMainClasses(journal)};
};

TEST_F(MainWindow, TheFirstShowRegistersEveryWidgetOnceThenRunsTheShowStepsInOrder) {
    main.Show();
    EXPECT_THAT(journal.calls, ElementsAreArray(Expected(true)));
    // The list above would accept "none" for a bound widget, since it repeats what the journal
    // holds. For these five slots an entity is therefore required outright.
    for (const MainSlot bound : {MainSlot::SideBarAdDoubleSpeed, MainSlot::SideBarAdDoubleIncome,
                                 MainSlot::SpecialAdEasyLike, MainSlot::PiggyBankBtn, MainSlot::DiamondPigBtn})
        EXPECT_NE(journal.contexts[bound], nullptr) << testing::ShortName(bound) << " is shown with its entity";
    EXPECT_THAT(main.host.Errors(), IsEmpty());
}

TEST_F(MainWindow, ASecondShowBindsTheCurrentWorldsEntitiesWithoutRegisteringAgain) {
    main.Show();
    main.Hide();
    // Drops the calls of the first show and of the hide, so what remains is the second show alone,
    // which must hold no "register" line.
    journal.calls.clear();
    main.Show();
    EXPECT_THAT(journal.calls, ElementsAreArray(Expected(false)));

    const production::World* world = production::WorldSystem::GetCurrentWorld(main.host.Scene());
    ASSERT_NE(world, nullptr);
    const auto* specialAds = world->GetComponent<offers::SpecialAdComponent>();
    ASSERT_NE(specialAds, nullptr);
    // The same object is asked for, not just the same type: the slot must hold the current world's
    // own ad.
    EXPECT_EQ(journal.contexts[MainSlot::SpecialAdEasyLike],
              offers::SpecialAdComponentSystem::GetChildByType(*specialAds, config::ESpecialAdType::EasyLike));

    // One tap on the sale button after both shows collects once.
    production::World& current = *production::WorldSystem::GetCurrentWorld(main.host.Scene());
    production::WorldSystem::AddMoney(current, 40);
    // Read after the pot is filled and before the tap, so the difference at the end is what the
    // tap collected.
    const double before = economy::NumericHelper::GetMoney();
    // The tap goes to the middle of the button's node on the screen, so it takes the way of a real
    // touch and not a direct call. The frame after it lets the input be handled.
    testsupport::TapAt(
        main.host.engine,
        testsupport::ScreenPointIn(main.host.engine, main.Node("Panel/Bottom/ES_SaleBtn/E_SaleButton"), 0.5f, 0.5f));
    main.host.Frames(1);
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), before + 40);
}

TEST_F(MainWindow, RefreshAndRefreshCurrentWorldRunTheirListsInOrder) {
    UIMain& window = main.Show();
    journal.calls.clear();
    UIMainSystem::Refresh(window);
    EXPECT_THAT(journal.calls, ElementsAreArray(kRefreshed));

    journal.calls.clear();
    UIMainSystem::RefreshCurrentWorld(window);
    // Six widgets only, and Reduce comes before Crazy here, the other way round than in the show
    // steps.
    EXPECT_THAT(journal.calls,
                ElementsAreArray(std::vector<std::string>{
                    "refresh ES_SaleBtn", "refresh ES_ResearchBtn", "refresh ES_PreWorldBtn", "refresh ES_NextWorldBtn",
                    "refresh ES_SideBarSelectFeatureReduce", "refresh ES_SideBarSelectFeatureCrazy"}));
}

TEST_F(MainWindow, TheTurntableButtonShowsOnlyWhileAnUnlockedTurntableHasSpinsLeft) {
    UIMain& window = main.Show();
    auto* turntable = main.host.Scene().GetComponent<offers::TurntableComponent>();
    ASSERT_NE(turntable, nullptr);
    // The cases are built from the model's own limit, so they hold if the configured number of
    // spins changes.
    const int32_t max = offers::TurntableComponentSystem::DailyMaxTimes(*turntable);
    struct Case {
        bool unlocked;
        int32_t dailyTimes;
        const char* expected;
    };
    // `dailyTimes` counts spins already used. With a limit of 5, an unlocked turntable shows its
    // button at 0 and 4 and hides it at 5. The case of 6 makes sure that a count beyond the limit
    // hides it as well, which a plain test for equality would miss.
    const Case cases[] = {
        {false, 0, "setActive ES_SlewingBtn 0"},      {true, max, "setActive ES_SlewingBtn 0"},
        {true, max - 1, "setActive ES_SlewingBtn 1"}, {true, 0, "setActive ES_SlewingBtn 1"},
        {true, max + 1, "setActive ES_SlewingBtn 0"},
    };
    for (const Case& c : cases) {
        turntable->hasUnlock = c.unlocked;
        turntable->dailyTimes = c.dailyTimes;
        journal.calls.clear();
        UIMainSystem::RefreshTurntableBtn(window);
        // The refresh is expected in every case, also when the button was just hidden, and always
        // after the setActive.
        EXPECT_THAT(journal.calls, ElementsAreArray(std::vector<std::string>{c.expected, "refresh ES_SlewingBtn"}))
            << "unlocked " << c.unlocked << ", " << c.dailyTimes << " of " << max << " spins";
    }
}

TEST_F(MainWindow, AGetterWithoutTheWindowsRootLogsTheErrorAndDoesNothing) {
    UIMain& window = main.Show();
    // Empties the root on the view component while the window stays open, so the next getter has
    // nothing to search in.
    window.GetComponent<UIMainViewComponent>()->uiTransform = {};
    journal.calls.clear();
    UIMainSystem::RefreshSaleMoney(window);
    // No call at all may be recorded: the getter's failure has to end the refresh before it
    // reaches the widget.
    EXPECT_THAT(journal.calls, IsEmpty());
    EXPECT_THAT(main.host.Errors(), ElementsAreArray({::testing::HasSubstr("uiTransform is null.")}));
}

// The shipped classes: only the settings and sale buttons fill their slots.
class ShippedMainWindow : public ::testing::Test {
protected:
    MainHost main{testing::ShippedMainClasses()};
};

TEST_F(ShippedMainWindow, BeforeItsFirstShowEveryModelCallFindsNoWindowAndLogsNoError) {
    production::World& world = *production::WorldSystem::GetCurrentWorld(main.host.Scene());
    // Puts money in the pot, so that a collection made by one of the two calls below would be seen
    // as a drop from 25.
    production::WorldSystem::AddMoney(world, 25);
    offers::SaleCollection::Get().OnSaleMoney();
    economy::Windows::Get().RefreshWindow(economy::WindowType::UIMain);
    EXPECT_EQ(main.Main(), nullptr);
    EXPECT_DOUBLE_EQ(world.saleMoney, 25) << "nothing collected";
    EXPECT_THAT(main.host.Errors(), IsEmpty());
}

TEST_F(ShippedMainWindow, TheAutomaticCollectionCollectsThePotThroughTheSaleButton) {
    main.Show();
    production::World& world = *production::WorldSystem::GetCurrentWorld(main.host.Scene());
    production::WorldSystem::AddMoney(world, 30);
    const double before = economy::NumericHelper::GetMoney();
    // The same call as in the test before, but with the window shown. The 30 must have moved from
    // the pot to the wallet by the time it returns, as no frame runs before the checks.
    offers::SaleCollection::Get().OnSaleMoney();
    EXPECT_DOUBLE_EQ(economy::NumericHelper::GetMoney(), before + 30);
    EXPECT_DOUBLE_EQ(world.saleMoney, 0);
    EXPECT_THAT(main.host.Errors(), IsEmpty());
}

TEST_F(ShippedMainWindow, TheWindowsNodesAreAllInTheShippedLayout) {
    main.Show();
    const UIWindow* window = UIComponentSystem::GetWindow(*main.host.windows, UIWindowId::UIMain);
    EXPECT_THAT(MissingNodes(*window->UITransform(), MainWindowNodes()), IsEmpty());
    // Pins the size of the node list, because a list that lost entries would still have nothing
    // missing. Adding or removing a node or widget means changing this number too.
    EXPECT_EQ(MainWindowNodes().nodes.size() + MainWindowNodes().widgets.size(), 46u);
}

} // namespace
} // namespace ui
