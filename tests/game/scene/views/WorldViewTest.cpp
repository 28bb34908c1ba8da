/*
 * Tests the life of a world's view: built at the world's first show, toggled by later hides and
 * shows, cleaned up after a failed build and rebuilt by a reset. The fixture runs a new game in a
 * scene host and records the show and hide events, while the recording panels note binds and
 * refreshes. A test enters the worlds, then drives WorldViewSystem or the model and compares the
 * instances at the scene's root with the recorded events. The reset test joins windows, analytics,
 * panel binds and the world's show in a single journal, because there the order across these
 * systems matters.
 */
#include "game/scene/views/WorldView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/config/AdConfig.h"
#include "game/economy/AnalyticsPort.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapStarComponent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/producer/ProducerSystem.h"
#include "game/production/world/WorldEvents.h"
#include "game/production/world/WorldSystem.h"
#include "game/scene/device/CameraViewComponent.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/RecordedEvents.h"
#include "tests/support/RecordingPanels.h"
#include "tests/support/SceneHost.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestWindows.h"

namespace presentation {
namespace {

using production::HideWorldEvent;
using production::ShowWorldEvent;
using Records = testsupport::RecordsOf<ShowWorldEvent, HideWorldEvent>;

// The world instances standing at the scene's root (those being destroyed left out).
std::vector<scene::SceneObject*> WorldInstances(engine::Engine& engine) {
    std::vector<scene::SceneObject*> found;
    const scene::Scene& scene = engine.GetScene();
    for (size_t i = 0; i < scene.RootCount(); ++i) {
        scene::SceneObject& root = scene.Root(i);
        // The match is by name prefix and ignores the active flag, so a built but hidden world
        // still counts. That is how the tests tell a hidden world from one never built.
        if (root.Name().starts_with("Prefab_World_") && !root.IsDestroyPending()) found.push_back(&root);
    }
    return found;
}

// Gives the config ids of the shown worlds in event order. An event without a world becomes 0
// instead of being skipped, so it still upsets a comparison.
std::vector<int32_t> ShownWorlds() {
    std::vector<int32_t> ids;
    for (const ShowWorldEvent& shown : testsupport::Recorded<ShowWorldEvent>())
        ids.push_back(shown.data ? production::WorldSystem::GetConfigId(*shown.data) : 0);
    return ids;
}

class WorldViews : public ::testing::Test {
protected:
    // The content folder is a parameter so that a derived fixture can run the same helpers on
    // altered content.
    explicit WorldViews(const std::filesystem::path& content = MS_TEST_PATH(MS_STUDIO_CONTENT))
        : host(content, Records::Classes()) {
        host.NewGame();
    }

    void Enter() {
        const auto entered = host.Run(host.EnterWorlds());
        ASSERT_TRUE(entered.done);
        ASSERT_EQ(entered.failure, "");
    }
    // World 2 unlocked, with the money it costs.
    void UnlockSecondWorld() {
        economy::NumericHelper::AddCurrency(production::WorldSystem::GetUnlockCost(host.WorldOf(2)));
        ASSERT_TRUE(production::WorldComponentSystem::UnlockChild(host.production.Worlds(), 2));
    }
    // What the main screen's world switch does: hide the current world, move on, show the new current one.
    void SwitchTo(int32_t world) {
        // Hide has to run while the old world is still the current one, since CurrentView follows
        // the model. The same call finds the new world's view for Show further down.
        ASSERT_TRUE(host.Run(WorldViewSystem::Hide(*CurrentView())).done);
        auto& worlds = host.production.Worlds();
        // The model moves one world at a time, so the target is reached by stepping. From 1 to 2
        // this loop runs once and the next not at all; going back it is the other way round. The
        // assertion also ends the loop when a step is refused, which would otherwise repeat
        // without end.
        while (production::WorldSystem::GetConfigId(*production::WorldComponentSystem::GetCurrent(worlds)) < world)
            ASSERT_TRUE(production::WorldComponentSystem::SetNextAsCurrent(worlds));
        while (production::WorldSystem::GetConfigId(*production::WorldComponentSystem::GetCurrent(worlds)) > world)
            ASSERT_TRUE(production::WorldComponentSystem::SetPreAsCurrent(worlds));
        const auto shown = host.Run(WorldViewSystem::Show(*CurrentView()));
        ASSERT_TRUE(shown.done);
        ASSERT_EQ(shown.failure, "");
    }
    // Null until the current world has been given its view, so SwitchTo needs Enter to have run.
    WorldView* CurrentView() const {
        return production::WorldComponentSystem::GetCurrent(host.production.Worlds())->GetComponent<WorldView>();
    }

    // The records and panels are declared before the host, so they are there when it is built and
    // outlive it at teardown.
    Records records;
    testsupport::RecordingPanels panels;
    testsupport::SceneHost host;
};

TEST_F(WorldViews, EntryBuildsTheFirstWorldOnlyAndShowsItOnce) {
    Enter();
    const std::vector<scene::SceneObject*> instances = WorldInstances(host.engine);
    ASSERT_EQ(instances.size(), 1u);
    EXPECT_EQ(instances[0]->Name(), "Prefab_World_1");
    EXPECT_TRUE(instances[0]->ActiveInHierarchy());
    EXPECT_EQ(ShownWorlds(), std::vector<int32_t>{1});

    // Having a view component does not mean being built: all three worlds have one after entry,
    // but only world 1 has an instance and isLoad set.
    for (int32_t id : {1, 2, 3})
        ASSERT_NE(host.ViewOf(id), nullptr) << "every world has its view";
    const WorldView& first = *host.ViewOf(1);
    EXPECT_TRUE(first.isLoad);
    EXPECT_EQ(first.templateObjTransform.Get(), instances[0]);
    EXPECT_NE(first.audioPlayerViewComponent.Get(), nullptr);
    ASSERT_NE(first.wrapCanvas.Get(), nullptr);
    EXPECT_EQ(first.wrapCanvas->trans->Name(), "3DCanvas");
    ASSERT_NE(first.GetComponent<WorldEnvironmentView>(), nullptr);
    EXPECT_EQ(first.GetComponent<WorldEnvironmentView>()->templateObjTransform->Name(), "环境");
    EXPECT_FALSE(host.ViewOf(2)->isLoad);
    // Other panels are bound during entry too, so the calls are narrowed to the world's own two
    // before their order is compared.
    std::vector<std::string> worldPanels;
    for (const std::string& call : panels.calls)
        if (call.ends_with("ES_WorldResetInfo") || call.ends_with("ES_UnlockFirstChild")) worldPanels.push_back(call);
    EXPECT_EQ(worldPanels, (std::vector<std::string>{"bind WorldResetInfo 1 ES_WorldResetInfo",
                                                     "bind UnlockFirstChild 1 ES_UnlockFirstChild"}));
}

TEST_F(WorldViews, ALockedWorldsShowBuildsNothingShowsNothingAndLeavesTheCamera) {
    Enter();
    Records::Clear();
    auto* camera = host.Scene().GetComponent<CameraViewComponent>();
    // The stored position and the root's real one get different values, so a write to either, or a
    // copy from one to the other, would show up in the checks below.
    camera->cameraPosition = {3, 4, -10};
    CameraMove& root = *camera->mainCameraRootCameraMove.Get();
    root.SetPositionImmediate({1, 2, -10});

    // The task must be complete on return, with no frame run: a locked world leaves nothing to
    // wait for.
    EXPECT_TRUE(WorldViewSystem::Show(*host.ViewOf(2)).IsCompleted());
    EXPECT_FALSE(host.ViewOf(2)->isLoad);
    EXPECT_EQ(WorldInstances(host.engine).size(), 1u);
    EXPECT_TRUE(testsupport::RecordedOrder().empty());
    EXPECT_EQ(camera->cameraPosition, (scene::Vec3{3, 4, -10}));
    EXPECT_EQ(root.Owner().GetTransform().Position(), (scene::Vec3{1, 2, -10}));
}

TEST_F(WorldViews, AWorldIsBuiltAtItsFirstShowAndOnlyToggledAfterwards) {
    Enter();
    UnlockSecondWorld();
    // Forgets the show of world 1 at entry, so the order below holds just the switch.
    Records::Clear();
    SwitchTo(2);
    std::vector<scene::SceneObject*> instances = WorldInstances(host.engine);
    ASSERT_EQ(instances.size(), 2u);
    scene::SceneObject* second = host.ViewOf(2)->templateObjTransform.Get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "Prefab_World_2");
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_FALSE(host.ViewOf(1)->templateObjTransform->ActiveSelf());
    EXPECT_EQ(testsupport::RecordedOrder(), (std::vector<std::string_view>{"HideWorldEvent", "ShowWorldEvent"}));
    EXPECT_EQ(ShownWorlds(), std::vector<int32_t>{2});

    // Going to world 1 and back must reuse the instance. The same pointer and a count of two show
    // that neither world was built again.
    SwitchTo(1);
    SwitchTo(2);
    EXPECT_EQ(host.ViewOf(2)->templateObjTransform.Get(), second);
    EXPECT_EQ(WorldInstances(host.engine).size(), 2u);
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(ShownWorlds(), (std::vector<int32_t>{2, 1, 2}));
}

TEST_F(WorldViews, HidingAWorldNeverBuiltOnlyHidesTheModelsWorld) {
    Enter();
    UnlockSecondWorld();
    Records::Clear();
    // Hiding also completes at once and builds nothing, yet the hide event is still published and
    // names world 2.
    EXPECT_TRUE(WorldViewSystem::Hide(*host.ViewOf(2)).IsCompleted());
    EXPECT_FALSE(host.ViewOf(2)->isLoad);
    EXPECT_EQ(host.ViewOf(2)->templateObjTransform.Get(), nullptr);
    EXPECT_EQ(WorldInstances(host.engine).size(), 1u);
    ASSERT_EQ(testsupport::Recorded<HideWorldEvent>().size(), 1u);
    EXPECT_EQ(testsupport::Recorded<HideWorldEvent>()[0].data.Get(), &host.WorldOf(2));
}

TEST_F(WorldViews, AShowDuringTheBuildWaitsForItAndNothingIsBuiltTwice) {
    // The views are added by hand instead of through Enter, so that the first build starts inside
    // this test with the bind hook already in place.
    for (int32_t id : {1, 2, 3})
        host.WorldOf(id).AddComponent<WorldView>();
    WorldView& first = *host.ViewOf(1);
    int showsDuringBuild = 0;
    // A bind happens in the middle of the build, which makes it the moment for a second show. The
    // counter rises at each bind and only the first starts a show, so later binds add none.
    panels.onBind = [&] {
        if (showsDuringBuild++ == 0) WorldViewSystem::Show(first).Forget();
    };
    // Only the outer show is awaited. The forgotten one must have published its event by then too,
    // which gives {1, 1} below.
    const auto shown = host.Run(WorldViewSystem::Show(first));
    ASSERT_TRUE(shown.done);
    EXPECT_EQ(shown.failure, "");
    EXPECT_EQ(WorldInstances(host.engine).size(), 1u);
    EXPECT_TRUE(first.isLoad);
    EXPECT_FALSE(first.isBuilding);
    EXPECT_EQ(ShownWorlds(), (std::vector<int32_t>{1, 1})) << "each show shows the world once the one build is done";
    EXPECT_EQ(host.production.feature.Errors(), std::vector<std::string>{});
}

// Line 2's template is missing from the content until the test writes it back.
class WorldViewsOnBrokenContent : public WorldViews {
protected:
    static constexpr const char* kLine = "templates/Prefab_Line_02.json";

    WorldViewsOnBrokenContent() : WorldViews(Broken()) {}
    // Static because it supplies the base constructor's argument, before the fixture exists.
    static std::filesystem::path Broken() {
        // The two statics are set on the first call only, so the original text is read before the
        // template is removed. The statements after them run on each call, which breaks the
        // content again for the next test even if an earlier one mended it.
        static const testsupport::ContentCopy copy("broken-line");
        static const std::string original = copy.Read(kLine);
        std::filesystem::remove(copy.Path() / kLine);
        copy.Write("original-line.json", original);
        return copy.Path();
    }
    static void Mend() {
        // Broken removes the template and writes the backup anew, so it has to be called before
        // the copy, never after it.
        const std::filesystem::path root = Broken();
        std::filesystem::copy_file(root / "original-line.json", root / kLine,
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(WorldViewsOnBrokenContent, AFailedBuildLeavesNothingBehindAndTheNextShowBuildsAfresh) {
    // Enter is not used here, since it asserts that there is no failure and this test needs one.
    const auto entered = host.Run(host.EnterWorlds());
    ASSERT_TRUE(entered.done);
    EXPECT_NE(entered.failure, "");
    // Lets frames pass before the checks, so that work still pending after the failure has a
    // chance to run.
    host.Frames();
    // The view component itself survives the failed build and is the one shown again later; only
    // what the build had attached to it must be gone.
    WorldView& first = *host.ViewOf(1);
    EXPECT_FALSE(first.isLoad);
    EXPECT_EQ(first.templateObjTransform.Get(), nullptr);
    EXPECT_EQ(first.wrapCanvas.Get(), nullptr);
    EXPECT_EQ(first.esWorldResetInfo.Get(), nullptr);
    EXPECT_EQ(first.GetComponent<WorldEnvironmentView>(), nullptr);
    // The clean-up has to reach the views below the world's too: the line container's and that of
    // each line.
    const auto* lines = host.WorldOf(1).GetComponent<production::ProductionLineComponent>();
    EXPECT_EQ(lines->GetComponent<ProductionLineComponentView>(), nullptr);
    production::ProductionLineComponentSystem::ForEachLine(*lines, [](const production::ProductionLine& line) {
        EXPECT_EQ(line.GetComponent<ProductionLineView>(), nullptr) << line.DocData().Id;
    });
    EXPECT_TRUE(WorldInstances(host.engine).empty());
    EXPECT_TRUE(testsupport::Recorded<ShowWorldEvent>().empty());

    Mend();
    const auto shown = host.Run(WorldViewSystem::Show(first));
    ASSERT_TRUE(shown.done);
    EXPECT_EQ(shown.failure, "");
    EXPECT_TRUE(first.isLoad);
    EXPECT_EQ(WorldInstances(host.engine).size(), 1u);
    // The failed build published no show, so the single entry comes from the second attempt.
    EXPECT_EQ(ShownWorlds(), std::vector<int32_t>{1});
}

// -- The world's panels --------------------------------------------------------------------------------------

TEST_F(WorldViews, MoneyRefreshesTheCurrentWorldsPanelsAndALevelUpTheResetPanelOfItsOwnWorld) {
    UnlockSecondWorld();
    Enter();
    // Visiting world 2 builds its view and panels, and going back hides it. The cases need a world
    // that is built but not current.
    SwitchTo(2);
    SwitchTo(1);
    host.production.AcquireEverything(2);
    // The producer belongs to hidden world 2 while world 1 is current, so a refresh aimed at the
    // wrong world is noticed.
    production::Producer& producer = *production::ProducerComponentSystem::GetChild(
        production::ProductionLineSystem::GetProducerComponent(
            *production::ProductionLineComponentSystem::GetFirstChild(
                *host.WorldOf(2).GetComponent<production::ProductionLineComponent>())),
        11);
    struct Case {
        const char* change;
        void (*make)(production::Producer&);
        std::vector<std::string> refreshes;
    };
    // Money belongs to no world and refreshes the current one's two panels. The producer events go
    // to the producer's own world: a level-up refreshes just the reset panel, while an unlock and
    // an acknowledgement refresh the first-child panel as well.
    const Case cases[] = {
        {"money",
         [](production::Producer&) {
             economy::NumericHelper::AddCurrency({config::CurrencyType::Money, 1, 0});
         },
         {"refresh WorldResetInfo 1", "refresh UnlockFirstChild 1"}},
        {"a hidden world's level-up",
         [](production::Producer& p) {
             framework::EntityEventSystem::Instance()->Publish(*p.Domain(), production::ProducerLevelUpEvent{p});
         },
         {"refresh WorldResetInfo 2"}},
        {"a hidden world's unlock",
         [](production::Producer& p) {
             framework::EntityEventSystem::Instance()->Publish(*p.Domain(), production::ProducerUnlockEvent{p});
         },
         {"refresh WorldResetInfo 2", "refresh UnlockFirstChild 2"}},
        {"a hidden world's acknowledgement",
         [](production::Producer& p) {
             framework::EntityEventSystem::Instance()->Publish(*p.Domain(),
                                                               production::ProducerManualAvailableEvent{p});
         },
         {"refresh WorldResetInfo 2", "refresh UnlockFirstChild 2"}},
    };
    for (const Case& c : cases) {
        // Removes the calls of the setup and of the case before, so each list starts empty.
        panels.calls.clear();
        c.make(producer);
        std::vector<std::string> refreshes;
        // Other panels may refresh on the same change, so only the two kinds under test are
        // compared, in call order.
        for (const std::string& call : panels.calls)
            if (call.starts_with("refresh WorldResetInfo") || call.starts_with("refresh UnlockFirstChild"))
                refreshes.push_back(call);
        EXPECT_EQ(refreshes, c.refreshes) << c.change;
    }
}

// -- The reset -------------------------------------------------------------------------------------------------

// The analytics events, the window steps and events, the new view's panels and the world's show, in one
// journal in the order they came.
class Journal final : public economy::AnalyticsPort {
public:
    // The prefix lets the test tell analytics entries from window steps in the shared journal.
    void TrackDesignEvent(std::string_view eventId) override {
        testsupport::TestWindows::Journal().push_back("analytics " + std::string(eventId));
    }
    // Left empty, so that ad displays and attribution events do not enter the journal.
    void TrackAdDisplay(std::string_view) override {}
    void TrackAttributionEvent(std::string_view) override {}
};

// Reads the stars at the moment the event is handled, so the entry tells whether they had been
// taken back before the world was shown.
class ShowWorldEventJournal final : public framework::AEvent<ShowWorldEvent> {
protected:
    async::Task<> Run(framework::EntityScene&, ShowWorldEvent a) override {
        if (a.data)
            testsupport::TestWindows::Journal().push_back("world shown, stars " +
                                                          std::to_string(production::WorldSystem::GetStar(*a.data)));
        co_return;
    }
};

framework::ClassList ResetClasses() {
    framework::ClassList classes = testsupport::TestWindowClasses<ui::UIWindowId::UIMain>();
    classes.AddEvent<ShowWorldEventJournal>();
    return classes;
}

std::filesystem::path WithMainWindow() {
    static const testsupport::ContentCopy copy("reset");
    // The comma expression turns the Add call into the initializer of a static, so the layout is
    // added once however often the function is called. The cast below uses the variable and keeps
    // compilers from warning about it.
    static const bool added =
        (copy.Add("UI_Main", "ui/UI_Main.json", testsupport::TestLayout("UI_Main", "#335577")), true);
    static_cast<void>(added);
    return copy.Path();
}

TEST(WorldReset, RebuildsTheWorldsViewBehindTheLoadingWindow) {
    // The journal is shared through static calls, so it is reset before this test's host is built.
    testsupport::TestWindows::Reset();
    testsupport::RecordingPanels panels;
    testsupport::SceneHost host(WithMainWindow(), ResetClasses());
    host.NewGame();
    ASSERT_TRUE(host.Run(host.EnterWorlds()).done);
    // The main window has to be open before the reset, or its hiding and return would not appear
    // among the steps.
    ASSERT_TRUE(host.Run(ui::UIComponentSystem::ShowWindow(*host.windows, ui::UIWindowId::UIMain)).done);
    production::World& world = host.WorldOf(1);
    host.production.AcquireEverything(1);
    // The reset has a price, so its exact cost is handed out first.
    economy::NumericHelper::AddCurrency(production::WorldSystem::GetResetCost(world));
    production::WorldSystem::GetAddStar(world);
    // Makes sure there are stars to lose; otherwise the later entry with 0 stars would prove
    // nothing.
    ASSERT_GT(production::WorldSystem::GetStar(world), 0);

    // Install hands back the port that was in place, which is kept so that it can be restored
    // after the reset.
    auto replaced = economy::Analytics::Install(std::make_unique<Journal>());
    // A reference and not a raw pointer, because the object is destroyed during the reset and the
    // hook below still has to ask about it.
    const scene::ObjectRef oldInstance = host.ViewOf(1)->templateObjTransform;
    auto& journal = testsupport::TestWindows::Journal();
    journal.clear();
    // Stars handed out while the new view builds are taken back before the world shows again.
    panels.onBind = [&] {
        // The newest call is the bind that triggered the hook. Cat ad buttons and seat panels are
        // passed over, which leaves the two building entries expected below.
        if (panels.calls.back().starts_with("bind CatAdBtn") || panels.calls.back().starts_with("bind SitUnlockInfo"))
            return;
        journal.push_back(std::string("building, old instance ") +
                          (oldInstance && !oldInstance->IsDestroyPending() ? "kept" : "released"));
        production::WorldSystem::GetAddStar(world);
    };
    const auto reset = host.Run(production::WorldSystem::Reset(world));
    // Restored ahead of the assertions: a failing ASSERT leaves the test at once and would keep
    // the journal installed for the tests that follow.
    economy::Analytics::Install(std::move(replaced));
    ASSERT_TRUE(reset.done);
    EXPECT_EQ(reset.failure, "");

    const std::string analytics = "analytics " + offers::ADSdkWrapper::GameShortenedName() + "_" +
                                  std::string(economy::LoadedTables().Get<config::TbDesignEventConfig>()->WorldReset);
    std::vector<std::string> steps;
    // Window steps, builds and shows are all kept. Of the analytics, only entries starting with
    // the reset event's id stay, so other events fired on the way do not disturb the order.
    for (const std::string& entry : journal)
        if (!entry.starts_with("analytics ") || entry.starts_with(analytics)) steps.push_back(entry);
    // The loading window is up before the first panel is bound, and the old instance is already
    // released by then. The world is shown with 0 stars although each of the two binds handed some
    // out. The main window returns before the loading window goes, so there is no gap between
    // them.
    EXPECT_EQ(steps, (std::vector<std::string>{analytics + ":1:1", "hide UIMain", "HideWindowEvent UIMain",
                                               "ShowWindowEvent UILoading", "building, old instance released",
                                               "building, old instance released", "world shown, stars 0",
                                               "ShowWindowEvent UIMain", "show UIMain", "HideWindowEvent UILoading"}));
    const std::vector<scene::SceneObject*> instances = WorldInstances(host.engine);
    // One instance, and it is the one the view refers to: the old world is gone and the new one
    // was built once.
    ASSERT_EQ(instances.size(), 1u);
    EXPECT_EQ(host.ViewOf(1)->templateObjTransform.Get(), instances[0]);
    EXPECT_TRUE(host.ViewOf(1)->isLoad);
    EXPECT_TRUE(instances[0]->ActiveSelf());
    EXPECT_EQ(production::WorldSystem::GetReset(world), 1);
    EXPECT_TRUE(ui::UIComponentSystem::IsWindowInVisible(*host.windows, ui::UIWindowId::UIMain));
    EXPECT_FALSE(ui::UIComponentSystem::IsWindowInVisible(*host.windows, ui::UIWindowId::UILoading));
    EXPECT_EQ(host.production.feature.Errors(), std::vector<std::string>{});
}

} // namespace
} // namespace presentation
