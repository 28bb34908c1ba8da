/*
 * Boots the game's main screen and checks the double-speed boost's widget against the state of the
 * model behind it. The tests set the feature flag, daily count and timers of a SideBarAd directly,
 * redraw the hosted widget, then read its nodes or tap its button. A claim goes one of two ways:
 * through a rewarded ad, or at once when rewarded ads are removed, and the second way is counted
 * against a daily cap. One test also covers the double-income widget, to compare the design events
 * that the two claims send.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/AdConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/sidebar/SideBarAd.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/offers/timed/ESSideBarAd.h"
#include "tests/game/ui/main/BootedScreen.h"
#include "tests/game/ui/offers/timed/DesignEvents.h"

namespace ui {
namespace {

using config::ESideBarAdType;

// Path from the root of the main window. The paths below it are relative to this widget and are
// joined to it by Node, or by hand where a tap needs the full path.
constexpr std::string_view kWidget = "Panel/EG_RightGroup/ES_SideBarAdDoubleSpeed";
constexpr std::string_view kButton = "ES_AdCountBtn1/E_AdCountButton";
constexpr std::string_view kAdImage = "ES_AdCountBtn1/E_AdCountButton/E_AdImg";
constexpr std::string_view kCount = "ES_AdCountBtn1/E_AdCountButton/E_AdCountText";
constexpr std::string_view kTimeInfo = "EG_TimeInfo";
constexpr std::string_view kFill = "EG_TimeInfo/Bg/ES_ProgressBar/E_Progress";
// The longest game time a test waits for an ad to be ready or to pay, so that an ad that never
// pays ends in a failed check and not in an endless loop.
constexpr int64_t kAdMs = 10000;

// The double-speed boost of the booted game's main screen, set into each state by the model.
class SideBarAds : public ::testing::Test, public testing::BootedScreen {
protected:
    SideBarAds() : BootedScreen("side-bar-ads") {}

    // The boost of one type, DoubleSpeed unless told otherwise. It belongs to the booted scene, so
    // changes made through the reference are changes to the running game.
    [[nodiscard]] static offers::SideBarAd& Ad(ESideBarAdType type = ESideBarAdType::DoubleSpeed) {
        return *offers::SideBarAdComponentSystem::GetChild(*Scene().GetComponent<offers::SideBarAdComponent>(), type);
    }
    // An empty path means the widget's own root; any other path is looked up below it.
    [[nodiscard]] static scene::SceneObject& Node(std::string_view path = {}) {
        return path.empty() ? WindowNode(UIWindowId::UIMain, kWidget)
                            : WindowNode(UIWindowId::UIMain, std::string(kWidget) + "/" + std::string(path));
    }
    // Asks for activity in the hierarchy, so a node that is active itself still counts as hidden
    // when the widget or another parent is off.
    [[nodiscard]] static bool Shows(std::string_view path = {}) { return Node(path).ActiveInHierarchy(); }
    [[nodiscard]] static float Fill() { return Node(kFill).GetComponent<uikit::Image>()->FillAmount(); }
    // Redraws the double-speed slot alone. Tests that write to the model directly call it before
    // they read the nodes.
    static void Refresh() {
        UIMainSystem::RefreshHosted(*UIComponentSystem::GetWindow<UIMain>(Windows()), MainSlot::SideBarAdDoubleSpeed);
    }
    // Whether the cool-down is under way. A missing timer reads as not cooling down.
    [[nodiscard]] static bool CoolsDown() {
        const economy::WrapRepeatedTimer* timer = Ad().reappearTimer.Get();
        return timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer);
    }
    // Whether the boost itself is under way; like CoolsDown, it is false when the timer is
    // missing.
    [[nodiscard]] static bool Runs() {
        const economy::WrapRepeatedRestTimer* timer = Ad().actionTimer.Get();
        return timer && economy::WrapRepeatedRestTimerSystem::HasTimer(*timer);
    }
    static void RemoveRewardAds() {
        offers::AdComponentSystem::RemoveRewardAd(*Scene().GetComponent<offers::AdComponent>());
    }
    // The daily number of claims allowed once ads are removed, read from the loaded table so that
    // the tests follow the configuration.
    [[nodiscard]] static int32_t Cap() {
        return economy::LoadedTables().Get<config::TbAdConfig>()->RemoveAdCanWatchCount;
    }
    // Lets whole frames pass; a remainder shorter than one frame is dropped by the division.
    void Run(int64_t ms) { boot.Frames(static_cast<int>(ms / kFrameMs), kFrameMs); }

    // Being a member of the derived class, it is installed after BootedScreen has booted, so
    // events sent during the boot are not in it, and it is taken out before the booted game goes.
    testing::RecordingDesignEvents recording;
};

TEST_F(SideBarAds, TheWidgetShowsTheStateOfItsBoost) {
    // The first four values and `today` are put into the model, the last four are expected of the
    // widget. When `root` is false the test stops there, so the remaining expectations of such a
    // row are not looked at.
    struct Case {
        const char* name;
        bool feature, coolDown, action, adsOn;
        int32_t today;
        bool root, button, timeInfo, adImage;
    };
    // Ads removed come last: they stay removed.
    const Case cases[] = {
        {"feature closed", false, false, false, true, 0, false, false, false, false},
        {"idle", true, false, false, true, 0, true, true, false, true},
        {"cooling down", true, true, false, true, 0, false, false, false, true},
        {"running while cooling down", true, true, true, true, 0, true, false, true, true},
        {"running", true, false, true, true, 0, true, false, true, true},
        {"ads removed, two used today", true, false, false, false, 2, true, true, false, false},
        {"ads removed, all used today", true, false, false, false, 5, true, false, false, false},
    };
    // The rows below count on a cap of five: two claims used leave the button showing, five hide
    // it.
    ASSERT_EQ(Cap(), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        offers::SideBarAd& ad = Ad();
        ad.featureComponent.Get()->active = c.feature;
        if (!c.adsOn) RemoveRewardAds();
        ad.dailyTimes.Get()->times = c.today;
        // All rows share one booted game, so both timers are ended before the row starts the ones
        // it needs; otherwise a boost started by one row would still run in the next.
        economy::WrapRepeatedTimerSystem::Stop(*ad.reappearTimer.Get());
        economy::WrapRepeatedRestTimerSystem::Finish(*ad.actionTimer.Get());
        if (c.coolDown) offers::SideBarAdSystem::StartReappear(ad);
        if (c.action) offers::SideBarAdSystem::StartAction(ad);
        Refresh();
        EXPECT_EQ(Shows(), c.root);
        if (!c.root) continue;
        EXPECT_EQ(Shows(kButton), c.button);
        EXPECT_EQ(Shows(kTimeInfo), c.timeInfo);
        // Reads the image's own flag because the image sits under the button: in the running rows
        // the button is hidden, yet the image is still expected to be switched on.
        EXPECT_EQ(Node(kAdImage).ActiveSelf(), c.adImage);
        // With ads removed the text gives the claims already used, not those left: the row with
        // two used expects "2".
        if (c.button && !c.adsOn) {
            EXPECT_EQ(Node(kCount).GetComponent<uikit::Text>()->GetText(), std::to_string(c.today));
        }
    }
}

TEST_F(SideBarAds, AnAdClaimRunsTheBoostWhoseBarDrainsToItsEndAndTheCoolDown) {
    offers::SideBarAd& ad = Ad();
    ad.featureComponent.Get()->active = true;
    Refresh();
    ASSERT_TRUE(Shows(kButton));
    TapWindow(UIWindowId::UIMain, std::string(kWidget) + "/" + std::string(kButton));
    for (int64_t waited = 0; !Runs() && waited < kAdMs; waited += kFrameMs)
        Run(kFrameMs);
    ASSERT_TRUE(Runs()) << "the ad paid for the boost";
    EXPECT_EQ(ad.dailyTimes.Get()->times, 0) << "ad claims are not counted";
    EXPECT_TRUE(Shows(kTimeInfo));
    EXPECT_FALSE(Shows(kButton));
    Run(kFrameMs);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    // Read while the boost runs. Half of it should leave the bar near 0.5, and the second half
    // with one more second goes past the end.
    const int64_t duration = ad.actionTimer.Get()->duration;
    Run(duration / 2);
    EXPECT_NEAR(Fill(), 0.5f, 0.05f);
    Run(duration / 2 + 1000);
    EXPECT_FALSE(Runs());
    EXPECT_TRUE(CoolsDown());
    EXPECT_FALSE(Shows()) << "the boost cools down out of sight";
}

TEST_F(SideBarAds, AnAdClaimIsCountedInAnalyticsUnderTheBoostsTypeNumber) {
    struct Case {
        ESideBarAdType type;
        std::string_view widget;
    };
    const Case cases[] = {{ESideBarAdType::DoubleIncome, "Panel/EG_RightGroup/ES_SideBarAdDoubleIncome"},
                          {ESideBarAdType::DoubleSpeed, "Panel/EG_RightGroup/ES_SideBarAdDoubleSpeed"}};
    // An event reads as the game's short name, an underscore, the configured event name, a colon
    // and the type number.
    const std::string name = offers::ADSdkWrapper::GameShortenedName() + "_" +
                             std::string(economy::LoadedTables().Get<config::TbDesignEventConfig>()->SideBarAd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.widget);
        offers::SideBarAd& ad = Ad(c.type);
        ad.featureComponent.Get()->active = true;
        UIMainSystem::RefreshHosted(*UIComponentSystem::GetWindow<UIMain>(Windows()),
                                    c.type == ESideBarAdType::DoubleIncome ? MainSlot::SideBarAdDoubleIncome
                                                                           : MainSlot::SideBarAdDoubleSpeed);
        // The second claim follows an ad that has just played, so each round first waits until a
        // rewarded ad is ready.
        for (int64_t waited = 0; !offers::ADSdkWrapper::IsRewardADReady() && waited < kAdMs; waited += kFrameMs)
            Run(kFrameMs);
        TapWindow(UIWindowId::UIMain, std::string(c.widget) + "/" + std::string(kButton));
        const economy::WrapRepeatedRestTimer& boost = *ad.actionTimer.Get();
        for (int64_t waited = 0; !economy::WrapRepeatedRestTimerSystem::HasTimer(boost) && waited < kAdMs;
             waited += kFrameMs)
            Run(kFrameMs);
        // The colon in the prefix keeps out events whose names merely begin with this one.
        // Comparing whole lists then demands exactly one such event, with the right number; the
        // recorder is emptied so that the next round sees only its own.
        std::vector<std::string> counted;
        for (std::string& sent : recording.events->sent)
            if (sent.starts_with(name + ":")) counted.push_back(std::move(sent));
        recording.events->sent.clear();
        EXPECT_EQ(counted, std::vector<std::string>{name + ":" + std::to_string(static_cast<int32_t>(c.type))});
    }
}

TEST_F(SideBarAds, WithAdsRemovedTheLastPlainClaimEndsStraightBackWithoutACoolDown) {
    offers::SideBarAd& ad = Ad();
    ad.featureComponent.Get()->active = true;
    RemoveRewardAds();
    // One claim short of the cap: with a cap of five the count goes from 4 to 5, which makes this
    // the last claim of the day.
    ad.dailyTimes.Get()->times = Cap() - 1;
    Refresh();
    TapWindow(UIWindowId::UIMain, std::string(kWidget) + "/" + std::string(kButton));
    ASSERT_TRUE(Runs()) << "a plain claim runs at once";
    EXPECT_EQ(ad.dailyTimes.Get()->times, Cap());
    Run(ad.actionTimer.Get()->duration + 1000);
    EXPECT_FALSE(Runs());
    EXPECT_FALSE(CoolsDown());
    EXPECT_TRUE(Shows());
    EXPECT_FALSE(Shows(kTimeInfo));
    EXPECT_FALSE(Shows(kButton)) << "today's claims are used up";

    // The button is hidden by now and cannot be tapped, so its handler is called directly to show
    // that the model refuses the claim as well. The cast relies on this slot hosting an
    // ESSideBarAd.
    ESSideBarAdSystem::OnAdDouble(*static_cast<ESSideBarAd*>(
        UIComponentSystem::GetWindow<UIMain>(Windows())->GetComponent<UIMainViewComponent>()->Hosted(
            MainSlot::SideBarAdDoubleSpeed)));
    EXPECT_FALSE(Runs()) << "a claim at the cap changes nothing";
    EXPECT_EQ(ad.dailyTimes.Get()->times, Cap());
}

} // namespace
} // namespace ui
