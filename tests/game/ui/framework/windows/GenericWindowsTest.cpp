#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Call.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/SettingComponent.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/framework/EntityRef.h"
#include "game/framework/ObjectWait.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/scene/assets/ResourcesPathWrap.h"
#include "game/scene/device/SettingMusicEvent.h"
#include "game/ui/framework/core/TapHold.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/framework/windows/UIGuide.h"
#include "game/ui/framework/windows/UIRate.h"
#include "game/ui/framework/windows/UIReward.h"
#include "game/ui/framework/windows/UISetting.h"
#include "tests/support/EntityCount.h"
#include "tests/support/HeldLoads.h"
#include "tests/support/RecordingPorts.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/TestPaths.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WidgetHost.h"
#include "tests/support/WindowCapture.h"

namespace ui {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The music switch as the music layers hear it.
std::vector<bool>& MusicEvents() {
    // Static because the event handler is made by the framework and has no reference to the test.
    // The values therefore last from test to test until the fixture clears them.
    static std::vector<bool> events;
    return events;
}
class RecordMusic final : public framework::AEvent<presentation::SettingMusicEvent> {
protected:
    // Has no co_await, so once it starts it records the value and finishes in one go; a test can
    // read the list right after the tap.
    async::Task<> Run(framework::EntityScene&, presentation::SettingMusicEvent a) override {
        MusicEvents().push_back(a.data);
        co_return;
    }
};

// The guides' tip restarts as the main window's families will install them, the main window and the
// guides' target windows as stand-ins, in one journal.
std::vector<std::string>& Journal() {
    return testsupport::TestWindows::Journal();
}

// What the guides asked for: each stand-in window opened (shown, or given up for want of its layout in
// this content) and each tip restart.
std::vector<std::string> Asked() {
    std::vector<std::string> asked;
    for (const std::string& entry : Journal()) {
        if (entry.starts_with("restart ")) asked.push_back(entry);
        for (const std::string_view step : {"show ", "unload "})
            if (entry.starts_with(step)) asked.push_back("open " + entry.substr(step.size()));
    }
    return asked;
}

framework::ClassList RecordingClasses() {
    framework::ClassList classes =
        testsupport::TestWindowClasses<UIWindowId::UIMain, UIWindowId::UIResearch, UIWindowId::UILuckyTurntable>();
    classes.AddEvent<RecordMusic>();
    auto& tips = classes.Slots<GuideTipRestarts>();
    // The slot receives the main window but the recorder ignores it: a journal line is enough to
    // prove that the guide asked for its tip.
    tips.Fill(GuideTip::ResearchTip, [](UIWindow&) { Journal().emplace_back("restart research tip"); });
    tips.Fill(GuideTip::TurnTableTip, [](UIWindow&) { Journal().emplace_back("restart turntable tip"); });
    return classes;
}

// The shipped generic windows over a new game.
class GenericWindows : public ::testing::Test {
protected:
    // The host is a member with its own initializer, so it already exists when this body runs.
    // Clearing here drops what earlier tests and the host's start recorded, and the scene is there
    // to receive the wait component.
    GenericWindows() {
        MusicEvents().clear();
        testsupport::TestWindows::Reset();
        host.Scene().AddComponent<framework::ObjectWait>();
    }

    // Works on a hidden window too, which lets tests look at the reward group after the close. The
    // window must have been created and the path must match, since both results are dereferenced.
    [[nodiscard]] scene::SceneObject& Node(UIWindowId id, std::string_view path) const {
        const UIWindow* window = UIComponentSystem::GetWindow(*host.windows, id);
        return *UIFindHelper::FindDeepChild(*window->UITransform(), path);
    }
    // Builds the full scene path, so the argument has to start at the window's root, as in
    // "Panel/E_YesButton". Node() searches in depth and accepts a bare name. The frame afterwards
    // lets the tap take effect.
    void Tap(UIWindowId id, std::string_view path) {
        const UIWindow* window = UIComponentSystem::GetWindow(*host.windows, id);
        testsupport::Tap(host.engine, window->UITransform()->PathInScene() + "/" + std::string(path));
        host.Frames(1);
    }
    [[nodiscard]] bool Visible(UIWindowId id) const { return UIComponentSystem::IsWindowInVisible(*host.windows, id); }
    // Returns one "icon amount" entry per active cell in child order, for example "T_Reward_Gem
    // x30", so comparing the list checks order, picture and text together. Inactive children are
    // skipped because the player does not see them.
    [[nodiscard]] std::vector<std::string> CellTexts(UIWindowId id) const {
        std::vector<std::string> texts;
        scene::SceneObject& group = Node(id, "EG_RewardGroup");
        for (size_t i = 0; i < group.ChildCount(); ++i) {
            const scene::SceneObject& cell = group.Child(i);
            if (!cell.ActiveSelf()) continue;
            const auto* text = UIFindHelper::FindDeepChild<uikit::Text>(cell, "E_RewardText");
            const auto* icon = UIFindHelper::FindDeepChild<uikit::Image>(cell, "E_Icon");
            texts.push_back(icon->SpriteKey() + " " + text->GetText());
        }
        return texts;
    }
    // The component is added in the constructor body, so the result is valid in tests but not
    // while the host is being built.
    [[nodiscard]] framework::ObjectWait& Waits() const { return *host.Scene().GetComponent<framework::ObjectWait>(); }

    // Runs on the shipped content with no configuration changes. It is initialized before the
    // constructor body, which relies on its scene.
    testsupport::WidgetHost host{MS_TEST_PATH(MS_STUDIO_CONTENT), {}, RecordingClasses()};
};

// Full path from the window's root, as Tap needs it. The reward and random gift pop-ups have the
// same structure here, so one path serves both.
constexpr std::string_view kRewardClose = "Panel/RewardBg/ES_CloseBtn2/E_CloseButton";

// Sets the picture and the amount and leaves the other fields at their defaults.
config::DocReward Reward(config::ConfigString image, int32_t count) {
    config::DocReward reward;
    reward.Image = image;
    reward.Count = count;
    return reward;
}

// ---- the reward pop-ups ---------------------------------------------------------------------------------

TEST_F(GenericWindows, ARewardSetShowsItsCellsInOrderWithIconAndAmount) {
    config::DocRewardSet set;
    // The amounts sit on both sides of the shortening limit: 30 and 1000 are written out, 2500 is
    // shortened. The order is deliberately not sorted by amount, so a sorted display would fail.
    set.RewardList = {Reward("T_Reward_Gem", 30), Reward("T_Reward_Money", 2500), Reward("T_Reward_Star", 1000)};
    // The record becomes an entity in the scene and the window is given its address. The last
    // argument asks for doubled amounts.
    UIRewardImportData& record = UIRewardImportDataFactory::New(host.Scene(), set, false);
    host.Show(UIWindowId::UIReward, &record);
    ASSERT_TRUE(Visible(UIWindowId::UIReward));
    EXPECT_THAT(CellTexts(UIWindowId::UIReward),
                ElementsAre("T_Reward_Gem x30",
                            "T_Reward_Money x" + economy::NumberUnitConversion::ToUnit(2500, 1000, 3),
                            "T_Reward_Star x1000"));
    // The expectation above uses the conversion itself and would accept a wrong result from it, so
    // this line fixes the digits: 2500 / 1000 = 2.5.
    EXPECT_EQ(economy::NumberUnitConversion::ToUnit(2500, 1000, 3).substr(0, 3), "2.5");
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(GenericWindows, ADoubledSetShowsTwiceEachAmount) {
    config::DocRewardSet set;
    // 150 x 2 = 300, which is still short enough to be written in full.
    set.RewardList = {Reward("T_Reward_Gem", 150)};
    host.Show(UIWindowId::UIReward, &UIRewardImportDataFactory::New(host.Scene(), set, true));
    EXPECT_THAT(CellTexts(UIWindowId::UIReward), ElementsAre("T_Reward_Gem x300"));
}

TEST_F(GenericWindows, AnEmptySetHidesTheGroupAndStillCloses) {
    // The reward list stays empty, so there is no cell to wait for and the close button has to
    // work without one.
    config::DocRewardSet set;
    host.Show(UIWindowId::UIReward, &UIRewardImportDataFactory::New(host.Scene(), set, false));
    EXPECT_FALSE(Node(UIWindowId::UIReward, "EG_RewardGroup").ActiveSelf());
    Tap(UIWindowId::UIReward, kRewardClose);
    EXPECT_FALSE(Visible(UIWindowId::UIReward));
}

TEST_F(GenericWindows, DismissingReturnsEveryCellAndReleasesTheWaiterOnce) {
    config::DocRewardSet set;
    set.RewardList = {Reward("T_Reward_Gem", 1), Reward("T_Reward_Gem", 2)};
    // The lambda shows the window before looking it up, so the reference can be bound in one
    // statement. It stays valid through the close and the second show, because hiding keeps the
    // window.
    UIReward& window = [&]() -> UIReward& {
        host.Show(UIWindowId::UIReward, &UIRewardImportDataFactory::New(host.Scene(), set, false));
        return *UIComponentSystem::GetWindow<UIReward>(*host.windows);
    }();
    // Remembers the scene objects by address, so that the second show can be checked for reusing
    // these very objects and not equal copies.
    std::vector<const scene::SceneObject*> first;
    for (const auto& cell : window.esRewardItemList)
        first.push_back(cell->itemObj.Get());

    int resumed = 0;
    // Starts at once and suspends at the wait, so the waiter is in place before the close. The
    // task is kept in a variable for as long as the test needs it.
    auto waiting = async::Call([&]() -> async::Task<> {
        const Wait_UIRewardHide hidden = co_await framework::ObjectWaitSystem::Wait<Wait_UIRewardHide>(Waits());
        EXPECT_EQ(hidden.Error, 0);
        ++resumed;
    });
    // One pending wait per result type is allowed. The second fails without disturbing the first,
    // which the unchanged counter on the next line confirms.
    EXPECT_THROW(::ResultOf(framework::ObjectWaitSystem::Wait<Wait_UIRewardHide>(Waits())), std::logic_error)
        << "a second waiter fails at once";
    EXPECT_EQ(resumed, 0) << "the first still waits";
    EXPECT_THAT(host.Errors(), ElementsAre(HasSubstr("a wait is already pending"))) << "and the second is logged";

    Tap(UIWindowId::UIReward, kRewardClose);
    EXPECT_FALSE(Visible(UIWindowId::UIReward));
    EXPECT_EQ(resumed, 1);
    // The window's own list, the group's children and the window's child entities are three
    // separate holders of a cell, so each is checked for leftovers.
    EXPECT_TRUE(window.esRewardItemList.empty());
    EXPECT_EQ(Node(UIWindowId::UIReward, "EG_RewardGroup").ChildCount(), 0u) << "the cells went back to the pool";
    EXPECT_TRUE(window.Children().Empty()) << "the show's records and cells are gone";

    host.Show(UIWindowId::UIReward, &UIRewardImportDataFactory::New(host.Scene(), set, false));
    std::vector<const scene::SceneObject*> second;
    for (const auto& cell : window.esRewardItemList)
        second.push_back(cell->itemObj.Get());
    // Compared without order, because the pool may hand its objects back in a different sequence
    // from the one in which they were returned.
    EXPECT_THAT(second, ::testing::UnorderedElementsAreArray(first)) << "fetched again from the pool";
    Tap(UIWindowId::UIReward, kRewardClose);
    // The second close found nobody waiting. The counter stays at 1, so the first waiter was not
    // resumed again.
    EXPECT_EQ(resumed, 1) << "a hide with no waiter is not remembered";
}

TEST_F(GenericWindows, APopUpWhoseIconFailsTakesItsCellsBackAndReleasesTheWaiter) {
    config::DocRewardSet broken;
    // The bad icon is in the middle: one cell is already filled when the failure comes and one is
    // still to do, so the clean-up has to deal with a half-built row.
    broken.RewardList = {Reward("T_Reward_Gem", 1), Reward("T_NoSuchIcon", 2), Reward("T_Reward_Money", 3)};
    int resumed = 0;
    auto waiting = [&]() -> async::Task<> {
        co_await framework::ObjectWaitSystem::Wait<Wait_UIRewardHide>(Waits());
        ++resumed;
    }();
    // The failure does not leave Show as an exception. The window ends up hidden and the error
    // goes to the log, where it names the missing picture.
    host.Show(UIWindowId::UIReward, &UIRewardImportDataFactory::New(host.Scene(), broken, false));
    EXPECT_FALSE(Visible(UIWindowId::UIReward));
    EXPECT_THAT(host.Errors(), ElementsAre(HasSubstr("T_NoSuchIcon")));
    EXPECT_EQ(resumed, 1) << "the failed show is a hide to whoever waits";
    EXPECT_TRUE(UIComponentSystem::GetWindow<UIReward>(*host.windows)->Children().Empty());

    config::DocRewardSet one;
    // A single cell after the failed show proves that nothing of the broken set is still in the
    // group and that the window can be used again.
    one.RewardList = {Reward("T_Reward_Star", 4)};
    host.Show(UIWindowId::UIReward, &UIRewardImportDataFactory::New(host.Scene(), one, false));
    EXPECT_THAT(CellTexts(UIWindowId::UIReward), ElementsAre("T_Reward_Star x4"));
}

TEST_F(GenericWindows, SetsGrantedWhileThePopUpIsUpAreShownInTurnAndEachRecordGoesWithItsPopUp) {
    config::DocRewardSet gems, money, stars;
    gems.RewardList = {Reward("T_Reward_Gem", 1)};
    money.RewardList = {Reward("T_Reward_Money", 2)};
    stars.RewardList = {Reward("T_Reward_Star", 3)};
    // A reference turns false once its entity is disposed, so the test can keep asking about a
    // record after the pop-up has taken it away. A plain pointer would dangle.
    const framework::EntityRef<UIRewardImportData> first = UIRewardImportDataFactory::New(host.Scene(), gems, false);
    const framework::EntityRef<UIRewardImportData> second = UIRewardImportDataFactory::New(host.Scene(), money, false);
    const framework::EntityRef<UIRewardImportData> gone = UIRewardImportDataFactory::New(host.Scene(), stars, false);
    // Three requests arrive before any frame has run. The first is shown and the others wait in
    // line, so the visible cells belong to the gem set alone.
    UIRewardSystem::ShowGranted(*host.windows, *first);
    UIRewardSystem::ShowGranted(*host.windows, *second);
    UIRewardSystem::ShowGranted(*host.windows, *gone);
    gone->Dispose(); // its granter went before its turn
    host.Frames(1);
    EXPECT_THAT(CellTexts(UIWindowId::UIReward), ElementsAre("T_Reward_Gem x1"));

    Tap(UIWindowId::UIReward, kRewardClose);
    EXPECT_FALSE(first) << "the record went with its pop-up";
    ASSERT_TRUE(Visible(UIWindowId::UIReward)) << "the second grant shows next";
    EXPECT_THAT(CellTexts(UIWindowId::UIReward), ElementsAre("T_Reward_Money x2"));
    // This tap lands right after the second set appeared and is ignored, which keeps its record
    // alive. Without the hold, the player could lose a reward without seeing it.
    Tap(UIWindowId::UIReward, kRewardClose);
    EXPECT_TRUE(second) << "the second tap of a double tap closed the next set unseen";
    // One frame as long as the hold lets it run out, so the next tap is accepted.
    host.Frames(1, static_cast<int64_t>(kQueuedHoldMs));

    Tap(UIWindowId::UIReward, kRewardClose);
    // The third record was disposed while it waited, so its turn is skipped: the window closes
    // instead of showing the star set or failing on a dead record.
    EXPECT_FALSE(second);
    EXPECT_FALSE(Visible(UIWindowId::UIReward));
    // Counts through the whole scene tree, so a record that was shown, or one still queued
    // somewhere, would turn up here.
    EXPECT_EQ(testsupport::CountInTree<UIRewardImportData>(host.Scene()), 0u);
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(GenericWindows, TheCloseButtonDoesNothingUntilTheLastCellIsThere) {
    const std::string cellKey(presentation::ResourcesPathWrap::ESRewardItem1());
    // Holds back loads of the cell prefab until the test releases them, which makes the time
    // between opening and the last cell long enough to tap in.
    testsupport::HeldLoads held({cellKey});
    config::DocRewardSet set;
    set.RewardList = {Reward("T_Reward_Gem", 1), Reward("T_Reward_Money", 2)};
    // The show is started and its task kept, because this pop-up does not finish opening until its
    // cells have loaded and the loads are being held.
    const async::Task<framework::EntityRef<UIWindow>> showing = UIComponentSystem::ShowWindow(
        *host.windows, UIWindowId::UIReward, &UIRewardImportDataFactory::New(host.Scene(), set, false));
    // With two rewards this runs twice. A count of 1 in both rounds means that the second cell is
    // not requested until the first has arrived, and the tap in between tries to close a
    // half-filled pop-up.
    for (size_t cell = 0; cell < set.RewardList.size(); ++cell) {
        host.Frames(1);
        ASSERT_EQ(held.Count(), 1u) << "each cell waits for the one before";
        Tap(UIWindowId::UIReward, kRewardClose);
        held.ReleaseNext();
    }
    host.Frames(1);
    // The show has to be complete before the next checks, or a window that is still opening could
    // be mistaken for one that survived the taps.
    ASSERT_TRUE(showing.IsCompleted());
    EXPECT_TRUE(Visible(UIWindowId::UIReward)) << "the taps while the cells loaded did nothing";
    EXPECT_THAT(CellTexts(UIWindowId::UIReward), ElementsAre("T_Reward_Gem x1", "T_Reward_Money x2"));
    Tap(UIWindowId::UIReward, kRewardClose);
    EXPECT_FALSE(Visible(UIWindowId::UIReward));
}

TEST_F(GenericWindows, ARandomGiftDismissedWhileItsCellLoadsHandsTheLateCellBack) {
    const std::string cellKey(presentation::ResourcesPathWrap::ESRewardItem1());
    testsupport::HeldLoads held({cellKey});
    // This show completes with the load still held, so the pop-up can be dismissed before its cell
    // exists.
    host.Show(UIWindowId::UIRandomGiftReward, &UIRandomRewardImportDataFactory::New(host.Scene(), "T_Reward_Gift", 3));
    ASSERT_TRUE(Visible(UIWindowId::UIRandomGiftReward)) << "the pop-up does not wait for its cell";
    ASSERT_EQ(held.Count(), 1u);
    Tap(UIWindowId::UIRandomGiftReward, kRewardClose);
    EXPECT_FALSE(Visible(UIWindowId::UIRandomGiftReward));
    // The cell arrives after the window has closed. It has to be handed on, since the show that
    // asked for it is over.
    held.ReleaseNext();
    host.Frames(1);
    EXPECT_EQ(Node(UIWindowId::UIRandomGiftReward, "EG_RewardGroup").ChildCount(), 0u) << "no cell stays behind";

    host.Show(UIWindowId::UIRandomGiftReward, &UIRandomRewardImportDataFactory::New(host.Scene(), "T_Reward_Gem", 5));
    // Loads are still being held at this point, so a new request would be counted. Zero means that
    // the show was served without loading.
    EXPECT_EQ(held.Count(), 0u) << "the late cell was parked: the next show takes it from the pool";
    EXPECT_THAT(CellTexts(UIWindowId::UIRandomGiftReward), ElementsAre("T_Reward_Gem x5"));
    EXPECT_THAT(host.Errors(), IsEmpty());
}

TEST_F(GenericWindows, TheRandomGiftPopUpShowsItsGiftAndLeavesNothingBehind) {
    // Held as a reference and not as an address, because the last check asks about the record
    // after the window has disposed of it.
    const framework::EntityRef<UIRandomRewardImportData> record =
        UIRandomRewardImportDataFactory::New(host.Scene(), "T_Reward_Gift", 3);
    host.Show(UIWindowId::UIRandomGiftReward, record.Get());
    EXPECT_THAT(CellTexts(UIWindowId::UIRandomGiftReward), ElementsAre("T_Reward_Gift x3"));
    Tap(UIWindowId::UIRandomGiftReward, kRewardClose);
    EXPECT_FALSE(Visible(UIWindowId::UIRandomGiftReward));
    EXPECT_EQ(Node(UIWindowId::UIRandomGiftReward, "EG_RewardGroup").ChildCount(), 0u);
    EXPECT_FALSE(record) << "the show's record is disposed";
}

// ---- settings ---------------------------------------------------------------------------------------------

TEST_F(GenericWindows, TheSwitchesWriteTheirFlagsAndOnlyMusicTellsTheLayers) {
    auto& settings = *host.Scene().GetComponent<economy::SettingComponent>();
    host.Show(UIWindowId::UISetting);
    Tap(UIWindowId::UISetting, "Panel/MiddleArea/E_MusicSettingToggle");
    EXPECT_FALSE(settings.musicOn);
    // The event carries true when music is switched off and false when it comes back on, the
    // reverse of musicOn. Two taps therefore record true, then false.
    EXPECT_THAT(MusicEvents(), ElementsAre(true));
    Tap(UIWindowId::UISetting, "Panel/MiddleArea/E_MusicSettingToggle");
    EXPECT_TRUE(settings.musicOn);
    EXPECT_THAT(MusicEvents(), ElementsAre(true, false));

    Tap(UIWindowId::UISetting, "Panel/MiddleArea/E_SoundSettingToggle");
    Tap(UIWindowId::UISetting, "Panel/MiddleArea/E_VibrationSettingToggle");
    EXPECT_FALSE(settings.soundOn);
    EXPECT_FALSE(settings.vibrationOn);
    // Still the two entries from the music switch: the sound and vibration switches wrote their
    // flags without publishing a music event.
    EXPECT_EQ(MusicEvents().size(), 2u);

    Tap(UIWindowId::UISetting, "Panel/ES_CloseBtn/E_CloseButton");
    EXPECT_FALSE(Visible(UIWindowId::UISetting));
}

TEST_F(GenericWindows, OpeningSettingsShowsTheFlagsAndChangesNothing) {
    auto& settings = *host.Scene().GetComponent<economy::SettingComponent>();
    // Set before the window opens, so the toggles have to be moved to match. If that first
    // placement ran the same handler as a tap, the flags would be written back or an event
    // recorded, which the last two checks would show.
    settings.musicOn = settings.soundOn = settings.vibrationOn = false;
    host.Show(UIWindowId::UISetting);
    for (const char* toggle : {"E_MusicSettingToggle", "E_SoundSettingToggle", "E_VibrationSettingToggle"})
        EXPECT_FALSE(Node(UIWindowId::UISetting, toggle).GetComponent<uikit::Toggle>()->IsOn()) << toggle;
    EXPECT_FALSE(settings.musicOn || settings.soundOn || settings.vibrationOn);
    EXPECT_THAT(MusicEvents(), IsEmpty());
}

// ---- rating -----------------------------------------------------------------------------------------------

TEST_F(GenericWindows, TheRatingFeatureOpensTheWindowAndEitherAnswerSetsTheFlagAndClosesAndOnlyYesAsksThePlatform) {
    host.Scene().GetComponent<offers::AdComponent>()->AddComponent<offers::AdViewComponent>();
    struct Case {
        const char* answer;
        int prompts;
    };
    for (const Case& c : {Case{"Panel/E_YesButton", 1}, Case{"Panel/E_NoButton", 0}}) {
        // Made anew in each pass, so the call list starts empty and the prompt from the Yes case
        // is not counted again for No.
        const testsupport::RecordingPorts ports;
        auto& stats = *host.Scene().GetComponent<economy::GameStatsComponent>();
        // The window is opened by publishing the event, as the feature does, and not by the test
        // itself. The flag set in the first pass does not stop the event from opening it in the
        // second.
        framework::EntityEventSystem::Instance()->Publish(host.Scene(), economy::RateFeatureActivateEvent{});
        host.Frames(1);
        ASSERT_TRUE(Visible(UIWindowId::UIRate)) << c.answer;
        Tap(UIWindowId::UIRate, c.answer);
        EXPECT_TRUE(economy::GameStatsComponentSystem::GetBool(stats, economy::GameStatsType::HasRate)) << c.answer;
        EXPECT_FALSE(Visible(UIWindowId::UIRate)) << c.answer;
        EXPECT_EQ(std::count(ports.calls.begin(), ports.calls.end(), "ShowRate"), c.prompts) << c.answer;
    }
}

// ---- guides -----------------------------------------------------------------------------------------------

// Without a main window there is no tip to restart: go and close only hide the guide.
TEST_F(GenericWindows, AGuideHidesAtOnceOnGoOrCloseAndTheBackgroundDoesNothing) {
    struct Case {
        UIWindowId guide;
        const char* button;
        // The window that the button leads to, or nullopt for a button that just closes the guide.
        std::optional<UIWindowId> opens;
    };
    const Case cases[] = {
        {UIWindowId::UIGuideResearch, "Panel/ES_CloseBtn1/E_CloseButton", std::nullopt},
        {UIWindowId::UIGuideSpin, "Panel/ES_GetBtn/E_GetButton", UIWindowId::UILuckyTurntable},
    };
    for (const Case& c : cases) {
        // The second round checks that the buttons behave the same when the guide is shown again
        // and not just on its first opening.
        for (int opening = 0; opening < 2; ++opening) {
            host.Show(c.guide);
            // Cleared after the guide is up, so that the entries checked below come from the taps.
            Journal().clear();
            Tap(c.guide, "E_BlackBG");
            EXPECT_TRUE(Visible(c.guide)) << "the background does nothing";
            Tap(c.guide, c.button);
            EXPECT_FALSE(Visible(c.guide));
            // The window the go opens would cover the guide's next opening.
            if (c.opens) {
                EXPECT_TRUE(Visible(*c.opens)) << WindowName(c.guide);
                UIComponentSystem::HideWindow(*host.windows, *c.opens);
            }
            for (const std::string& asked : Asked())
                EXPECT_FALSE(asked.starts_with("restart ")) << WindowName(c.guide) << " opening " << opening;
        }
    }
}

TEST_F(GenericWindows, OverTheMainWindowAGuideRestartsItsTipOnceAsItCloses) {
    // The guides restart a tip on the main window, so it has to be open before the first guide is
    // shown.
    host.Show(UIWindowId::UIMain);
    struct Case {
        UIWindowId guide;
        const char* button;
        std::vector<std::string> asked;
    };
    // The lists are compared whole, so order and number both count: the go button opens its window
    // before the tip restarts, and a second restart would fail the case. The close button leaves
    // just the restart.
    const Case cases[] = {
        {UIWindowId::UIGuideResearch, "Panel/ES_CloseBtn1/E_CloseButton", {"restart research tip"}},
        {UIWindowId::UIGuideResearch, "Panel/ES_GetBtn/E_GetButton", {"open UIResearch", "restart research tip"}},
        {UIWindowId::UIGuideSpin, "Panel/ES_CloseBtn1/E_CloseButton", {"restart turntable tip"}},
        {UIWindowId::UIGuideSpin, "Panel/ES_GetBtn/E_GetButton", {"open UILuckyTurntable", "restart turntable tip"}},
    };
    for (const Case& c : cases) {
        host.Show(c.guide);
        // Drops the steps of opening the main window and the guide, which would otherwise show up
        // in the comparison.
        Journal().clear();
        Tap(c.guide, c.button);
        EXPECT_FALSE(Visible(c.guide));
        EXPECT_EQ(Asked(), c.asked) << WindowName(c.guide) << " " << c.button;
    }
}

} // namespace
} // namespace ui

namespace ui {
namespace {

// The windows drawn by the window's renderer. With MS_SCREENSHOT_DIR set, each picture is also written there
// as a PNG for a person to look at.
class GenericWindowsOnScreen : public GenericWindows {
protected:
    // The base fixture is complete by now, so the engine that the capture attaches to is already
    // running.
    GenericWindowsOnScreen() { window.Start(host.engine); }

    // A step has to come before the capture, so that the picture shows the window just opened.
    // At() reads from that picture, so call this first.
    void Draw(UIWindowId id) {
        window.Step();
        window.Capture(std::string(LayoutKey(id)) + ".png");
    }
    // fx and fy are fractions of the node's width and height; the defaults pick its centre. Not
    // const, unlike Node(), because it reads through the capture.
    [[nodiscard]] testsupport::Rgba At(UIWindowId id, std::string_view path, float fx = 0.5f, float fy = 0.5f) {
        return window.At(testsupport::ScreenPointIn(host.engine, Node(id, path), fx, fy));
    }

    // A member of the derived fixture, so it is destroyed before the host and its engine.
    testsupport::WindowCapture window;
};

TEST_F(GenericWindowsOnScreen, EachWindowDrawsItsPanelAndWhatItShowsOverTheDimmedScreen) {
    config::DocRewardSet set;
    set.RewardList = {Reward("T_Reward_Gem", 30), Reward("T_Reward_Money", 2500), Reward("T_Reward_Star", 1000)};
    struct Case {
        UIWindowId id;
        // The record a window needs to fill itself, or null for one that opens without any.
        framework::Entity* context;
        const char* panel; // a plain stretch of the panel
        const char* shown; // what the window shows on it
    };
    // Both reward records are made before the loop, while the windows are shown one by one, so a
    // record waits in the scene until its turn.
    const Case cases[] = {
        {UIWindowId::UIReward, &UIRewardImportDataFactory::New(host.Scene(), set, false), "Panel/RewardBg/Bg/E_Bg2",
         "Panel/RewardBg/EG_RewardGroup"},
        {UIWindowId::UIRandomGiftReward, &UIRandomRewardImportDataFactory::New(host.Scene(), "T_Reward_Gift", 3),
         "Panel/RewardBg/Bg/E_Bg2", "Panel/RewardBg/EG_RewardGroup"},
        {UIWindowId::UISetting, nullptr, "Panel/Bg/E_Bg2", "Panel/MiddleArea/E_MusicSettingToggle/Switch"},
        {UIWindowId::UIRate, nullptr, "Panel/Bg/E_Bg2", "Panel/E_YesButton"},
        {UIWindowId::UIGuideResearch, nullptr, "Panel/Bg/E_Bg2", "Panel/E_Icon"},
        {UIWindowId::UIGuideSpin, nullptr, "Panel/Bg/E_Bg2", "Panel/E_Icon"},
    };
    for (const Case& c : cases) {
        host.Show(c.id, c.context);
        Draw(c.id);
        // Sampled at mid-width and 6% of the height, near an edge of the panel where nothing is
        // drawn over it. This colour is the reference for both comparisons.
        const testsupport::Rgba panel = At(c.id, c.panel, 0.5f, 0.06f);
        // The background is read at 2% from its corner, outside the panel. The two colours must
        // differ by more than the tolerance of 20, which fails if the panel is missing or the
        // screen is not dimmed apart from it.
        EXPECT_FALSE(panel.Near(At(c.id, "E_BlackBG", 0.02f, 0.02f), 20)) << WindowName(c.id) << " panel " << panel;
        EXPECT_FALSE(At(c.id, c.shown).Near(panel, 20)) << WindowName(c.id) << " " << c.shown;
        // Hidden before the next pass, or this window could still cover the points sampled for the
        // following one.
        UIComponentSystem::HideWindow(*host.windows, c.id);
    }
}

} // namespace
} // namespace ui
