/*
 * Follows special ads through their whole cycle: appearing on the main screen, being claimed free
 * or by an ad, running, being offered an extension, and cooling down. The fixture switches the
 * current world's ads on, and the tests put ads on screen through the model, then tap the buttons
 * and windows that result. An ad's state lies in its show flag, its action and reappear timers and
 * its daily count, which some tests write directly to reach a case quickly. Views follow when a
 * frame is run or a refresh is called, so most checks come after one of these.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/Controls.h"
#include "engine/ui/Text.h"
#include "game/economy/feature/WrapCounter.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/framework/EntityEventSystem.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/main/MainHostedWidgets.h"
#include "game/ui/main/UIMain.h"
#include "game/ui/offers/timed/UISpecialAd.h"
#include "game/ui/offers/timed/UISpecialAdExtend.h"
#include "tests/game/ui/offers/timed/OfferScreen.h"

namespace ui {
namespace {

using config::ESpecialAdType;

constexpr std::string_view kSuperButton = "Panel/E_LeftGroup/ES_SpecialAdSuperAdvertise";
constexpr std::string_view kDecline = "Panel/ES_NothanksBtn/E_Button";
constexpr std::string_view kExtendDecline = "Panel/ES_NoThanksBtn/E_Button";
constexpr std::string_view kTime = "Panel/MiddleArea/E_Time/E_TimeText";
constexpr std::string_view kExtendTime = "Panel/MiddleArea/E_Time/E_Text";

constexpr UIWindowId kWindow = UIWindowId::UISpecialAd;
constexpr UIWindowId kExtend = UIWindowId::UISpecialAdExtend;

// The booted game with the current world's special ads switched on; a test puts an ad on screen itself.
class SpecialAds : public ::testing::Test, public testing::OfferScreen {
protected:
    using OfferScreen::Run; // not the test's own

    // The base boots the game first, so the current world and its component can already be looked
    // up when the body activates the ads.
    SpecialAds() : OfferScreen("special-ads") { offers::SpecialAdComponentSystem::Activate(Component()); }

    [[nodiscard]] static offers::SpecialAdComponent& Component() {
        return *Current()->GetComponent<offers::SpecialAdComponent>();
    }
    [[nodiscard]] static offers::SpecialAd& Ad(ESpecialAdType type) {
        return *offers::SpecialAdComponentSystem::GetChildByType(Component(), type);
    }
    /// The ad appears as the spawn timer makes it appear.
    void Spawn(offers::SpecialAd& ad) {
        // The ad is added before the event goes out, so whoever handles the event finds it in the
        // component. The frame afterwards lets the main screen catch up.
        offers::SpecialAdComponentSystem::Add(Component(), ad);
        framework::EntityEventSystem::Instance()->Publish(Scene(),
                                                          offers::SpecialAdSpawnEvent{framework::EntityRef(ad)});
        Run(kFrameMs);
    }
    // With no path this gives the widget's own node, otherwise a node below it: kSuperButton with
    // E_SpecialAdsBtn becomes Panel/E_LeftGroup/ES_SpecialAdSuperAdvertise/E_SpecialAdsBtn.
    [[nodiscard]] static scene::SceneObject& Button(std::string_view widget, std::string_view path = {}) {
        return WindowNode(UIWindowId::UIMain,
                          path.empty() ? std::string(widget) : std::string(widget) + "/" + std::string(path));
    }
    [[nodiscard]] static std::string CountDown(std::string_view widget) {
        return Button(widget, "E_SpecialAdsEffect/E_CountDown").GetComponent<uikit::Text>()->GetText();
    }
    // An ad cools down exactly while its reappear timer holds a timer.
    [[nodiscard]] static bool CoolsDown(const offers::SpecialAd& ad) {
        return economy::WrapRepeatedTimerSystem::HasTimer(*ad.reappearTimer.Get());
    }
    // Counts the sent events that end in the suffix. The length is checked first, because the
    // subtraction is unsigned and would wrap for an event shorter than the suffix. For ":1", an
    // event "a:b:1" counts and "a:b:11" does not.
    [[nodiscard]] size_t SentWith(std::string_view suffix) const {
        size_t count = 0;
        for (const std::string& one : events->sent)
            if (one.size() >= suffix.size() && one.compare(one.size() - suffix.size(), suffix.size(), suffix) == 0)
                ++count;
        return count;
    }
};

TEST_F(SpecialAds, TheMainScreenButtonFollowsItsAdsState) {
    // The first three flags are the state to set up, and the last three are what the main screen
    // must then show.
    struct Case {
        const char* name;
        bool shown, coolDown, action;
        bool widget, button, effect;
    };
    // The widget shows for an ad that is on screen and not cooling down. Within it the button and
    // the effect exclude each other: a running action shows the effect, otherwise the button
    // shows.
    const Case cases[] = {
        {"not on screen", false, false, false, false, false, false},
        {"cooling down", true, true, false, false, false, false},
        {"waiting", true, false, false, true, true, false},
        {"running", true, false, true, true, false, true},
    };
    offers::SpecialAd& ad = Ad(ESpecialAdType::SuperAdvertise);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ad.isShow = c.shown;
        // Both timers are cleared first, so a row does not inherit the cool-down or the action of
        // the row before it.
        economy::WrapRepeatedTimerSystem::Stop(*ad.reappearTimer.Get());
        economy::WrapRepeatedRestTimerSystem::Finish(*ad.actionTimer.Get());
        if (c.coolDown) offers::SpecialAdSystem::StartReappear(ad);
        if (c.action) offers::SpecialAdSystem::StartAction(ad);
        // The state was written without any event, so the slot has to be refreshed by hand.
        UIMainSystem::RefreshHosted(*UIComponentSystem::GetWindow<UIMain>(Windows()),
                                    MainSlot::SpecialAdSuperAdvertise);
        EXPECT_EQ(Button(kSuperButton).ActiveInHierarchy(), c.widget);
        if (!c.widget) continue;
        EXPECT_EQ(Button(kSuperButton, "E_SpecialAdsBtn").ActiveSelf(), c.button);
        EXPECT_EQ(Button(kSuperButton, "E_SpecialAdsEffect").ActiveSelf(), c.effect);
    }
    // The text is formatted once a second: within a second it stands, the next second always shows.
    const std::pair<int64_t, const char*> steps[] = {
        {65'000, "01:05"}, {65'999, "01:05"}, {64'999, "01:04"},
        {60'000, "01:00"}, {59'999, "00:59"}, {65'000, "01:05"},
    };
    // The last row above left the ad running, so its countdown is live. Part seconds are cut off:
    // 65'999 ms still reads 01:05, 64'999 reads 01:04 and 59'999 reads 00:59. The final step jumps
    // back up, so the text must follow a rise as well as a fall.
    for (const auto& [restMs, shown] : steps) {
        ad.actionTimer->restTime = restMs;
        Run(kFrameMs);
        EXPECT_EQ(CountDown(kSuperButton), shown) << restMs;
    }
}

TEST_F(SpecialAds, TheFirstUseIsFreeByTheGetButtonAndLaterUsesTakeAnAdForTheirRewardDuration) {
    offers::SpecialAd& ad = Ad(ESpecialAdType::SuperAdvertise);
    Spawn(ad);
    Tap(Button(kSuperButton, "E_SpecialAdsBtn"));
    Run(kFrameMs);
    ASSERT_TRUE(Visible(kWindow)) << "the button opens the window";
    // An unused ad offers the get button and a duration of 30. Once that is spent, the same window
    // offers the ad button and 300.
    EXPECT_TRUE(Shows(kWindow, kGet));
    EXPECT_FALSE(Shows(kWindow, kAd));
    EXPECT_NE(TextOf(kWindow, kTime).find("30"), std::string::npos) << TextOf(kWindow, kTime);

    TapWindow(kWindow, kGet);
    Run(kFrameMs);
    EXPECT_FALSE(Visible(kWindow));
    EXPECT_TRUE(offers::SpecialAdSystem::IsRunning(ad));
    EXPECT_TRUE(Button(kSuperButton, "E_SpecialAdsEffect").ActiveInHierarchy());
    EXPECT_FALSE(Button(kSuperButton, "E_SpecialAdsBtn").ActiveInHierarchy());
    EXPECT_EQ(CountDown(kSuperButton), "00:30");
    EXPECT_FALSE(CoolsDown(ad)) << "a claim's close starts no cool-down";

    // The window is opened by a direct call, since the main screen's button is hidden while the
    // boost runs.
    UISpecialAdSystem::Open(ad);
    Run(kFrameMs);
    EXPECT_TRUE(Shows(kWindow, kAd));
    EXPECT_FALSE(Shows(kWindow, kGet));
    EXPECT_NE(TextOf(kWindow, kTime).find("300"), std::string::npos) << TextOf(kWindow, kTime);
    ClaimByAd(kWindow);
    EXPECT_FALSE(Visible(kWindow)) << "the ad paid and the window closed";
    // The free claim left the daily count alone, so the ad brings it to 1. The event count covers
    // the whole test, so the free claim sent no matching event either.
    EXPECT_EQ(ad.dailyTimes->times, 1);
    EXPECT_EQ(SentWith(":1"), 1u);
}

TEST_F(SpecialAds, AtTheDailyLimitNoAdIsAskedForAndWithAdsRemovedTheGetButtonClaimsUpToIt) {
    offers::SpecialAd& ad = Ad(ESpecialAdType::EasyLike);
    Spawn(ad);
    // Marks the free use as spent, so the window offers the ad button instead of the get button.
    ad.firstTimeFreeAction = true;
    ad.dailyTimes->times = ad.dailyTimes->maxTimes;
    UISpecialAdSystem::Open(ad);
    Run(kFrameMs);
    ASSERT_TRUE(Shows(kWindow, kAd));
    EXPECT_FALSE(WindowNode(kWindow, kAd).GetComponent<uikit::Button>()->Interactable());
    TapWindow(kWindow, kAd);
    // Waits as long as an ad would take, so that one started by mistake would have paid by now.
    Run(kAdMs);
    EXPECT_TRUE(Visible(kWindow)) << "nothing to watch an ad for";
    EXPECT_FALSE(offers::SpecialAdSystem::IsRunning(ad));
    EXPECT_TRUE(events->sent.empty());
    UIComponentSystem::HideWindow(Windows(), kWindow);

    RemoveRewardAds();
    // Leaves exactly one use. With a maximum of 5 the count starts at 4, the first pass takes it
    // to 5 and is granted, and the second finds the limit reached.
    ad.dailyTimes->times = ad.dailyTimes->maxTimes - 1;
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted ? "the last plain use" : "beyond the limit");
        // Passing time can only lower the rest time, so a higher value after the tap means the
        // claim added its duration. The first pass may leave the boost running, hence a comparison
        // and not a check for zero.
        const int64_t before = ad.actionTimer->restTime;
        UISpecialAdSystem::Open(ad);
        Run(kFrameMs);
        ASSERT_TRUE(Shows(kWindow, kGet));
        TapWindow(kWindow, kGet);
        EXPECT_FALSE(Visible(kWindow)) << "the window closes either way";
        EXPECT_EQ(ad.actionTimer->restTime > before, granted);
    }
    EXPECT_TRUE(events->sent.empty());
}

TEST_F(SpecialAds, ADeclineCountsANoThanksAndCoolsTheAdDownOffTheScreen) {
    offers::SpecialAd& ad = Ad(ESpecialAdType::SuperAdvertise);
    Spawn(ad);
    // Declines count once the interstitials are switched on.
    Interstitial().GetComponent<economy::WrapFeatureComponent>()->active = true;
    // Read after the switch above, so the one decline below accounts for the whole difference.
    const int32_t declined = Declined();
    UISpecialAdSystem::Open(ad);
    // The decline button takes no tap until its delay has passed.
    Run(kDeclineReadyMs);
    TapWindow(kWindow, kDecline);
    Run(kFrameMs);
    EXPECT_FALSE(Visible(kWindow));
    EXPECT_EQ(Declined(), declined + 1);
    // Declining starts the cool-down, which a claim does not do, and the cool-down takes the
    // button off the main screen.
    EXPECT_TRUE(CoolsDown(ad));
    EXPECT_FALSE(Button(kSuperButton).ActiveInHierarchy());
}

TEST_F(SpecialAds, APoppedUpAdOpensItsOwnWindowWhateverItsTypesButtonShows) {
    offers::SpecialAd& popped = Ad(ESpecialAdType::HotLive);
    offers::SpecialAd& other = Ad(ESpecialAdType::SuperAdvertise);
    // Puts a different ad into the slot of the popped ad's type. If the window took its ad from
    // that slot instead of from the event, it would open with the wrong one.
    UIMainSystem::ShowHosted(*UIComponentSystem::GetWindow<UIMain>(Windows()), MainSlot::SpecialAdHotLive, &other);
    // The ad skips Spawn here, so its show flag is set by hand.
    popped.isShow = true;
    framework::EntityEventSystem::Instance()->Publish(Scene(),
                                                      offers::PopupSpecialAdEvent{framework::EntityRef(popped)});
    Run(kFrameMs);
    ASSERT_TRUE(Visible(kWindow));
    EXPECT_EQ(UIComponentSystem::GetWindow<UISpecialAd>(Windows())->data.Get(), &popped);
}

TEST_F(SpecialAds, AnEndedBoostIsOfferedOneExtensionAndTwoEndsAtOnceAreOfferedInTurn) {
    offers::SpecialAd& first = Ad(ESpecialAdType::SuperAdvertise);
    offers::SpecialAd& second = Ad(ESpecialAdType::EasyLike);
    // Both ads are claimed back to back with their free duration, so both run out within the wait
    // below.
    for (offers::SpecialAd* ad : {&first, &second}) {
        Spawn(*ad);
        ASSERT_TRUE(offers::SpecialAdSystem::ClaimGetReward(*ad));
    }
    // The extra second makes sure that both boosts have ended. Only one extension window can show,
    // so the second offer has to wait its turn.
    Run(kFirstFreeMs + 1000);
    ASSERT_TRUE(Visible(kExtend)) << "the first end offers its extension";
    EXPECT_EQ(UIComponentSystem::GetWindow<UISpecialAdExtend>(Windows())->data.Get(), &first);
    EXPECT_NE(TextOf(kExtend, kExtendTime).find("120"), std::string::npos) << TextOf(kExtend, kExtendTime);
    EXPECT_TRUE(Shows(kExtend, kAd));
    EXPECT_FALSE(Shows(kExtend, kGet));

    ClaimByAd(kExtend);
    EXPECT_TRUE(first.alreadyExtendTime);
    EXPECT_TRUE(offers::SpecialAdSystem::IsRunning(first));
    // The extension adds 120 seconds. The lower bound of 110 leaves room for time that passes
    // around the claim.
    EXPECT_GT(first.actionTimer->restTime, 110'000);
    EXPECT_EQ(SentWith(":1"), 1u);
    // One frame after the first window closes, the waiting offer takes its place. Declining it
    // sends the second ad into its cool-down.
    Run(kFrameMs);
    ASSERT_TRUE(Visible(kExtend)) << "the second end waited for the pop-up";
    EXPECT_EQ(UIComponentSystem::GetWindow<UISpecialAdExtend>(Windows())->data.Get(), &second);
    Run(kDeclineReadyMs);
    TapWindow(kExtend, kExtendDecline);
    Run(kFrameMs);
    EXPECT_FALSE(Visible(kExtend));
    EXPECT_TRUE(CoolsDown(second));

    // Runs the extension out. The first ad has already been extended, so this end brings no new
    // offer and leads straight to the cool-down.
    Run(first.actionTimer->restTime + 1000);
    EXPECT_FALSE(Visible(kExtend)) << "one extension only";
    EXPECT_TRUE(CoolsDown(first));
}

} // namespace
} // namespace ui
