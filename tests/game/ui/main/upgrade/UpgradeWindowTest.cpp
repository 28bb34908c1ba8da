// The upgrade window in a booted game, played by taps: the upgrade button opens it on world 1's rows, a
// producer is bought, waits, is presented and put to work from its row; each row shows the part of its
// producer's state; the header's get-stars rule; which events refresh it; its close over the tutorial's flags,
// a paused clock, double taps and a reopening; the preparing part's countdown, prices and skips; the new-line
// button's scroll; and rows built again at every showing from the pool.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/feature/AvailableComponent.h"
#include "game/economy/feature/FeatureGroup.h"
#include "game/framework/TimeScaleComponent.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/production/producer/ProducerEvents.h"
#include "game/production/world/WorldEvents.h"
#include "game/scene/assets/DomainEvents.h"
#include "game/scene/device/CameraViewComponent.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/main/upgrade/UIUpgrade.h"
#include "game/ui/main/upgrade/UpgradeButtons.h"
#include "game/ui/main/windows/UINewProducerUnlock.h"
#include "tests/game/ui/main/BootedScreen.h"

namespace ui {
namespace {

using economy::GameStatsType;
using production::Producer;
using testing::BootedScreen;

// Plays the upgrade window in a booted game and checks its rows, flags, tweens and events against
// the models. A test usually prepares world 1 with StartWorld, opens the window by a tap, then
// finds a row by its producer and a node in that row by a path. Countdowns and tweens advance with
// the frames, so Wait runs frames for a span of time, while money changes and published events are
// checked straight away. The list is empty once the window has hidden, so the row helpers are good
// from Open until the hide ends. Two tests without the fixture check the star offer and the
// countdown formatting as plain functions.
constexpr UIWindowId kWindow = UIWindowId::UIUpgrade;
constexpr UIWindowId kPopup = UIWindowId::UINewProducerUnlock;
constexpr const char* kStartButton = "ES_UnlockFirstChild/E_UnlockBtn";
constexpr const char* kPopupGet = "Panel/ES_GetBtn/E_GetButton";
constexpr const char* kUpgradeButton = "Panel/Bottom/ES_UpgradeBtn/E_UpgradeBtn";
constexpr const char* kCloseButton = "Panel/ES_CloseBtn/E_CloseButton";
// This path and the other part, button, time and bar paths below start at a row's root, although
// they begin with "Panel" like the window's own; they go to RowNode, not to WindowNode.
constexpr const char* kUnlockPart = "Panel/ES_UpgradeUnlock";
constexpr const char* kPreparingPart = "Panel/ES_UpgradePreparingInfo";
constexpr const char* kBarPart = "Panel/ES_UpgradeBar";
constexpr const char* kMoneyButton = "Panel/ES_UpgradeUnlock/ES_MoneyBtn/E_MoneyButton";
constexpr const char* kMoneyGrayButton = "Panel/ES_UpgradeUnlock/ES_MoneyGrayBtn/E_MoneyGrayButton";
// Ends in a slash because Button appends to it: ES_GetBtn and E_GetButton give
// "Panel/ES_UpgradePreparingInfo/BG/RightBtnArea/ES_GetBtn/E_GetButton".
constexpr const char* kButtons = "Panel/ES_UpgradePreparingInfo/BG/RightBtnArea/";
constexpr const char* kTimeText = "Panel/ES_UpgradePreparingInfo/BG/ES_TimeText/E_TimeText";
constexpr const char* kBarFill = "Panel/ES_UpgradePreparingInfo/BG/ES_ProgressBarProducerUpgrade/E_Progress";
// Starts at the window's root again: the count stands in the header, not in a row.
constexpr const char* kStarCount = "Panel/E_StarCount/E_StarCountValue";
constexpr int kWorldOneProducers = 10;

std::string Button(std::string_view name, std::string_view child) {
    return std::string(kButtons) + std::string(name) + "/" + std::string(child);
}

class UpgradeWindow : public ::testing::Test {
protected:
    // Runs after `screen` is constructed, so the recorder is added to a game that is already
    // booted.
    UpgradeWindow() { BootedScreen::RecordAlso<economy::HideWindowEvent>(); }
    // The records are static and outlive the fixture; left in place, they would add to the next
    // test's Hides().
    ~UpgradeWindow() override { testsupport::RecordsOf<economy::HideWindowEvent>::Clear(); }

    /// World 1 started by taps, its first producer put to work, the first sale's flag set and money given.
    void StartWorld(double money = 1e6) {
        // The order is fixed: the tap on the start button brings up the popup, whose own button
        // then puts the first producer to work.
        screen.TapCanvas(1, kStartButton);
        screen.TapWindow(kPopup, kPopupGet);
        // Put away so that it cannot stand between the later taps and the main screen.
        UIComponentSystem::HideWindow(BootedScreen::Windows(), UIWindowId::UIRate);
        // Set before the money is given, so that the refresh caused by the money already finds the
        // flag.
        economy::GameStatsComponentSystem::SetBool(*BootedScreen::Scene().GetComponent<economy::GameStatsComponent>(),
                                                   GameStatsType::HasClickSaleBtn);
        BootedScreen::GiveMoney(money);
        screen.boot.Frames(1, BootedScreen::kFrameMs);
    }
    /// Buys `producer` as its row's money button would, without the window.
    static void Unlock(Producer& producer) {
        // ASSERT_TRUE returns from this helper alone: after a refused purchase the test is marked
        // failed but runs on with a locked producer.
        ASSERT_TRUE(production::ProducerComponentSystem::UnlockChild(
            *production::ProducerSystem::GetProducerComponent(producer), producer.DocData().Id));
    }
    /// Puts the second line to work (it unlocked with the first line's last producer) without its wait.
    static void PutSecondLineToWork() {
        // Producers 0 and 1 make up the first line, so index 2 is the second line's first
        // producer. Producer 1 must be unlocked before this call, or the assertion below ends the
        // helper early.
        production::ProductionLine& line = *production::ProducerSystem::GetProductionLine(ProducerAt(2));
        ASSERT_TRUE(production::ProductionLineSystem::IsUnlock(line));
        // Ends the line's wait if it still runs; the line has to be available before it is
        // acknowledged by the next call.
        if (!production::ProductionLineSystem::IsAvailable(line)) production::ProductionLineSystem::OnAdAvailable(line);
        production::ProductionLineSystem::ManualAvailable(line);
    }
    void Open() {
        screen.TapWindow(UIWindowId::UIMain, kUpgradeButton);
        // A failure here ends Open but not the test, unless the caller wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(BootedScreen::Visible(kWindow));
    }
    // Returns while the hide tween still plays: the window stays visible until about 300 ms of
    // frames have run.
    void Close() { screen.TapWindow(kWindow, kCloseButton); }
    void Wait(int64_t ms) {
        // The division drops the remainder and the added frame makes up for it, so at least `ms`
        // passes. If a frame lasted 16 ms, 100 ms would give 6 + 1 frames, or 112 ms.
        screen.boot.Frames(static_cast<int>(ms / BootedScreen::kFrameMs) + 1, BootedScreen::kFrameMs);
    }

    // Works for a hidden window too: the refresh test reads the list through it after a close.
    [[nodiscard]] static UIUpgrade& Window() {
        return *UIComponentSystem::GetWindow<UIUpgrade>(BootedScreen::Windows());
    }
    // Collected anew at each call, line by line and by producer within a line; the indices given
    // to ProducerAt follow this order.
    [[nodiscard]] static std::vector<Producer*> Producers() {
        std::vector<Producer*> all;
        auto& lines = *BootedScreen::World(1).GetComponent<production::ProductionLineComponent>();
        production::ProductionLineComponentSystem::ForEachLine(lines, [&](production::ProductionLine& line) {
            production::ProducerComponentSystem::ForEachProducer(
                production::ProductionLineSystem::GetProducerComponent(line), [&](Producer& p) { all.push_back(&p); });
        });
        return all;
    }
    // An index past the end throws instead of reading outside the list. The reference points at
    // the game's producer, so it outlives the temporary vector.
    [[nodiscard]] static Producer& ProducerAt(size_t index) { return *Producers().at(index); }
    // Matches by the producer's address and skips rows whose reference is dead. It throws when
    // nothing matches, as for a window that has hidden and emptied its list; gtest reports the
    // exception as a failure of the test.
    [[nodiscard]] static ESUpgradeItem& Row(const Producer& producer) {
        for (const auto& row : Window().itemList)
            if (ESUpgradeItem* live = row.Get(); live && live->data.Get() == &producer) return *live;
        throw std::invalid_argument("no row for producer " + std::to_string(producer.DocData().Id));
    }
    // Without a path this is the row's root, whose own active flag tells whether the row shows.
    [[nodiscard]] static scene::SceneObject& RowNode(const Producer& producer, std::string_view path = "") {
        scene::SceneObject& root = *Row(producer).View()->UITransform();
        if (path.empty()) return root;
        scene::SceneObject* node = UIFindHelper::FindDeepChild(root, path);
        // A mistyped path fails with its name here rather than as a null dereference in the
        // caller.
        if (!node) throw std::invalid_argument("no row node " + std::string(path));
        return *node;
    }
    [[nodiscard]] static bool Shown(const Producer& producer, std::string_view path) {
        return RowNode(producer, path).ActiveInHierarchy();
    }
    // Reads the text whether or not the node shows, which lets a test compare the gem button's
    // price with that of its hidden gray twin.
    [[nodiscard]] static std::string RowText(const Producer& producer, std::string_view path) {
        return RowNode(producer, path).GetComponent<uikit::Text>()->GetText();
    }
    [[nodiscard]] static float RowFill(const Producer& producer) {
        return RowNode(producer, kBarFill).GetComponent<uikit::Image>()->FillAmount();
    }
    // Nothing is checked on the way to the timer, so the tests ask for it after the producer has
    // been bought.
    [[nodiscard]] static economy::WrapRepeatedRestTimer& Countdown(const Producer& producer) {
        return *producer.GetComponent<economy::AvailableComponent>()->actionTimer.Get();
    }
    [[nodiscard]] static bool Flag(GameStatsType type) {
        return economy::GameStatsComponentSystem::GetBool(
            *BootedScreen::Scene().GetComponent<economy::GameStatsComponent>(), type);
    }
    [[nodiscard]] static size_t Hides() {
        size_t hides = 0;
        // Filtered by name because other windows are hidden as well, the rate window in StartWorld
        // among them.
        for (const auto& hide : testsupport::Recorded<economy::HideWindowEvent>())
            hides += hide.windowName == "UIUpgrade" ? 1u : 0u;
        return hides;
    }

    BootedScreen screen{"upgrade-window"};
};

TEST_F(UpgradeWindow, AProducerIsBoughtWaitedForPresentedAndPutToWorkFromItsRow) {
    StartWorld();
    Open();
    // Rows are built for all ten producers, also for those whose line is not at work yet; such
    // rows exist but are inactive.
    ASSERT_EQ(Window().itemList.size(), static_cast<size_t>(kWorldOneProducers));
    for (const Producer* producer : Producers()) {
        // A row's visibility hangs on the line and not on the producer: a locked producer shows
        // its row as soon as its line has been put to work.
        const bool lineWorks =
            economy::FeatureGroup::IsManualAvailable(*production::ProducerSystem::GetProductionLine(*producer));
        EXPECT_EQ(RowNode(*producer).ActiveSelf(), lineWorks) << "producer " << producer->DocData().Id;
    }

    Producer& second = ProducerAt(1);
    ASSERT_TRUE(Shown(second, kMoneyButton));
    screen.Tap(RowNode(second, kMoneyButton));
    ASSERT_TRUE(production::ProducerSystem::IsUnlock(second));
    EXPECT_FALSE(Shown(second, kUnlockPart));
    ASSERT_TRUE(Shown(second, kPreparingPart));
    // The timer counts in milliseconds and the text takes seconds: 4500 ms left would be passed as
    // 4.5.
    EXPECT_EQ(RowText(second, kTimeText), CountdownText(static_cast<double>(Countdown(second).restTime) / 1000.0));
    EXPECT_GE(RowFill(second), 0.0f);
    EXPECT_LT(RowFill(second), 1.0f);
    EXPECT_FALSE(Shown(second, Button("ES_GetBtn", "E_GetButton")));

    // The extra second covers a rest time that moves in steps of one second, so the wait is surely
    // over.
    Wait(Countdown(second).duration + 1000);
    ASSERT_TRUE(production::ProducerSystem::IsAvailable(second));
    EXPECT_TRUE(Shown(second, Button("ES_GetBtn", "E_GetButton")));
    EXPECT_EQ(RowText(second, kTimeText), CountdownText(0));
    EXPECT_FLOAT_EQ(RowFill(second), 1.0f);

    // The row's button does not put the producer to work; it opens the popup for this producer,
    // and the popup's button takes the last step.
    screen.Tap(RowNode(second, Button("ES_GetBtn", "E_GetButton")));
    ASSERT_TRUE(BootedScreen::Visible(kPopup));
    EXPECT_EQ(UIComponentSystem::GetWindow<UINewProducerUnlock>(BootedScreen::Windows())->data.Get(), &second);
    screen.TapWindow(kPopup, kPopupGet);
    EXPECT_TRUE(production::ProducerSystem::IsManualAvailable(second));
    EXPECT_TRUE(Shown(second, kBarPart));
    EXPECT_FALSE(Shown(second, kPreparingPart));
    EXPECT_FALSE(Shown(second, kUnlockPart));
}

TEST_F(UpgradeWindow, EachRowShowsThePartOfItsProducersState) {
    StartWorld(1e9);
    Producer& ready = ProducerAt(1);
    Producer& waiting = ProducerAt(2);
    Producer& locked = ProducerAt(3);
    Unlock(ready);
    // Ends the wait without the acknowledgement, which leaves the producer available but not
    // manually available.
    production::ProducerSystem::OnAdAvailable(ready);
    // Comes after the purchase above, which unlocks the second line. The waiting and the locked
    // producer both belong to that line, and their rows would stay hidden if it were not at work.
    PutSecondLineToWork();
    Unlock(waiting);
    Open();
    struct Case {
        const char* state;
        const Producer& producer;
        const char* part; // null: the row is hidden
    };
    const Case cases[] = {
        {"manually available", ProducerAt(0), kBarPart},
        {"counting down", waiting, kPreparingPart},
        {"available, not acknowledged", ready, kPreparingPart},
        {"locked", locked, kUnlockPart},
        {"of a locked line", ProducerAt(kWorldOneProducers - 1), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        // Fatal on purpose: the checks of the parts below make no sense for a row in the wrong
        // state.
        ASSERT_EQ(RowNode(c.producer).ActiveSelf(), c.part != nullptr);
        if (!c.part) continue;
        int shown = 0;
        for (const char* part : {kBarPart, kUnlockPart, kPreparingPart}) {
            // Reads the part's own flag, so that an inactive parent cannot disguise a part that
            // was wrongly left on.
            const bool on = RowNode(c.producer, part).ActiveSelf();
            shown += on ? 1 : 0;
            // The string_view makes this a comparison of the text; two plain char pointers would
            // be compared by address.
            EXPECT_EQ(on, std::string_view(part) == c.part) << part;
        }
        EXPECT_EQ(shown, 1);
    }
    // The ready and the waiting producer share the preparing part, so the get button is what tells
    // them apart.
    EXPECT_TRUE(Shown(ready, Button("ES_GetBtn", "E_GetButton")));
    EXPECT_FALSE(Shown(waiting, Button("ES_GetBtn", "E_GetButton")));
}

TEST(GetStarsRule, TheButtonNeedsTheFeatureAStoppedTimerAndAnAdOrAClaimLeftToday) {
    struct Case {
        bool feature, reappearing, rewardAds, dailyAtMax, shown;
    };
    // The rows amount to: feature, and not reappearing, and (rewardAds or not dailyAtMax). With
    // the feature on and the timer stopped, all four mixes of the last two inputs are listed, and
    // only no ads together with a spent daily limit hides the button.
    const Case cases[] = {
        {true, false, true, false, true},   {true, false, true, true, true},     {true, false, false, false, true},
        {true, false, false, true, false},  {true, true, true, false, false},    {true, true, false, false, false},
        {false, false, true, false, false}, {false, false, false, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetStarsOffered(c.feature, c.reappearing, c.rewardAds, c.dailyAtMax), c.shown)
            << c.feature << c.reappearing << c.rewardAds << c.dailyAtMax;
}

TEST(CountdownTexts, MinutesAndSecondsBelowAnHourHoursFromOneOnAndNoLengthIsFull) {
    // The fraction of a second does not show, and hours are not padded: 3700 s is one hour and 100
    // s, written 1:01:40. The last entry has two hour digits because it is 10 hours, 1 minute and
    // 1 second.
    const std::pair<double, const char*> texts[] = {
        {0, "00:00"},      {59.4, "00:59"},           {125, "02:05"}, {3599, "59:59"}, {3600, "1:00:00"},
        {3700, "1:01:40"}, {36'000 + 61, "10:01:01"},
    };
    for (const auto& [seconds, text] : texts)
        EXPECT_EQ(CountdownText(seconds), text) << seconds;
    // The first argument is the time passed in seconds, the second the whole length in
    // milliseconds: 5 s of 10,000 ms is 0.5. The next two lines check the clamp to the range from
    // 0 to 1.
    EXPECT_FLOAT_EQ(CountdownFill(5, 10'000), 0.5f);
    EXPECT_FLOAT_EQ(CountdownFill(20, 10'000), 1.0f);
    EXPECT_FLOAT_EQ(CountdownFill(-1, 10'000), 0.0f);
    // A length of zero or less must not reach the division; it counts as a finished wait and fills
    // the bar.
    EXPECT_FLOAT_EQ(CountdownFill(3, 0), 1.0f) << "a wait of no length is over";
    EXPECT_FLOAT_EQ(CountdownFill(3, -5), 1.0f);
}

TEST_F(UpgradeWindow, TheRefreshHandlersRefreshItShownOrHiddenOnTheirEventsOnly) {
    StartWorld();
    Open();
    framework::EntityScene& scene = BootedScreen::Scene();
    production::World& world = BootedScreen::World(1);
    Producer& producer = ProducerAt(0);
    auto& backpack = *scene.GetComponent<economy::BackpackComponent>();
    // Two pockets for the same event type: the ad ticket must refresh the window and the alarm
    // clock must not, so the handler has to look at the pocket and not just at the event.
    economy::Pocket& ticket =
        *economy::BackpackComponentSystem::GetChildByType(backpack, config::ERewardType::AdTicket);
    economy::Pocket& clock =
        *economy::BackpackComponentSystem::GetChildByType(backpack, config::ERewardType::AlarmClock);
    struct Case {
        const char* event;
        std::function<void()> publish;
        bool refreshes;
    };
    using namespace production;
    // The events are published by hand with no purchase or sale before them, so a refresh can be
    // put down to the event itself. The lambdas hold references to the locals above, which live
    // until the test ends.
    const std::vector<Case> cases{
        {"CatAdTimerStop", [&] { presentation::PublishFrom(scene, CatAdTimerStopEvent{producer}); }, true},
        {"FiveUpgradeAdTimerStop", [&] { presentation::PublishFrom(scene, FiveUpgradeAdTimerStopEvent{}); }, true},
        {"GemRefresh", [&] { presentation::PublishFrom(scene, economy::GemRefreshEvent{3}); }, true},
        {"GetStarsSpawn", [&] { presentation::PublishFrom(scene, GetStarsSpawnEvent{world}); }, true},
        {"MoneyRefresh", [&] { presentation::PublishFrom(scene, economy::MoneyRefreshEvent{3}); }, true},
        {"PocketUse of an ad ticket", [&] { presentation::PublishFrom(scene, economy::PocketUseEvent{ticket}); }, true},
        {"PocketUse of an alarm clock", [&] { presentation::PublishFrom(scene, economy::PocketUseEvent{clock}); },
         false},
        {"ProducerAvailable", [&] { presentation::PublishFrom(scene, ProducerAvailableEvent{producer}); }, true},
        {"ProducerManualAvailable", [&] { presentation::PublishFrom(scene, ProducerManualAvailableEvent{producer}); },
         true},
        {"ProducerReset", [&] { presentation::PublishFrom(scene, ProducerResetEvent{producer}); }, true},
        {"ProducerStar", [&] { presentation::PublishFrom(scene, ProducerStarEvent{producer}); }, true},
        {"ProducerUnlock", [&] { presentation::PublishFrom(scene, ProducerUnlockEvent{producer}); }, true},
        {"ProductionLineManuelAvailable",
         [&] {
             presentation::PublishFrom(
                 scene, ProductionLineManuelAvailableEvent{*ProducerSystem::GetProductionLine(producer)});
         },
         true},
        {"ProductionLineAvailableFinish",
         [&] {
             presentation::PublishFrom(
                 scene, ProductionLineAvailableFinishEvent{*ProducerSystem::GetProductionLine(producer)});
         },
         true},
        {"SpecialAdActionStart", [&] { presentation::PublishFrom(scene, offers::SpecialAdActionStartEvent{}); }, true},
        {"SpecialAdActionStop", [&] { presentation::PublishFrom(scene, offers::SpecialAdActionStopEvent{}); }, true},
        {"StarAdDailyTimesReset", [&] { presentation::PublishFrom(scene, StarAdDailyTimesResetEvent{world}); }, true},
        {"ProducerLevelUp", [&] { presentation::PublishFrom(scene, ProducerLevelUpEvent{producer}); }, false},
    };
    // The star count serves as the probe: a refresh rewrites it from the model, so a marker text
    // that survives proves that none took place. The node stays valid while the window is hidden,
    // so one reference does for both rounds.
    uikit::Text& stars = *BootedScreen::WindowNode(kWindow, kStarCount).GetComponent<uikit::Text>();
    // The shown round comes first because the hidden one begins by closing the window that Open
    // brought up.
    for (const bool hidden : {false, true}) {
        if (hidden) {
            Close();
            // Longer than the hide tween, so the rows have been given up before the hidden round
            // starts.
            Wait(400);
            ASSERT_FALSE(BootedScreen::Visible(kWindow));
            EXPECT_TRUE(Window().itemList.empty()) << "a hidden window keeps no rows to refresh";
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.event) + (hidden ? ", hidden" : ", shown"));
            stars.SetText("untouched");
            c.publish();
            // Read after the publish, so the expected total belongs to the state the refresh has
            // seen.
            const std::string total = std::to_string(production::WorldSystem::GetTotalStar(world));
            EXPECT_EQ(stars.GetText(), c.refreshes ? total : "untouched");
        }
    }
}

TEST_F(UpgradeWindow, ClosesSetTheTutorialsFlagsInTurnAndHideAfterTheHideTween) {
    StartWorld();
    struct Step {
        bool first, second;
    };
    // One entry per close: the first sets the first flag, the second adds the second flag, and a
    // third changes nothing.
    for (const Step expected : {Step{true, false}, Step{true, true}, Step{true, true}}) {
        Open();
        Close();
        EXPECT_TRUE(BootedScreen::Visible(kWindow)) << "the hide tween plays first";
        // Just past the 300 ms of the hide.
        Wait(350);
        EXPECT_FALSE(BootedScreen::Visible(kWindow));
        EXPECT_EQ(Flag(GameStatsType::HasClickCloseUpgradeBtn), expected.first);
        EXPECT_EQ(Flag(GameStatsType::HasSecondClickCloseUpgradeBtn), expected.second);
    }
    // Three closes, three events: the hide is published once for each close.
    EXPECT_EQ(Hides(), 3u);
}

TEST_F(UpgradeWindow, ItsFingersPointTheWayOutAfterTheFirstAndTheSecondLevelUp) {
    StartWorld();
    auto& stats = *BootedScreen::Scene().GetComponent<economy::GameStatsComponent>();
    using State = GuideFinger::State;
    // Reads both fingers at the moment of the call: the first belongs to the first level-up and
    // close, the second to the second.
    const auto fingers = [] {
        return std::pair{Window().beginnerGuideFingerView.state, Window().beginnerGuideFingerView1.state};
    };
    Open();
    EXPECT_EQ(fingers(), std::pair(State::None, State::None));
    // The flag stands for the level-up that would set it. Setting it alone does not bring the
    // finger into view in this test; the money change that follows makes the window look at the
    // flags again.
    economy::GameStatsComponentSystem::SetBool(stats, GameStatsType::HasClickUpgradeProducerBtn);
    BootedScreen::GiveMoney(1);
    EXPECT_EQ(fingers(), std::pair(State::Shown, State::None)) << "after the first level-up";
    Close();
    Wait(400);
    // The window is hidden by now but still refreshes on a money change, which is how its finger
    // is seen to retire.
    BootedScreen::GiveMoney(1);
    EXPECT_EQ(fingers(), std::pair(State::Retired, State::None)) << "the first close";
    Open();
    // The second finger needs this flag on top of the first close; the first finger stays retired
    // whatever is set later.
    economy::GameStatsComponentSystem::SetBool(stats, GameStatsType::HasSecondClickUpgradeProducerBtn);
    BootedScreen::GiveMoney(1);
    EXPECT_EQ(fingers(), std::pair(State::Retired, State::Shown)) << "after the second open and level-up";
    Close();
    Wait(400);
    BootedScreen::GiveMoney(1);
    EXPECT_EQ(fingers(), std::pair(State::Retired, State::Retired)) << "the second close";
}

TEST_F(UpgradeWindow, ACloseWhilePausedHidesOnly300msAfterTheGameRunsAgain) {
    StartWorld();
    Open();
    framework::TimeScaleComponent& scale = *framework::TimeScaleComponent::Instance;
    framework::TimeScaleComponentSystem::Pause(scale);
    Close();
    // Two seconds of frames, far more than the hide needs, must not move it while the clock stands
    // still.
    Wait(2000);
    EXPECT_TRUE(BootedScreen::Visible(kWindow));
    framework::TimeScaleComponentSystem::Restart(scale);
    // 150 ms is half of the hide, so the window must still be there; the 250 ms after it make 400
    // and reach past the end. A hide that had counted the paused time would be over at the first
    // check.
    Wait(150);
    EXPECT_TRUE(BootedScreen::Visible(kWindow));
    Wait(250);
    EXPECT_FALSE(BootedScreen::Visible(kWindow));
}

TEST_F(UpgradeWindow, ASecondCloseTapDoesNothingAndAReopeningWithinTheHideKeepsItOpen) {
    StartWorld();
    Open();
    Close();
    // Tapped while the first close still plays. If this tap counted as a close of its own, it
    // would set the second flag and add a second hide event.
    Close();
    EXPECT_TRUE(Flag(GameStatsType::HasClickCloseUpgradeBtn));
    EXPECT_FALSE(Flag(GameStatsType::HasSecondClickCloseUpgradeBtn)) << "one close, one flag";
    Wait(400);
    EXPECT_FALSE(BootedScreen::Visible(kWindow));
    EXPECT_EQ(Hides(), 1u);

    Open();
    Close();
    // Well inside the 300 ms hide, so the reopening meets a close that is still under way.
    Wait(100);
    // The sheet covers the upgrade button: the reopening comes from another opener.
    ShowUpgradeWindow(BootedScreen::Windows()).Forget();
    // By now 700 ms have passed since the close, so a hide that had not been called off would have
    // taken effect.
    Wait(600);
    EXPECT_TRUE(BootedScreen::Visible(kWindow)) << "the reopening called the hide off";
    // The fade has to be undone along with the hide, or the window would stay open but partly
    // transparent.
    EXPECT_FLOAT_EQ(UIComponentSystem::GetWindow(BootedScreen::Windows(), kWindow)
                        ->UITransform()
                        ->GetComponent<uikit::CanvasGroup>()
                        ->Alpha(),
                    1.0f)
        << "and its fade";
    EXPECT_EQ(Window().itemList.size(), static_cast<size_t>(kWorldOneProducers));
    // Still the one event of the earlier close: the hide that was called off publishes none.
    EXPECT_EQ(Hides(), 1u);
    // Calling off a hide must not leave the window believing that it is still closing, or this tap
    // would be ignored.
    Close();
    Wait(400);
    EXPECT_FALSE(BootedScreen::Visible(kWindow)) << "and a later close still closes";
}

// While the sheet slides away it takes no taps: the sale button under it collects at once.
TEST_F(UpgradeWindow, ATapDuringTheCloseReachesTheMainScreen) {
    StartWorld();
    production::World& world = BootedScreen::World(1);
    Open();
    // Gives the sale button something to collect, so the zero checked below can come from its tap.
    production::WorldSystem::AddMoney(world, 500);
    Close();
    // Makes sure that the tap below falls within the tween; after the hide it would reach the main
    // screen anyway and prove nothing.
    ASSERT_TRUE(BootedScreen::Visible(kWindow));
    screen.TapWindow(UIWindowId::UIMain, "Panel/Bottom/ES_SaleBtn/E_SaleButton");
    EXPECT_DOUBLE_EQ(world.saleMoney, 0);
    Wait(350);
    EXPECT_FALSE(BootedScreen::Visible(kWindow));
    Open();
    // The close turns the window's raycasts off, and they must be back on at the next opening, or
    // its buttons would be dead.
    EXPECT_TRUE(UIComponentSystem::GetWindow(BootedScreen::Windows(), kWindow)
                    ->UITransform()
                    ->GetComponent<uikit::CanvasGroup>()
                    ->BlocksRaycasts())
        << "open again, it takes its taps";
}

TEST_F(UpgradeWindow, ThePreparingPartFollowsTheCountdownItsPriceAndTheWaysToSkipIt) {
    StartWorld(1e12);
    Producer& second = ProducerAt(1);
    Producer& third = ProducerAt(2);
    Unlock(second);
    PutSecondLineToWork();
    Unlock(third);
    // Lets a part of the third producer's wait pass before the window opens, so that its bar has
    // something to show from the start.
    Wait(4000);
    Open();
    UIUpgradeSystem::ScrollToPosition(Window()); // the third producer's row lies below the fold
    Wait(600);

    // Shown mid-countdown, the bar starts at the part passed.
    const auto& countdown = Countdown(third);
    // With a length of 15,000 ms and 11,000 ms left this would be 4,000 / 15,000, about 0.27.
    const float passed =
        static_cast<float>(countdown.duration - countdown.restTime) / static_cast<float>(countdown.duration);
    // Guards the two checks after it: with hardly any time passed, a bar that wrongly started
    // empty could come close to meeting them.
    ASSERT_GT(passed, 0.2f);
    // The model's rest time moves once a second, so the wait has passed up to a second more than it says.
    EXPECT_GE(RowFill(third), passed);
    EXPECT_LE(RowFill(third), passed + 0.1f);

    // The first two producers' waits cannot be skipped.
    for (const char* skip : {"ES_GemBtn/E_GemButton", "ES_GemGrayBtn/E_GemGrayButton", "ES_AdBtn/E_AdButton"}) {
        EXPECT_FALSE(Shown(second, std::string(kButtons) + skip)) << skip;
    }
    // Exactly one of the two shows; which one depends on the wallet, so it is left open here.
    EXPECT_NE(Shown(third, Button("ES_GemBtn", "E_GemButton")),
              Shown(third, Button("ES_GemGrayBtn", "E_GemGrayButton")))
        << "one of the gem pair";
    EXPECT_TRUE(Shown(third, Button("ES_AdBtn", "E_AdButton")));
    // The second producer is still waiting, so the skips are missing by rule and not because its
    // wait is over.
    EXPECT_TRUE(Shown(second, kTimeText));

    // The gem texts follow the model's price every frame, and the button turns gray once the wallet cannot
    // pay it.
    auto& available = *third.GetComponent<economy::AvailableComponent>();
    const std::string gemValue = Button("ES_GemBtn", "E_GemButton/E_GemValue");
    const std::string grayValue = Button("ES_GemGrayBtn", "E_GemGrayButton/E_GemGrayValue");
    const std::string before = RowText(third, gemValue);
    // Changes the price in the model without publishing an event, so the new text can come only
    // from the update in the frame that follows.
    available.currencyInfo.value += 7;
    screen.boot.Frames(1, BootedScreen::kFrameMs);
    EXPECT_NE(RowText(third, gemValue), before);
    EXPECT_EQ(RowText(third, grayValue), RowText(third, gemValue));
    // Empties the gem wallet so that the sums below are exact; the check for 0 avoids asking for a
    // cost of nothing.
    const int32_t gems = economy::NumericHelper::GetGem();
    ASSERT_TRUE(gems == 0 || economy::NumericHelper::CostCurrency({config::CurrencyType::Gem, 0, gems}));
    // Price 3 against a wallet of 2: one gem short. No frame is run before the checks, so the
    // refresh has to come with the currency change itself.
    available.currencyInfo.value = 3;
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, 2});
    EXPECT_FALSE(Shown(third, Button("ES_GemBtn", "E_GemButton")));
    EXPECT_TRUE(Shown(third, Button("ES_GemGrayBtn", "E_GemGrayButton")));
    EXPECT_TRUE(Shown(third, Button("ES_AdBtn", "E_AdButton")));

    // Without rewarded ads the ad skip goes; the gem skip stays and pays.
    offers::AdComponentSystem::RemoveRewardAd(*BootedScreen::Scene().GetComponent<offers::AdComponent>());
    // Brings the wallet from 2 to 3, exactly the price, and also causes the refresh that takes the
    // ad button away.
    economy::NumericHelper::AddCurrency({config::CurrencyType::Gem, 0, 1});
    EXPECT_FALSE(Shown(third, Button("ES_AdBtn", "E_AdButton")));
    ASSERT_TRUE(Shown(third, Button("ES_GemBtn", "E_GemButton")));
    screen.Tap(RowNode(third, Button("ES_GemBtn", "E_GemButton")));
    EXPECT_TRUE(production::ProducerSystem::IsAvailable(third));
    // 3 gems less the price of 3: the skip is paid once and in full.
    EXPECT_EQ(economy::NumericHelper::GetGem(), 0);
    EXPECT_TRUE(Shown(third, Button("ES_GetBtn", "E_GetButton")));
}

TEST_F(UpgradeWindow, AnAdSkipPaidAtOnceFinishesTheWait) {
    StartWorld(1e12);
    Producer& third = ProducerAt(2);
    Unlock(ProducerAt(1));
    PutSecondLineToWork();
    Unlock(third);
    Open();
    // Without rewarded ads the skip is granted at once, so the wait must be over when the call
    // below returns.
    offers::AdComponentSystem::RemoveRewardAd(*BootedScreen::Scene().GetComponent<offers::AdComponent>());
    // Called directly because the row no longer offers the ad button once the rewarded ads are
    // removed.
    ESUpgradePreparingInfoSystem::OnAd(*Row(third).View()->ES_UpgradePreparingInfo());
    EXPECT_TRUE(production::ProducerSystem::IsAvailable(third));
    EXPECT_TRUE(Shown(third, Button("ES_GetBtn", "E_GetButton")));
}

TEST_F(UpgradeWindow, RowsAreBuiltAgainFromThePoolAtEveryShowingWithOneListenerPerButton) {
    StartWorld();
    Open();
    // A set, so the rows may come back from the pool in another order and still compare equal.
    std::set<const scene::SceneObject*> objects;
    for (const auto& row : Window().itemList)
        objects.insert(row.Get()->View()->UITransform());
    for (int cycle = 0; cycle < 3; ++cycle) {
        Close();
        Wait(400);
        Open();
        SCOPED_TRACE(cycle);
        ASSERT_EQ(Window().itemList.size(), static_cast<size_t>(kWorldOneProducers));
        std::set<const scene::SceneObject*> again;
        for (const auto& row : Window().itemList)
            again.insert(row.Get()->View()->UITransform());
        // Equal sets mean that no row was created beside the pooled ones and none was lost over
        // the cycles.
        EXPECT_EQ(again, objects) << "the same pooled objects";
    }
    // After four showings of the same objects, a listener that was added each time and not removed
    // would be counted four times, and a single tap would act four times.
    for (const auto& row : Window().itemList) {
        const Producer& producer = *row.Get()->data.Get();
        for (const std::string& path : {std::string(kMoneyButton), Button("ES_GetBtn", "E_GetButton"),
                                        Button("ES_GemBtn", "E_GemButton"), Button("ES_AdBtn", "E_AdButton")})
            EXPECT_EQ(RowNode(producer, path).GetComponent<uikit::Button>()->OnClick().Count(), 1u) << path;
    }
}

TEST_F(UpgradeWindow, AFingerDraggingOnARowsPictureOrTextScrollsTheList) {
    StartWorld();
    // With the whole world built all the rows are active, which makes the list long enough to
    // scroll.
    BootedScreen::BuildEverything(BootedScreen::World(1));
    // Carries a failure inside Open over to this test, which would otherwise go on without a
    // window.
    ASSERT_NO_FATAL_FAILURE(Open());
    // Lets the opening settle before the starting position is read.
    Wait(700);
    auto& scroll = *BootedScreen::WindowNode(kWindow, "Panel/E_ScrollView").GetComponent<uikit::ScrollRect>();
    ASSERT_NEAR(scroll.VerticalNormalizedPosition(), 1.0f, 0.01f) << "the list opens at its top";
    // The left of the first row: its producer's picture and the reset bonus, none of them a button.
    const input::ScreenPoint from =
        testsupport::ScreenPointIn(screen.boot.Engine(), RowNode(ProducerAt(0)), 0.15f, 0.5f);
    input::Touch& touch = screen.boot.Engine().Touch();
    // Eight moves of 40 make a drag of 320, enough to count as a drag rather than a tap. The
    // finger is lifted where the last move ended, so the release adds no jump.
    touch.Down(input::Touch::kMouse, from);
    for (int step = 1; step <= 8; ++step)
        touch.Move(input::Touch::kMouse, {from.x, from.y + 40.0f * static_cast<float>(step)});
    touch.Up(input::Touch::kMouse, {from.x, from.y + 320.0f});
    screen.boot.Frames(2, BootedScreen::kFrameMs);
    // 1 is the top of the list, and the value falls as the content moves up.
    EXPECT_LT(scroll.VerticalNormalizedPosition(), 0.99f) << "the rows came up with the finger";
}

TEST_F(UpgradeWindow, TheNewLineButtonOpensTheWindowScrolledToItsBottom) {
    production::World& world = BootedScreen::World(1);
    const auto& lines = *world.GetComponent<production::ProductionLineComponent>();
    // Finds the id of the second line's first producer: the index is compared before it is raised,
    // so the first line is seen as 0 and the second as 1.
    int32_t secondLineFirst = 0;
    int index = 0;
    production::ProductionLineComponentSystem::ForEachLine(lines, [&](production::ProductionLine& line) {
        if (index++ == 1)
            secondLineFirst = production::ProducerComponentSystem::GetFirstChild(
                                  production::ProductionLineSystem::GetProducerComponent(line))
                                  ->DocData()
                                  .Id;
    });
    // Everything but that producer is built, which leaves the new line with something to buy and
    // so brings up its button.
    BootedScreen::BuildEverything(world, secondLineFirst);
    screen.boot.Frames(1, BootedScreen::kFrameMs);
    screen.TapWindow(UIWindowId::UIMain, "Panel/ES_NewProductionLineUnlockInfo/E_NewProductionLineUnlockInfoButton");
    ASSERT_TRUE(BootedScreen::Visible(kWindow));
    EXPECT_TRUE(Flag(GameStatsType::HasClickUnlockProductionLineBtn));
    // The scroll plays over some frames; the position is checked once it has come to rest.
    Wait(700);
    auto& scroll = *BootedScreen::WindowNode(kWindow, "Panel/E_ScrollView").GetComponent<uikit::ScrollRect>();
    // 0 is the bottom of the list, where the newest line's rows stand.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.0f, 0.01f);
    // Contrast with the upgrade button, whose openings do shift the camera.
    EXPECT_FLOAT_EQ(BootedScreen::Scene().GetComponent<presentation::CameraViewComponent>()->uiUpgradePanelOffset, 0)
        << "this opener leaves the camera";

    // Once the newest line's first producer is bought, the button goes whatever the money.
    scene::SceneObject& widget = BootedScreen::WindowNode(UIWindowId::UIMain, "Panel/ES_NewProductionLineUnlockInfo");
    EXPECT_TRUE(widget.ActiveSelf());
    Producer* first = nullptr;
    for (Producer* producer : Producers())
        if (producer->DocData().Id == secondLineFirst) first = producer;
    Unlock(*first);
    // Refreshes the main screen with far more money than a purchase needs, so a shortage cannot be
    // what hides the button.
    BootedScreen::GiveMoney(1e60);
    EXPECT_FALSE(widget.ActiveSelf());
}

// The new line's rows show once its wait is over, and so does the button that leads to them.
TEST_F(UpgradeWindow, TheNewLineButtonShowsOnceTheNewLineCanBeBoughtFrom) {
    StartWorld(1e12);
    // Buying the first line's last producer unlocks the second line and starts its wait.
    Unlock(ProducerAt(1));
    production::ProductionLine& line = *production::ProducerSystem::GetProductionLine(ProducerAt(2));
    // The three assertions leave the line's wait as the one obstacle: the line is unlocked, not
    // yet available, and its first producer could already be bought.
    ASSERT_TRUE(production::ProductionLineSystem::IsUnlock(line));
    ASSERT_FALSE(production::ProductionLineSystem::IsAvailable(line));
    ASSERT_TRUE(production::ProducerSystem::CanUnlock(ProducerAt(2)));
    scene::SceneObject& widget = BootedScreen::WindowNode(UIWindowId::UIMain, "Panel/ES_NewProductionLineUnlockInfo");
    BootedScreen::GiveMoney(1);
    EXPECT_FALSE(widget.ActiveSelf()) << "while the line waits";

    // Ends the wait but does not put the line to work. The button may show from here on, and the
    // tap on it must lead to a row that shows too.
    production::ProductionLineSystem::OnAdAvailable(line);
    BootedScreen::GiveMoney(1);
    ASSERT_TRUE(widget.ActiveSelf());
    screen.TapWindow(UIWindowId::UIMain, "Panel/ES_NewProductionLineUnlockInfo/E_NewProductionLineUnlockInfoButton");
    ASSERT_TRUE(BootedScreen::Visible(kWindow));
    EXPECT_TRUE(Shown(ProducerAt(2), kMoneyButton)) << "the new line's first producer, ready to buy";
}

TEST_F(UpgradeWindow, TheUpgradeButtonFollowsTheFirstLevelsPriceAndItsFirstFingerGoesForGood) {
    // No money is given, so the first step can bring the wallet up to the cost by itself.
    StartWorld(0);
    const double cost = production::ProducerSystem::GetLevelUpCost(ProducerAt(0)).doubleValue;
    // The check for a positive balance avoids a cost of zero, which need not be accepted.
    const auto spendAll = [] {
        if (const double money = economy::NumericHelper::GetMoney(); money > 0) {
            ASSERT_TRUE(economy::NumericHelper::CostCurrency({config::CurrencyType::Money, money, 0}));
        }
    };
    scene::SceneObject& widget = BootedScreen::WindowNode(UIWindowId::UIMain, "Panel/Bottom/ES_UpgradeBtn");
    // The cast is unchecked: the slot has to match the widget's type.
    auto& button = *static_cast<ESUpgradeBtn*>(
        GetMainWindow(BootedScreen::Scene())->GetComponent<UIMainViewComponent>()->Hosted(MainSlot::UpgradeBtn));
    using State = GuideFinger::State;
    struct Step {
        const char* when;
        std::function<void()> act;
        bool shown;
        State finger;
    };
    // The steps build on each other and must run in this order. The finger retires when the money
    // falls short, even though the button was never tapped, and it stays retired when the money is
    // back and the button shows again.
    const Step steps[] = {
        {"after the first sale, the money covering the first level", [&] { BootedScreen::GiveMoney(cost); }, true,
         State::Shown},
        {"the money short of it before any open", spendAll, false, State::Retired},
        {"the money covering it again", [&] { BootedScreen::GiveMoney(cost); }, true, State::Retired},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.when);
        step.act();
        EXPECT_EQ(widget.ActiveSelf(), step.shown);
        EXPECT_EQ(button.beginnerGuideFingerView.state, step.finger);
    }
}

TEST_F(UpgradeWindow, TheFirstTwoOpensSetTheirFlagsAndEveryOpenShiftsTheCamera) {
    StartWorld();
    const auto& camera = *BootedScreen::Scene().GetComponent<presentation::CameraViewComponent>();
    struct Flags {
        bool first, second;
    };
    // One entry per opening, as with the closes: the third finds both flags set and leaves them
    // so.
    for (const Flags expected : {Flags{true, false}, Flags{true, true}, Flags{true, true}}) {
        Open();
        EXPECT_EQ(Flag(GameStatsType::HasClickOpenUpgradeBtn), expected.first);
        EXPECT_EQ(Flag(GameStatsType::HasSecondClickOpenUpgradeBtn), expected.second);
        // Checked in all three rounds, since the shift belongs to every opening and not just to
        // the two that set a flag.
        EXPECT_NE(camera.uiUpgradePanelOffset, 0.0f);
        Close();
        Wait(400);
        // The close takes the shift back to 0, so it cannot add up over several openings.
        EXPECT_FLOAT_EQ(camera.uiUpgradePanelOffset, 0.0f);
    }
}

} // namespace
} // namespace ui
