/*
 * Plays the Number One offer from its button in the main window through start, countdown,
 * extension and cool-down, and checks which window, button and text each stage shows. The
 * fixture's helpers are the player's moves, and tests chain them: Open needs the button visible,
 * RunOut needs a running action, and Decline needs the start or extension window open. State is
 * read from the gift component, whose action timer and cool-down timer tell the stages apart.
 * After a cool-down begins, a test must finish it and refresh the main window before it can call
 * Open again.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/config/CommonConfig.h"
#include "game/config/L10NHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/StringFormat.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdViewComponent.h"
#include "game/ui/live/NumberOne.h"
#include "tests/game/ui/live/LiveStreamHost.h"
#include "tests/support/AdBundleRig.h"
#include "tests/support/TempFolder.h"

namespace ui {
namespace {

using testing::LiveStreamHost;
namespace Gifts = production::LiveGiftComponentSystem;

constexpr UIWindowId kStart = UIWindowId::UILiveNumberOne;
constexpr UIWindowId kExtend = UIWindowId::UILiveNumberOneExtend;
constexpr std::string_view kButton = "Panel/EG_RightUpperBar/ES_NumberOneBtn";
constexpr std::string_view kTap = "Panel/EG_RightUpperBar/ES_NumberOneBtn/E_NumberOneBtn";
constexpr std::string_view kCountdown = "Panel/EG_RightUpperBar/ES_NumberOneBtn/EG_TimeCountDown";
constexpr std::string_view kCountdownText = "Panel/EG_RightUpperBar/ES_NumberOneBtn/EG_TimeCountDown/E_TimeCountDown";
constexpr std::string_view kGet = "Panel/ES_GetBtn/E_GetButton";
constexpr std::string_view kAd = "Panel/ES_AdBtn/E_AdButton";
constexpr std::string_view kDecline = "Panel/ES_NothanksBtn/E_Button";
constexpr std::string_view kDuration = "Panel/ES_TimeImg/ES_TimeText/E_TimeText";
constexpr std::string_view kExtendDuration = "Panel/MiddleArea/E_Time/E_Text";
// Decline runs this long, 260 frames of 10 ms, before it taps, because the decline button is not
// there to be tapped as soon as the window opens.
constexpr int64_t kDeclineFadeInMs = 2600;

// Puts a duration into the localized sentence the windows use. The free first start shows the bare
// "30s" instead, so its test compares without this helper.
std::string Lasts(const std::string& duration) {
    return framework::StringFormat::Format(config::L10NHelper::GetTextByLanguage("飞行物界面/倒计时").value_or(""),
                                           duration);
}

const config::DocLiveConfig& LiveConfig() {
    return *economy::LoadedTables().Get<config::TbLiveConfig>();
}

TEST(NumberOneTexts, TheCountdownShowsItsHoursAndADurationItsUnit) {
    struct Case {
        int64_t ms;
        const char* countdown;
        const char* duration;
    };
    // The countdown gains an hours field from 3600000 ms on, while the duration stays in minutes:
    // 7380000 ms is 7380 s, or 2 h 3 min, giving "2:03:00" and "123m". Below 60000 ms the duration
    // is in seconds, and 90000 ms shows that a half minute is kept as "1.5m".
    const Case cases[] = {{30000, "00:30", "30s"},      {59000, "00:59", "59s"}, {60000, "01:00", "1m"},
                          {90000, "01:30", "1.5m"},     {120000, "02:00", "2m"}, {3600000, "1:00:00", "60m"},
                          {7380000, "2:03:00", "123m"}, {0, "00:00", "0s"}};
    for (const auto& c : cases) {
        EXPECT_EQ(NumberOneCountdownText(c.ms), c.countdown) << c.ms;
        EXPECT_EQ(NumberOneDurationText(c.ms), c.duration) << c.ms;
    }
}

// The main window over a new game with its stream open, and the ad bundle on the local ad service, whose
// rewarded ads load and pay out as on a device.
class NumberOne : public ::testing::Test {
protected:
    NumberOne() {
        static_cast<void>(offers::AdViewComponentSystem::AddStep(live.Scene()));
        live.Run(1000);
    }

    [[nodiscard]] production::LiveGiftComponent& Gifts() const { return live.Gifts(); }
    [[nodiscard]] bool Shows(UIWindowId id, std::string_view path) const { return live.Active(id, path); }
    [[nodiscard]] int64_t ActionDuration() const { return Gifts().actionTimer->duration; }
    [[nodiscard]] bool Running() const { return Gifts().actionTimer->hasTimer; }
    void RemoveAds() { offers::AdComponentSystem::RemoveRewardAd(live.Component<offers::AdComponent>()); }
    void RefreshMain() { UIMainSystem::RefreshLive(*live.main); }
    // The assertion ends only this helper when the window fails to open; the calling test carries
    // on with its next line.
    void Open() {
        live.Tap(UIWindowId::UIMain, kTap);
        live.Run(LiveStreamHost::kFrameMs);
        ASSERT_TRUE(live.IsShown(kStart));
    }
    // An ad plays to its end and pays out.
    void WatchAd(UIWindowId id) {
        live.Tap(id, kAd);
        // Looks every 100 ms for the window to close and gives up after 20000 ms, so an ad that
        // never pays out ends the wait and the caller's own check of the window then fails.
        for (int64_t waited = 0; live.IsShown(id) && waited < 20000; waited += 100)
            live.Run(100);
    }
    // The action runs out on the game clock.
    void RunOut() {
        // Steps by whole seconds until the timer stops; there is no other way out of the loop.
        // With no action running it falls straight through to the last frame.
        while (Running())
            live.Run(1000);
        // One more frame after the end, in which the extension window can come up before the test
        // looks for it.
        live.Run(LiveStreamHost::kFrameMs);
    }
    // Works for both windows, as they have the decline button at the same path. The refresh at the
    // end lets the caller check the main window's button at once.
    void Decline(UIWindowId id) {
        live.Run(kDeclineFadeInMs);
        live.Tap(id, kDecline);
        RefreshMain();
    }

    testsupport::TempFolder folder{"number-one"};
    testsupport::AdBundleRig bundle{testsupport::AdBundleRig::TestSettings(), folder.Path() / "prefs.txt"};
    LiveStreamHost live;
};

TEST(NumberOneButton, IsHiddenUntilTheWorldsGiftsOpenThenShowsTheButton) {
    // The second argument keeps the constructor from opening the stream, so that the button can be
    // seen both before and after.
    LiveStreamHost live({}, false);
    EXPECT_FALSE(live.MainShows(kButton));
    live.OpenStream();
    EXPECT_TRUE(live.MainShows(kButton));
    EXPECT_TRUE(live.MainShows(kTap));
    EXPECT_FALSE(live.MainShows(kCountdown));
}

TEST_F(NumberOne, TheFirstStartIsFreeForTheFirstFreeTimeAndShowsItsCountdown) {
    Open();
    EXPECT_TRUE(Shows(kStart, kGet));
    EXPECT_FALSE(Shows(kStart, kAd));
    const int32_t free = economy::LoadedTables().Get<config::TbCommonConfig>()->FeatureFirstFreeTime;
    // Ties the literals "30s" and "00:29" to the shipped table: a changed setting stops the test
    // here rather than at a puzzling text mismatch.
    ASSERT_EQ(free, 30);
    EXPECT_EQ(live.Text(kStart, kDuration), "30s");

    live.Tap(kStart, kGet);
    EXPECT_FALSE(live.IsShown(kStart));
    ASSERT_TRUE(Running());
    // The common setting is in seconds and the timer in milliseconds, so 30 becomes 30000.
    EXPECT_EQ(ActionDuration(), free * 1000);
    RefreshMain();
    EXPECT_FALSE(live.MainShows(kTap));
    EXPECT_TRUE(live.MainShows(kCountdown));
    live.Run(1000);
    // The first check ties the label to the timer's remaining time; the second fixes the actual
    // text, as about one of the 30 seconds has gone.
    EXPECT_EQ(live.MainText(kCountdownText), NumberOneCountdownText(Gifts().actionTimer->restTime));
    EXPECT_EQ(live.MainText(kCountdownText), "00:29");
}

TEST_F(NumberOne, LaterStartsAreByAdForTheConfiguredDuration) {
    Open();
    live.Tap(kStart, kGet);
    // The free start has to be used up, and its extension declined, to reach a second start, which
    // is the one that costs an ad.
    RunOut();
    ASSERT_TRUE(live.IsShown(kExtend));
    Decline(kExtend);
    // Ends the cool-down directly instead of running it out; the refresh that follows brings the
    // button back for Open.
    Gifts::FinishCoolDown(Gifts());
    RefreshMain();

    Open();
    EXPECT_FALSE(Shows(kStart, kGet));
    EXPECT_TRUE(Shows(kStart, kAd));
    EXPECT_EQ(live.Text(kStart, kDuration), Lasts(NumberOneDurationText(LiveConfig().NumberOneTimerDuration)));
    WatchAd(kStart);
    EXPECT_FALSE(live.IsShown(kStart));
    ASSERT_TRUE(Running());
    // This setting is already in milliseconds, unlike the free first time, so it is compared
    // without a factor.
    EXPECT_EQ(ActionDuration(), LiveConfig().NumberOneTimerDuration);
}

TEST_F(NumberOne, WithAdsRemovedBothWindowsStartAtOnceByTheirGetButtons) {
    Open();
    live.Tap(kStart, kGet);
    // The ads go while the free action still runs, before the extension window is opened, so that
    // window comes up with its get button in place of the ad button.
    RemoveAds();
    RunOut();
    ASSERT_TRUE(live.IsShown(kExtend));
    EXPECT_TRUE(Shows(kExtend, kGet));
    EXPECT_FALSE(Shows(kExtend, kAd));
    EXPECT_EQ(live.Text(kExtend, kExtendDuration), Lasts(NumberOneDurationText(LiveConfig().NumberOneExtendDuration)));
    live.Tap(kExtend, kGet);
    EXPECT_FALSE(live.IsShown(kExtend));
    ASSERT_TRUE(Running());
    EXPECT_EQ(ActionDuration(), LiveConfig().NumberOneExtendDuration);

    // The extension is taken: its end shows no pop-up, and the button goes for the cool-down.
    RunOut();
    EXPECT_FALSE(live.IsShown(kExtend));
    RefreshMain();
    EXPECT_FALSE(live.MainShows(kButton));

    Gifts::FinishCoolDown(Gifts());
    RefreshMain();
    Open();
    EXPECT_TRUE(Shows(kStart, kGet)) << "every start is free once the ads are removed";
    EXPECT_FALSE(Shows(kStart, kAd));
}

// A declined start leaves no action running but does start the cool-down, and it is the cool-down
// that hides the button.
TEST_F(NumberOne, DecliningTheStartCoolsDownAndHidesTheButton) {
    Open();
    Decline(kStart);
    EXPECT_FALSE(live.IsShown(kStart));
    EXPECT_FALSE(Running());
    EXPECT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(*Gifts().numberOneCoolDown));
    EXPECT_FALSE(live.MainShows(kButton));
}

TEST_F(NumberOne, DecliningTheExtensionKeepsItOfferedAfterTheNextAction) {
    // Without this the second round's start would need an ad, and the tap on the get button would
    // start nothing.
    RemoveAds();
    // The second round shows that declining does not use the extension up, whereas accepting it
    // means that the next end brings no pop-up.
    for (int round = 0; round < 2; ++round) {
        Open();
        live.Tap(kStart, kGet);
        RunOut();
        ASSERT_TRUE(live.IsShown(kExtend)) << round;
        Decline(kExtend);
        EXPECT_FALSE(live.IsShown(kExtend));
        EXPECT_TRUE(economy::WrapRepeatedTimerSystem::HasTimer(*Gifts().numberOneCoolDown)) << round;
        EXPECT_FALSE(live.MainShows(kButton)) << round;
        Gifts::FinishCoolDown(Gifts());
        RefreshMain();
    }
}

} // namespace
} // namespace ui
