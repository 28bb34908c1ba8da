/*
 * Checks the window table and the manager that loads, shows, hides and releases windows. Scripted
 * test windows write each step to a shared journal and can hold or fail a step, so a test can act
 * in the middle of a load or a show. The fixture adds layouts for three windows; a test sets its
 * script first, then calls Boot, starts shows whose tasks are kept, and compares the journal,
 * visibility and log. The large table runs one window through its states, and the tests after it
 * cover layer order, missing handlers, a bad layer, release at quit and the port the game model
 * uses.
 */
#include "game/ui/framework/core/UIComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/economy/WindowPort.h"
#include "game/ui/framework/core/UIWindows.h"
#include "tests/engine/async/TaskTesting.h"
#include "tests/support/ContentCopy.h"
#include "tests/support/PresentationHost.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TestWindows.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testsupport::TestWindows;

TEST(WindowTable, FiftySixWindowsOnTheirLayersWithTheirLayoutKeys) {
    // The parts have to add up: 39 normal windows and 1 + 3 + 9 + 4 = 17 on the layers listed
    // below make 56, so a window moved to another layer breaks one of the checks.
    EXPECT_EQ(kWindows.size(), 56u);
    // Indexed by the layer's numeric value, so the subscripts below depend on the order of the
    // UIWindowType enumerators.
    std::vector<std::string> notNormal[kLayerCount];
    for (const UIWindowInfo& window : kWindows)
        if (window.layer != UIWindowType::Normal)
            notNormal[static_cast<size_t>(window.layer)].emplace_back(window.name);
    EXPECT_EQ(std::count_if(kWindows.begin(), kWindows.end(),
                            [](const UIWindowInfo& w) { return w.layer == UIWindowType::Normal; }),
              39);
    EXPECT_THAT(notNormal[0], ElementsAre("UICurrencyBar"));
    EXPECT_THAT(notNormal[2], ElementsAre("UICurrencyNotEnough", "UIInGameStore", "UINewProducerUnlock"));
    EXPECT_THAT(notNormal[3], ElementsAre("UIFlyingObjectGift", "UIFlyingObjectGiftExtend", "UILikeInstruction",
                                          "UILiveNumberOneExtend", "UINewGift", "UIRankInstruction", "UIRest",
                                          "UISideBarSelectFeaturerExtend", "UISpecialAdExtend"));
    EXPECT_THAT(notNormal[4], ElementsAre("UIAdNotReady", "UIRandomGiftReward", "UIReward", "UIWorldUnlock"));

    // A key cannot be worked out from the window's name alone: UISpecialAd maps to "UI_SpecialAD",
    // but UISpecialAdExtend to "UI_SpecialAdExtend".
    const std::pair<UIWindowId, const char*> keys[] = {{UIWindowId::UIMain, "UI_Main"},
                                                       {UIWindowId::UIAchievement, "UI_Achievement"},
                                                       {UIWindowId::UILoading, "UI_Loading"},
                                                       {UIWindowId::UISpecialAd, "UI_SpecialAD"},
                                                       {UIWindowId::UISpecialAdExtend, "UI_SpecialAdExtend"}};
    for (const auto& [id, key] : keys)
        EXPECT_EQ(LayoutKey(id), key);
}

TEST(WindowTable, EveryWindowOfTheModelIsOneOfTheTable) {
    // Walks the enum from 0 to UIOfflineRevenue, which assumes values without holes and this one
    // as the last. A value added after it would not be visited until the bound is moved.
    for (int32_t type = 0; type <= static_cast<int32_t>(economy::WindowType::UIOfflineRevenue); ++type) {
        const auto model = static_cast<economy::WindowType>(type);
        // The two enums are matched by name, so their numeric values are free to differ.
        EXPECT_EQ(WindowName(WindowOf(model)), economy::WindowName(model));
    }
}

// A clash of handlers has to surface while the lists are joined at startup, with the window's
// name, and not at the first show.
TEST(WindowTable, AWindowFilledTwiceFailsAsTheClassListIsMade) {
    framework::ClassList classes = testsupport::TestWindowClasses<UIWindowId::UISetting>();
    try {
        classes.Append(testsupport::TestWindowClasses<UIWindowId::UISetting>());
        // Reached when Append does not throw; FAIL records the failure and returns from the test.
        FAIL() << "a second handler of UISetting was taken";
    } catch (const std::logic_error& failure) {
        EXPECT_STREQ(failure.what(), "slot filled twice: UISetting");
    }
}

// Both windows are on the normal layer, as the sibling order test needs them under the same root.
constexpr UIWindowId kWindow = UIWindowId::UIGetStars;
constexpr UIWindowId kOther = UIWindowId::UIAchievement;
// A window the model names.
constexpr UIWindowId kModels = UIWindowId::UIRest;

class WindowManager : public ::testing::Test {
protected:
    WindowManager() {
        // Scripts and journal are static and shared by all tests, so they are cleared on the way
        // in as well as on the way out.
        TestWindows::Reset();
        content.Add("UI_GetStars", "ui/UI_GetStars.json", testsupport::TestLayout("UI_GetStars", "#3060C0"));
        content.Add("UI_Achievement", "ui/UI_Achievement.json",
                    testsupport::TestLayout("UI_Achievement", "#30C060", 100, 100));
        content.Add("UI_Rest", "ui/UI_Rest.json", testsupport::TestLayout("UI_Rest", "#C0C030"));
    }
    ~WindowManager() override {
        // Held steps end (as cancelled) while the manager is still there.
        shows.clear();
        TestWindows::Reset();
    }

    // Kept apart from the constructor because scripts have to be in place before it, and because
    // the table test starts a new host for each case.
    void Boot() {
        host.emplace(content.Path(), testsupport::TestWindowClasses<kWindow, kOther, kModels>());
        windows = &host->AddWindowManager();
        // Drops whatever was written while the manager came up, so a journal starts with the
        // test's first step.
        TestWindows::Journal().clear();
    }

    /// Starts a show; the task is kept, to tell whether the caller has resumed.
    void Show(UIWindowId id = kWindow, framework::Entity* context = nullptr) {
        // Keeping the task also keeps a held show alive until the test or the destructor clears
        // the list.
        shows.push_back(UIComponentSystem::ShowWindow(*windows, id, context));
    }
    // Counts the callers that are still suspended. A show may have ended for its caller while the
    // window's show step is still running.
    [[nodiscard]] size_t WaitingShows() const {
        return static_cast<size_t>(
            std::count_if(shows.begin(), shows.end(), [](const auto& s) { return !s.IsCompleted(); }));
    }
    /// The journal of `id` with the window's name left out.
    [[nodiscard]] static std::vector<std::string> Steps(UIWindowId id = kWindow) {
        // The leading space makes the match cover the whole name: "show UIGetStars" gives "show",
        // and a longer name that merely ends alike is not taken.
        const std::string suffix = " " + std::string(WindowName(id));
        std::vector<std::string> steps;
        for (const std::string& entry : TestWindows::Journal())
            if (entry.ends_with(suffix)) steps.push_back(entry.substr(0, entry.size() - suffix.size()));
        return steps;
    }
    // Null both when the window does not exist and when it has no layout yet, so callers can treat
    // the two alike.
    [[nodiscard]] scene::SceneObject* Layout(UIWindowId id = kWindow) const {
        UIWindow* window = UIComponentSystem::GetWindow(*windows, id);
        return window ? window->UITransform() : nullptr;
    }
    [[nodiscard]] size_t Errors() const { return host->Log().errors.size(); }

    testsupport::ContentCopy content{"windows"};
    // Optional because Boot constructs it, after the layouts were added to the content it reads
    // from.
    std::optional<testsupport::PresentationHost> host;
    UIComponent* windows = nullptr;
    std::vector<async::Task<framework::EntityRef<UIWindow>>> shows;
};

// One window through shows, hides and the ends of held steps, as a table: what its handler and the model
// heard, in order, and where it stands afterwards.
TEST_F(WindowManager, EveryShowAndHideOfOneWindowInItsState) {
    // The actions a case can take: two calls from outside, and the ends of the two steps a script
    // can hold.
    enum class Step { Show, Hide, ReleaseInit, ReleaseShow };
    // These names hide the fixture's own Show in this test, which is why the loop below has to
    // write this->Show().
    constexpr Step Show = Step::Show, Hide = Step::Hide, ReleaseInit = Step::ReleaseInit,
                   ReleaseShow = Step::ReleaseShow;
    // Visible and active are separate columns because they differ during a held show step: the
    // layout is already active, but the window counts as visible only when the step has ended.
    struct Case {
        const char* what;
        testsupport::WindowScript script;
        std::vector<Step> steps;
        std::vector<std::string> heard;
        bool visible;
        bool active;
        size_t waitingShows;
        size_t errors;
    };
    // The steps of a successful load, put in front of what a case adds. A held load has written
    // just "layer", so "init" is written once the hold is released.
    const std::vector<std::string> loaded = {"layer", "init", "register"};
    const auto after = [&loaded](std::vector<std::string> more) {
        std::vector<std::string> all = loaded;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const testsupport::WindowScript plain;
    // The show step writes "show" and then waits, so the entry is there before ReleaseShow.
    const testsupport::WindowScript held{.holdShow = true};
    // A hide that comes too early is kept as a wish and not carried out. In Show, Hide, Show,
    // ReleaseShow the second show withdraws it, so the journal has one "show" and no "hide";
    // without that second show, "hide" and "HideWindowEvent" follow the release.
    const Case cases[] = {
        {"a first show loads the window, tells the model, then runs the show step",
         plain,
         {Show},
         after({"ShowWindowEvent", "show"}),
         true,
         true,
         0,
         0},
        {"a show of a visible window does nothing more",
         plain,
         {Show, Show},
         after({"ShowWindowEvent", "show"}),
         true,
         true,
         0,
         0},
        {"a hide hides the layout, runs the hide step and tells the model",
         plain,
         {Show, Hide},
         after({"ShowWindowEvent", "show", "hide", "HideWindowEvent"}),
         false,
         false,
         0,
         0},
        {"a show of a hidden window runs only the show step",
         plain,
         {Show, Hide, Show},
         after({"ShowWindowEvent", "show", "hide", "HideWindowEvent", "ShowWindowEvent", "show"}),
         true,
         true,
         0,
         0},
        {"a hide of a window never shown does nothing", plain, {Hide}, {}, false, false, 0, 0},
        {"the caller resumes at the show step's first wait, before the window is visible",
         held,
         {Show},
         after({"ShowWindowEvent", "show"}),
         false,
         true,
         0,
         0},
        {"the window is visible once its show step ends",
         held,
         {Show, ReleaseShow},
         after({"ShowWindowEvent", "show"}),
         true,
         true,
         0,
         0},
        {"a hide during the show step is applied when the step ends",
         held,
         {Show, Hide, ReleaseShow},
         after({"ShowWindowEvent", "show", "hide", "HideWindowEvent"}),
         false,
         false,
         0,
         0},
        {"a show during the show step waits for it and never runs it twice",
         held,
         {Show, Show},
         after({"ShowWindowEvent", "show"}),
         false,
         true,
         1,
         0},
        {"the show that waited resumes when the step ends",
         held,
         {Show, Show, ReleaseShow},
         after({"ShowWindowEvent", "show"}),
         true,
         true,
         0,
         0},
        {"a show after a hide during the show step keeps the window shown",
         held,
         {Show, Hide, Show, ReleaseShow},
         after({"ShowWindowEvent", "show"}),
         true,
         true,
         0,
         0},
        {"a show while the window loads returns it unshown",
         {.holdLoad = true},
         {Show, Show},
         {"layer"},
         false,
         false,
         1,
         0},
        {"the loading show goes on to show it once",
         {.holdLoad = true},
         {Show, Show, ReleaseInit},
         after({"ShowWindowEvent", "show"}),
         true,
         true,
         0,
         0},
        {"a hide while the window loads is applied when its show step ends",
         {.holdLoad = true},
         {Show, Hide, ReleaseInit},
         after({"ShowWindowEvent", "show", "hide", "HideWindowEvent"}),
         false,
         false,
         0,
         0},
        {"a show after a hide while the window loads keeps it shown",
         {.holdLoad = true},
         {Show, Hide, Show, ReleaseInit},
         after({"ShowWindowEvent", "show"}),
         true,
         true,
         0,
         0},
        {"a failed show step is logged, runs the hide step and leaves the window hidden",
         {.failShow = true},
         {Show},
         after({"ShowWindowEvent", "show", "hide", "HideWindowEvent"}),
         false,
         false,
         0,
         1},
        {"the next show runs a failed show step again",
         {.failShow = true},
         {Show, Show},
         after({"ShowWindowEvent", "show", "hide", "HideWindowEvent", "ShowWindowEvent", "show", "hide",
                "HideWindowEvent"}),
         false,
         false,
         0,
         2},
        {"a failed load is logged and released, and the next show loads it again",
         {.failLoad = true},
         {Show, Show},
         {"layer", "unload", "layer", "unload"},
         false,
         false,
         0,
         2},
    };
    for (const Case& c : cases) {
        TestWindows::Reset();
        TestWindows::Script(kWindow) = c.script;
        // The tasks of the previous case go before Boot, which builds a new host.
        shows.clear();
        Boot();
        // No frame is run between the steps, so the expected state has to be reached inside the
        // calls themselves.
        for (const Step step : c.steps) {
            switch (step) {
            case Step::Show:
                this->Show();
                break;
            case Step::Hide:
                UIComponentSystem::HideWindow(*windows, kWindow);
                break;
            case Step::ReleaseInit:
                // Lets the held load go on; the show that was waiting for it, and any hide noted
                // meanwhile, are dealt with before this call returns.
                TestWindows::Release("init", kWindow);
                break;
            case Step::ReleaseShow:
                TestWindows::Release("show", kWindow);
                break;
            }
        }
        EXPECT_THAT(Steps(), ElementsAreArray(c.heard)) << c.what;
        EXPECT_EQ(UIComponentSystem::IsWindowInVisible(*windows, kWindow), c.visible) << c.what;
        const scene::SceneObject* layout = Layout();
        // A window without a layout counts as inactive, which covers the cases that never loaded
        // or failed to.
        EXPECT_EQ(layout && layout->ActiveSelf(), c.active) << c.what;
        EXPECT_EQ(WaitingShows(), c.waitingShows) << c.what;
        EXPECT_EQ(Errors(), c.errors) << c.what << ": " << ::testing::PrintToString(host->Log().errors);
        // Taken down in this order: waiting tasks, then held steps, then the host, so that nothing
        // resumes into a manager that has gone.
        shows.clear();
        TestWindows::Reset();
        host.reset();
    }
}

TEST_F(WindowManager, AFirstShowGoesAboveItsLayerAndAShowAgainKeepsItsPlace) {
    Boot();
    Show(kWindow);
    Show(kOther);
    // Both windows share this parent, so their child index is the drawing order that the test
    // compares.
    scene::SceneObject& root = *UIComponentSystem::GetTargetRoot(*windows, UIWindowType::Normal);
    ASSERT_EQ(root.ChildCount(), 2u);
    EXPECT_EQ(&root.Child(0), Layout(kWindow));
    EXPECT_EQ(&root.Child(1), Layout(kOther)) << "the later first show is the last sibling";

    UIComponentSystem::HideWindow(*windows, kWindow);
    Show(kWindow);
    // Hiding leaves the layout in the tree, and a later show does not move it to the end: the
    // first window stays child 0.
    EXPECT_EQ(&root.Child(0), Layout(kWindow)) << "shown again, it stays below the other";
    // Attaching the layout under the canvas must not leave a scale that makes up for the parent's.
    EXPECT_EQ(Layout(kWindow)->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(WindowManager, AHiddenWindowKeepsItsEntityAndTheContextOfItsLastShow) {
    Boot();
    // A lookup before the first show gives null and does not create the window.
    EXPECT_EQ(UIComponentSystem::GetWindow<testsupport::TestWindow<kWindow>>(*windows), nullptr);
    // Any entity will do as a context; it is added to the scene directly and is never shown
    // itself.
    auto& context = host->Scene().AddChild<testsupport::TestWindow<kOther>>();
    Show(kWindow, &context);
    UIComponentSystem::HideWindow(*windows, kWindow);
    auto* window = UIComponentSystem::GetWindow<testsupport::TestWindow<kWindow>>(*windows);
    ASSERT_NE(window, nullptr);
    // Read after the hide, so the count and the context survive on the same window entity instead
    // of being made anew.
    EXPECT_EQ(window->shows, 1);
    EXPECT_EQ(window->context, &context);
}

TEST_F(WindowManager, AWindowWithoutAHandlerIsNotShownAndTheLogSaysSoAtInformationLevel) {
    Boot();
    // UIMain is in the window table, but Boot registers no handler for it.
    Show(UIWindowId::UIMain);
    // The show still completes, with an empty reference, so a caller that waits for it is not left
    // hanging.
    EXPECT_FALSE(ResultOf(std::move(shows.back())));
    EXPECT_EQ(UIComponentSystem::GetWindow(*windows, UIWindowId::UIMain), nullptr);
    EXPECT_THAT(TestWindows::Journal(), IsEmpty());
    EXPECT_THAT(host->Log().infos, ::testing::Contains("no window UIMain in this build: not shown"));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(WindowManager, TheWindowsOfNoHandlerAreNamedOnceWhenTheManagerComes) {
    Boot();
    std::vector<std::string> named;
    // The host's log is separate from the journal that Boot clears, so lines written during
    // startup can still be found here.
    for (const std::string& line : host->Log().infos)
        if (line.starts_with("windows not in this build: ")) named.push_back(line);
    ASSERT_EQ(named.size(), 1u);
    // The names follow directly after the prefix, separated by commas, which fixes where the list
    // starts.
    EXPECT_THAT(named[0], HasSubstr(": UIAdInterstitialTip, UIAdNotReady, "));
    EXPECT_THAT(named[0], HasSubstr(" UIMain, "));
    // UILoading has to stay out of the line as well, besides the windows given to Boot.
    EXPECT_THAT(named[0], ::testing::Not(HasSubstr("UILoading")));
    EXPECT_THAT(named[0], ::testing::Not(HasSubstr("UIGetStars")));
}

TEST_F(WindowManager, ALayerOutsideTheFiveFailsTheLoadNamingWindowType) {
    // Five layers are numbered 0 to 4, which makes 5 the first value outside. The script has to be
    // set before Boot and Show.
    TestWindows::Script(kWindow).layer = 5;
    Boot();
    // Asked directly, the lookup throws; through Show the same error ends in the log and the
    // caller sees no exception.
    EXPECT_THROW(static_cast<void>(UIComponentSystem::GetTargetRoot(*windows, static_cast<UIWindowType>(5))),
                 std::out_of_range);
    Show();
    EXPECT_EQ(UIComponentSystem::GetWindow(*windows, kWindow), nullptr);
    EXPECT_THAT(host->Log().errors, ElementsAre(HasSubstr("UIGetStars could not be loaded: windowType: 5")));
    // The layout had already been instantiated when its layer turned out to be bad, so its release
    // is looked for a frame later.
    host->Frames();
    EXPECT_EQ(host->engine.GetScene().Find("UI_GetStars"), nullptr) << "the instance made of it is released";
}

TEST_F(WindowManager, TheCloseButtonTappedByItsPathHidesTheWindow) {
    Boot();
    Show();
    // Lets the layout take its place on screen, as the tap is aimed at where the button stands.
    host->Frames();
    testsupport::Tap(host->engine, "Global/UIRoot/NormalRoot/UI_GetStars/Panel/E_CloseButton");
    // Hidden as soon as the tap returns, with no further frame.
    EXPECT_FALSE(UIComponentSystem::IsWindowInVisible(*windows, kWindow));
    EXPECT_THAT(Steps(),
                ElementsAre("layer", "init", "register", "ShowWindowEvent", "show", "hide", "HideWindowEvent"));
}

TEST_F(WindowManager, AtQuitEveryWindowIsReleasedInTheOrderItWasMadeWithoutHideWindowEvents) {
    Boot();
    Show(kOther);
    Show(kWindow);
    // One window is hidden and one still visible, so the release has to cover both states.
    UIComponentSystem::HideWindow(*windows, kWindow);
    TestWindows::Journal().clear();
    // A weak reference, because a raw pointer would dangle once the layout is destroyed and could
    // not be compared with null in a meaningful way.
    const scene::ObjectRef first = Layout(kOther);
    // Removing the component stands for quitting. UIAchievement was shown first and so is unloaded
    // first; it was visible, yet neither "hide" nor "HideWindowEvent" is written for it.
    host->Scene().RemoveComponent<UIComponent>();
    EXPECT_THAT(TestWindows::Journal(), ElementsAre("unload UIAchievement", "unload UIGetStars"));
    host->Frames();
    EXPECT_EQ(first.Get(), nullptr);
}

TEST_F(WindowManager, TheModelsPortShowsAndHidesAndRefreshesOnlyAShownWindow) {
    Boot();
    // The model reaches the manager through this global access point, without knowing the UI's
    // types.
    economy::WindowPort& port = economy::Windows::Get();
    EXPECT_FALSE(port.IsWindowOpen(economy::WindowType::UIRest));
    async::Task<> shown = port.ShowWindow(economy::WindowType::UIRest, nullptr);
    // The show step does not wait here, so the task is complete without a frame.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(port.IsWindowOpen(economy::WindowType::UIRest));
    port.RefreshWindow(economy::WindowType::UIRest);
    port.HideWindow(economy::WindowType::UIRest);
    EXPECT_FALSE(port.IsWindowOpen(economy::WindowType::UIRest));
    // Called on a hidden window this must do nothing: the journal below has a single "refresh",
    // from the call made while it was shown.
    port.RefreshWindow(economy::WindowType::UIRest);
    EXPECT_THAT(Steps(kModels), ElementsAre("layer", "init", "register", "ShowWindowEvent", "show", "refresh", "hide",
                                            "HideWindowEvent"));

    host->Scene().RemoveComponent<UIComponent>();
    // Compares addresses and does not call the old port, whose manager was removed on the line
    // above.
    EXPECT_NE(&economy::Windows::Get(), &port) << "the manager's port goes with it";
}

} // namespace
} // namespace ui
