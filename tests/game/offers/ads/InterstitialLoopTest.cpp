/*
 * Drives the interstitial loop through simulated time, from its countdown through tip, rest window
 * and ad to the restart. The loop ticks once a second and takes dt off the time left; at zero it
 * raises a break event, which leads to window requests unless interstitials are removed or another
 * window is open. Tests move time with the host's Run, then read the countdown, the recorded
 * window requests or the break counter. The cases also cover the feature switch, ad removals and
 * the two counters that act on each third step.
 */
#include "game/offers/ads/AdInterstitialLoopComponent.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/NumericHelper.h"
#include "game/economy/ViewPort.h"
#include "game/economy/feature/FeatureContext.h"
#include "game/framework/AEvent.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/ads/AdEvents.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/ads/AdInterstitialViewComponent.h"
#include "game/offers/ads/RemoveAdUIAfterInterstitialComponent.h"
#include "tests/game/offers/ads/AdTestConfig.h"
#include "tests/support/AdWindowsDriver.h"
#include "tests/support/AdsHost.h"

namespace offers {
namespace {
using economy::WindowType;
using ::testing::ElementsAre;

// The handler below is registered by type, so a test holds no instance to ask; the count lives in
// a function-local static instead. It outlasts a single test, and the fixture therefore sets it
// back to zero.
int& BreaksDue() {
    static int count = 0;
    return count;
}

struct CountBreaks final : framework::AEvent<AdInterstitialShowEvent> {
    async::Task<> Run(framework::EntityScene&, AdInterstitialShowEvent) override {
        ++BreaksDue();
        co_return;
    }
};

framework::ClassList Counting() {
    framework::ClassList classes;
    classes.AddEvent<CountBreaks>();
    return classes;
}

/// The ads model with the interstitial feature on, its bundle up and both ads loaded.
class Interstitials : public ::testing::Test {
protected:
    // Replaces the shipped tuning with the test row and registers the break counter. The closing
    // second of simulated time brings the bundle up and loads the ads, so tests start with the
    // feature on but the loop not yet started.
    explicit Interstitials(const config::DocAdConfig& row = testing::TestAdConfig())
        : host_(testing::AdConfigWith(row), Counting()) {
        BreaksDue() = 0;
        host_.ActivateInterstitials();
        host_.Run(1000);
    }

    [[nodiscard]] const economy::WrapRepeatedRestTimer& Countdown() const { return *host_.Loop().spawnTimer.Get(); }
    void Publish(const auto& event) { framework::EntityEventSystem::Instance()->Publish(host_.Scene(), event); }
    /// The window requests since the last call.
    std::vector<std::string> Windows() { return std::exchange(windows_.calls, {}); }
    [[nodiscard]] int NoThanksCount() const {
        return host_.NoThanks().GetComponent<economy::WrapCounter>()->currentCount;
    }

    testsupport::AdsHost host_;
    // Must stay below host_: members are built in declaration order, and this one takes the host's
    // scene.
    testsupport::AdWindowsDriver windows_{host_.Scene()};
};

// Start, ReStart and the decline counter each check the switch themselves, so calling them
// directly with the feature off changes nothing.
TEST_F(Interstitials, NothingRunsWhileTheFeatureIsOff) {
    host_.Interstitial().GetComponent<economy::WrapFeatureComponent>()->active = false;
    AdInterstitialLoopComponentSystem::Start(host_.Loop());
    AdInterstitialLoopComponentSystem::ReStart(host_.Loop());
    AdInterstitialCounterComponentSystem::Add(host_.NoThanks());
    EXPECT_FALSE(Countdown().hasTimer);
    EXPECT_EQ(NoThanksCount(), 0);
}

TEST_F(Interstitials, TheSwitchTurnsOnAtItsProducerLevelAndStartsTheLoop) {
    host_.Interstitial().GetComponent<economy::WrapFeatureComponent>()->active = false;
    struct Case {
        int32_t producer;
        int32_t level;
        bool starts;
    };
    // Feature row 18: producer 7 or later, level 10.
    const Case cases[] = {{6, 12, false}, {7, 9, false}, {7, 10, true}, {8, 10, false}};
    // The cases build on each other. The third one starts the loop, so by the fourth the timer is
    // already running and nothing counts as a new start.
    for (const Case& c : cases) {
        const bool wasRunning = Countdown().hasTimer;
        economy::FeatureContext::AllFeatureActivate(host_.Scene(), {*host_.ad, c.producer, c.level});
        EXPECT_EQ(Countdown().hasTimer && !wasRunning, c.starts) << c.producer << " " << c.level;
    }
    EXPECT_EQ(Countdown().restTime, testing::TestAdConfig().AdInterstitialLoopSpawnDuration);
}

// The first 30 ticks take 1000 each, from 90'000 to 60'000, and then dt becomes 3000. Nineteen
// ticks take off 57'000 and leave 3000, which the next tick uses up. The break is thus due after
// 50 seconds, a figure other tests here rely on.
TEST_F(Interstitials, AnIdlePlayerRunsTheLoopDownThreeTimesAsFast) {
    AdInterstitialLoopComponentSystem::Start(host_.Loop());
    host_.Run(30'000);
    EXPECT_EQ(Countdown().restTime, 60'000);
    EXPECT_EQ(host_.Loop().dt, 3000);
    host_.Run(19'000);
    EXPECT_EQ(BreaksDue(), 0);
    EXPECT_EQ(Countdown().restTime, 3000);
    host_.Run(1000);
    EXPECT_EQ(BreaksDue(), 1);
    EXPECT_FALSE(Countdown().hasTimer) << "the loop waits for a restart";
}

TEST_F(Interstitials, ATouchReturnsToOneSecondATickAndTheIdleTimeStartsAgain) {
    AdInterstitialLoopComponentSystem::Start(host_.Loop());
    host_.Run(30'000);
    ASSERT_EQ(host_.Loop().dt, 3000);
    Publish(economy::TouchFingerDownEvent{});
    EXPECT_EQ(host_.Loop().dt, 1000);
    // One tick short of the idle limit: 60'000 less 29 ticks of 1000 is 31'000. The 30th tick
    // still takes 1000 and then raises dt, so the tick after it goes from 30'000 to 27'000.
    host_.Run(29'000);
    EXPECT_EQ(Countdown().restTime, 31'000);
    host_.Run(1000);
    EXPECT_EQ(host_.Loop().dt, 3000) << "thirty idle seconds after the touch";
    host_.Run(1000);
    EXPECT_EQ(Countdown().restTime, 27'000);
}

TEST_F(Interstitials, ARestBreakCountsDownInItsTipThenOpensTheRestWindow) {
    AdInterstitialLoopComponentSystem::Start(host_.Loop());
    // The break falls due at exactly 50 seconds for an idle player. The tip then lasts 3.5 seconds
    // and the rest 5, so the runs below end on those boundaries.
    host_.Run(50'000);
    EXPECT_THAT(Windows(), ElementsAre("ShowWindow UIAdInterstitialTip"));
    host_.Run(3500);
    EXPECT_THAT(Windows(), ElementsAre("HideWindow UIAdInterstitialTip", "ShowWindow UIRest"));
    EXPECT_FALSE(Countdown().hasTimer);
    const int32_t gems = economy::NumericHelper::GetGem();
    host_.Run(5000);
    EXPECT_THAT(Windows(), ElementsAre("HideWindow UIRest"));
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + testing::TestAdConfig().HaveARestRewardValue);
    EXPECT_TRUE(host_.bundle.ads->Playback().showing) << "the rest ends with an interstitial";
    EXPECT_TRUE(host_.feature.scale->isTimePause);
    // The ad plays on while the game's time is paused. Its close lifts the pause and restarts the
    // countdown from the full duration.
    host_.Run(5000);
    EXPECT_FALSE(host_.feature.scale->isTimePause);
    EXPECT_EQ(Countdown().restTime, 90'000);
    EXPECT_TRUE(Countdown().hasTimer);
}

// Each case replays a script of window actions on a fresh host and compares the full list of
// window requests. The list holds the script's own opens and closes as well as those the game
// makes, so it also fixes the order between them.
TEST(InterstitialWindows, OtherWindowsHoldTheBreakBackAndItOpensWhenTheLastCloses) {
    enum class Step { Open, Close, Wait };
    struct Action {
        Step step;
        WindowType window = WindowType::UIMain;
        int64_t ms = 0;
    };
    struct Case {
        const char* what;
        std::vector<Action> actions; // from 48 s into the loop, two seconds before the break is due
        std::vector<std::string> windows;
    };
    const Case cases[] = {
        {"due while the store is open: the rest window opens as the store closes, without the tip",
         {{Step::Open, WindowType::UIInGameStore}, {Step::Wait, {}, 10'000}, {Step::Close, WindowType::UIInGameStore}},
         {"ShowWindow UIInGameStore", "HideWindow UIInGameStore", "ShowWindow UIRest"}},
        {"a window opened during the tip hides the tip; closing it opens the rest window",
         {{Step::Wait, {}, 3000},
          {Step::Open, WindowType::UIInGameStore},
          {Step::Wait, {}, 10'000},
          {Step::Close, WindowType::UIInGameStore}},
         {"ShowWindow UIAdInterstitialTip", "ShowWindow UIInGameStore", "HideWindow UIAdInterstitialTip",
          "HideWindow UIInGameStore", "ShowWindow UIRest"}},
        {"the main window, the tip and the currency bar never hold it back",
         {{Step::Open, WindowType::UIMain},
          {Step::Open, WindowType::UICurrencyBar},
          {Step::Wait, {}, 3000},
          {Step::Close, WindowType::UICurrencyBar},
          {Step::Wait, {}, 2500}},
         {"ShowWindow UIMain", "ShowWindow UICurrencyBar", "ShowWindow UIAdInterstitialTip", "HideWindow UICurrencyBar",
          "HideWindow UIAdInterstitialTip", "ShowWindow UIRest"}},
        {"two windows: only the last one's close opens it",
         {{Step::Open, WindowType::UIInGameStore},
          {Step::Open, WindowType::UIUnlockConductor},
          {Step::Wait, {}, 10'000},
          {Step::Close, WindowType::UIInGameStore},
          {Step::Wait, {}, 10'000},
          {Step::Close, WindowType::UIUnlockConductor}},
         {"ShowWindow UIInGameStore", "ShowWindow UIUnlockConductor", "HideWindow UIInGameStore",
          "HideWindow UIUnlockConductor", "ShowWindow UIRest"}},
    };
    for (const Case& c : cases) {
        testsupport::AdsHost host(testing::AdConfigWith());
        testsupport::AdWindowsDriver windows(host.Scene());
        host.ActivateInterstitials();
        host.Run(1000);
        AdInterstitialLoopComponentSystem::Start(host.Loop());
        // After 30 slow and 18 fast ticks 6000 is left, which is two ticks. A wait of 3000
        // therefore ends one second into the tip.
        host.Run(48'000);
        for (const Action& action : c.actions) {
            if (action.step == Step::Open) windows.Open(action.window);
            if (action.step == Step::Close) windows.Close(action.window);
            if (action.step == Step::Wait) host.Run(action.ms);
        }
        // Lets a rest window that has just become due open. It stays far below the five seconds of
        // the rest, so no case sees that window hidden again.
        host.Run(500);
        EXPECT_EQ(windows.calls, c.windows) << c.what;
    }
}

TEST_F(Interstitials, WithInterstitialsRemovedABreakFallsDueButNoWindowOpens) {
    AdComponentSystem::RemoveInterstitialAd(*host_.ad);
    AdInterstitialLoopComponentSystem::Start(host_.Loop()); // a restart after the removal stopped it
    // Ten seconds more than the loop needs. The count stays at one because a finished loop does
    // not start again by itself.
    host_.Run(60'000);
    EXPECT_EQ(BreaksDue(), 1);
    EXPECT_THAT(Windows(), ElementsAre());
}

TEST_F(Interstitials, RemovalsStopTheLoop) {
    for (const bool interstitialsOnly : {false, true}) {
        AdInterstitialLoopComponentSystem::Start(host_.Loop());
        host_.Run(5000);
        ASSERT_TRUE(Countdown().hasTimer);
        if (interstitialsOnly) {
            Publish(RemoveInterstitialAdEvent{});
        } else {
            Publish(RemoveAdEvent{});
        }
        EXPECT_FALSE(Countdown().hasTimer) << interstitialsOnly;
        // Stopping keeps the time left: five ticks of 1000 bring 90'000 to 85'000, and the stop
        // does not reset it.
        EXPECT_EQ(Countdown().restTime, 85'000) << interstitialsOnly;
        // Puts the countdown back to its full length, so the second round reads the same 85'000.
        AdInterstitialLoopComponentSystem::ReStart(host_.Loop());
    }
}

TEST_F(Interstitials, EveryThirdDeclineShowsAnInterstitialUnlessAnAdCameBetween) {
    int shown = 0;
    ADSdkWrapper::OnInterstitialShownEvent([&] { ++shown; });
    AdInterstitialLoopComponentSystem::Start(host_.Loop());
    // The third decline reaches NoThanksCount and asks for an interstitial, which is up after the
    // next short frame.
    for (int decline = 1; decline <= 3; ++decline)
        AdInterstitialCounterComponentSystem::Add(host_.NoThanks());
    host_.Frame(100);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Countdown().hasTimer) << "the interstitial stops the loop";
    host_.Run(5000);
    EXPECT_TRUE(Countdown().hasTimer) << "until it closes";

    // A rewarded ad after two declines clears the count.
    AdInterstitialCounterComponentSystem::Add(host_.NoThanks());
    AdInterstitialCounterComponentSystem::Add(host_.NoThanks());
    AdViewComponentSystem::ShowRewarded(*host_.view, "X", [] {});
    host_.Run(5000);
    EXPECT_EQ(NoThanksCount(), 0);
    // Without the reset by the rewarded ad this would be the third decline and would bring another
    // interstitial.
    AdInterstitialCounterComponentSystem::Add(host_.NoThanks());
    EXPECT_EQ(NoThanksCount(), 1);

    AdComponentSystem::RemoveInterstitialAd(*host_.ad);
    // Six declines would reach the limit twice if removed interstitials still counted.
    for (int decline = 1; decline <= 6; ++decline)
        AdInterstitialCounterComponentSystem::Add(host_.NoThanks());
    host_.Run(1000);
    EXPECT_EQ(shown, 1) << "removed interstitials never show";
}

TEST_F(Interstitials, EveryThirdClosedInterstitialOffersTheAdRemoval) {
    auto* offer = host_.ad->GetComponent<RemoveAdUIAfterInterstitialComponent>();
    for (int closed = 1; closed <= 6; ++closed) {
        // Drops requests left from the previous round, so the size below belongs to this one call.
        // The offer opened at the third step is still open at the sixth, which makes a request all
        // the same.
        Windows();
        RemoveAdUIAfterInterstitialComponentSystem::Add(*offer);
        EXPECT_EQ(Windows().size(), closed % 3 == 0 ? 1u : 0u) << closed;
    }
    windows_.Close(WindowType::UIAdRemove);
    AdComponentSystem::RemoveInterstitialAd(*host_.ad);
    for (int closed = 1; closed <= 3; ++closed)
        RemoveAdUIAfterInterstitialComponentSystem::Add(*offer);
    // The last round emptied the list, so the driver's own close is what remains; three more steps
    // after the removal add no offer.
    EXPECT_THAT(Windows(), ElementsAre("HideWindow UIAdRemove"));
}

TEST_F(Interstitials, TheGameEntryStartsTheLoopOnlyWithTheFeatureOn) {
    static_cast<void>(AdInterstitialLoopComponentSystem::StartStep(host_.Scene()));
    EXPECT_TRUE(Countdown().hasTimer);
    // Clears the running timer first, since otherwise the last check could not tell a refused
    // start from an earlier one.
    AdInterstitialLoopComponentSystem::Stop(host_.Loop());
    host_.Interstitial().GetComponent<economy::WrapFeatureComponent>()->active = false;
    static_cast<void>(AdInterstitialLoopComponentSystem::StartStep(host_.Scene()));
    EXPECT_FALSE(Countdown().hasTimer);
}

} // namespace
} // namespace offers
