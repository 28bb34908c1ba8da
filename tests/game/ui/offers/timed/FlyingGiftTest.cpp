/*
 * Drives the flying gifts from the flight and the tap, through the gift pop-up, to the running
 * action, its countdown and the offer to extend it. The fixture boots the game, builds the
 * production and empties the wallet; its helpers then set a bonus's state, open a window and claim
 * or decline through the buttons a player would press. Checks read the model (pool, timers,
 * money), the window nodes and the recorded design events side by side. Time moves only when
 * frames are run, so a test must run them before it looks for a result that needs time. Removing
 * the rewarded ads is not undone within a test, so the cases that need ads come first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"
#include "game/config/AdConfig.h"
#include "game/config/TimedOfferConfig.h"
#include "game/economy/BackpackComponent.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/NumericHelper.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapRepeatedRestTimer.h"
#include "game/economy/feature/WrapRepeatedTimer.h"
#include "game/offers/ads/ADSdkWrapper.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/production/producer/ProducerIncome.h"
#include "game/scene/views/FlyingObjectView.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/offers/timed/UIFlyingObjectGift.h"
#include "game/ui/offers/timed/UIFlyingObjectGiftExtend.h"
#include "tests/game/ui/main/BootedScreen.h"
#include "tests/game/ui/offers/timed/DesignEvents.h"

namespace ui {
namespace {

using config::EFlyingObjectType;

constexpr std::string_view kGet = "Panel/ES_GetBtn/E_GetButton";
constexpr std::string_view kAd = "Panel/ES_AdBtn/E_AdButton";
constexpr std::string_view kDecline = "Panel/ES_NothanksBtn/E_Button";
constexpr std::string_view kClock = "Panel/ES_TimeImg";
constexpr std::string_view kClockText = "Panel/ES_TimeImg/ES_TimeText/E_TimeText";
constexpr std::string_view kMoney = "Panel/MiddleArea/E_UIIfnfo/E_MoneyText";
constexpr std::string_view kSpeedUpCountDown = "Panel/E_LeftGroup/ES_FlyingObjectSpeedUpCountDown";
constexpr std::string_view kCountDownText = "E_CountDown/E_TimeCountDownText";
// The most simulated time spent on one wait for an ad. Waiting until it is ready and waiting for
// its payment have this budget separately.
constexpr int64_t kAdMs = 10000;
constexpr int32_t kAdTicket = 201; // the backpack's ad-ticket pocket
// Long enough for the decline button to take a tap; a tap right after the pop-up opens is ignored.
constexpr int64_t kDeclineReadyMs = 2500;

constexpr UIWindowId kGift = UIWindowId::UIFlyingObjectGift;
constexpr UIWindowId kExtend = UIWindowId::UIFlyingObjectGiftExtend;

// The booted game with every line built (an income to pay from), the gift of a chosen type sent on its
// flight and tapped through the flying view.
class FlyingGifts : public ::testing::Test, public testing::BootedScreen {
protected:
    // Building comes first, because the income must exist before the claims can pay from it; the
    // wallet is emptied afterwards. A double near 1e20 has steps of 16384, so adding 1000 to such
    // a balance would leave it unchanged and a payment could not be measured.
    FlyingGifts() : BootedScreen("flying-gifts") {
        BuildEverything(*Current());
        // What the claims pay must show against the wallet.
        economy::NumericHelper::CostCurrency({config::CurrencyType::Money, economy::NumericHelper::GetMoney(), 0});
        boot.Frames(2, kFrameMs);
    }

    [[nodiscard]] static offers::FlyingObjectComponent& Component() {
        return *Scene().GetComponent<offers::FlyingObjectComponent>();
    }
    [[nodiscard]] static offers::FlyingObject& Bonus(EFlyingObjectType type) {
        return *offers::FlyingObjectComponentSystem::GetChild(Component(), type);
    }
    // The pool holds the types as plain integers. A type leaves it when its gift flies and returns
    // after a decline or when its action is over for good.
    [[nodiscard]] static bool InPool(EFlyingObjectType type) {
        const auto& pool = Component().tempFlyingObjects;
        return std::find(pool.begin(), pool.end(), static_cast<int32_t>(type)) != pool.end();
    }
    // A timer that was never created counts as not running, the same as one that was stopped.
    [[nodiscard]] static bool ReappearRuns() {
        const economy::WrapRepeatedTimer* timer = Component().reappearTimer.Get();
        return timer && economy::WrapRepeatedTimerSystem::HasTimer(*timer);
    }
    // There is no way back within a test: later pop-ups show the get button in place of the ad
    // button.
    static void RemoveRewardAds() {
        offers::AdComponentSystem::RemoveRewardAd(*Scene().GetComponent<offers::AdComponent>());
    }
    [[nodiscard]] static double Income() {
        return production::ProducerIncome::GetTotalIncomeInSecondPerWorld(*Current());
    }

    // Whole frames only: the division drops a remainder, and a time shorter than kFrameMs runs
    // nothing. Run(kFrameMs) is exactly one frame.
    void Run(int64_t ms) { boot.Frames(static_cast<int>(ms / kFrameMs), kFrameMs); }

    /// The gift of `type` flies (alone in the pool) and the player taps it.
    void TapGift(EFlyingObjectType type) {
        // The ASSERTs below leave only this helper when they fail; the calling test goes on, so
        // its own checks on the pop-up still matter.
        offers::FlyingObjectComponent& component = Component();
        // The pool is replaced, not filtered, so the next flight can pick no other type. The other
        // types stay out of the pool for the rest of the test unless something puts them back.
        component.tempFlyingObjects = {static_cast<int32_t>(type)};
        // Ends the wait for the next flight at once, in place of running its time; the frame after
        // it lets the flying view appear.
        offers::FlyingObjectComponentSystem::FinishReappear(component);
        Run(kFrameMs);
        auto* view = Bonus(type).GetComponent<presentation::FlyingObjectView>();
        ASSERT_NE(view, nullptr) << "the gift flies";
        scene::SceneObject* gift = view->templateObjTransform.Get();
        ASSERT_NE(gift, nullptr);
        Tap(*UIFindHelper::FindDeepChild(*gift, "Gift/Button"));
        ASSERT_TRUE(Visible(kGift)) << "the tap opens the gift pop-up";
    }
    /// The gift pop-up as the flying view opens it, without the flight.
    void OpenGift(EFlyingObjectType type) {
        // The pool and the reappear timer are left as they were, so tests that check either one
        // start from TapGift.
        UIComponentSystem::ShowWindow(Windows(), kGift, &Bonus(type)).Forget();
        Run(kFrameMs);
        ASSERT_TRUE(Visible(kGift));
    }

    // A node counts as shown only when its parents are active too, so a button under a hidden
    // group reads as not shown.
    [[nodiscard]] static bool Shows(UIWindowId id, std::string_view path) {
        return WindowNode(id, path).ActiveInHierarchy();
    }
    // Reads the text even while its node is hidden. The node must exist and carry a Text.
    [[nodiscard]] static std::string TextOf(UIWindowId id, std::string_view path) {
        return WindowNode(id, path).GetComponent<uikit::Text>()->GetText();
    }
    /// Taps the button that shows, and lets an ad play to its payment.
    void Claim(UIWindowId id) {
        // Read once, before the tap: the window may be gone afterwards, and both waits must follow
        // the button that was really pressed. A free claim skips both loops and runs no frames
        // here.
        const bool byAd = Shows(id, kAd);
        // If the ad does not become ready within the budget the tap is made all the same, and the
        // caller's checks report the missing payment.
        for (int64_t waited = 0; byAd && !offers::ADSdkWrapper::IsRewardADReady() && waited < kAdMs; waited += kFrameMs)
            Run(kFrameMs);
        TapWindow(id, byAd ? kAd : kGet);
        // The closing of the pop-up is the sign that the ad was paid. A window still open when the
        // budget ends is left to the caller's expectation.
        for (int64_t waited = 0; byAd && Visible(id) && waited < kAdMs; waited += kFrameMs)
            Run(kFrameMs);
    }
    // Builds the tail of the expected event from the loaded table's name and the type's number, as
    // "name:number". A field other than "extend" selects the gift's name.
    [[nodiscard]] static std::string Event(std::string_view field, EFlyingObjectType type) {
        const auto& design = *economy::LoadedTables().Get<config::TbDesignEventConfig>();
        const std::string_view name =
            field == "extend" ? design.FlyingObjectExtendAd.View() : design.FlyingObjectAd.View();
        return std::string(name) + ":" + std::to_string(static_cast<int32_t>(type));
    }
    // Matches the end of a recorded text, so whatever is sent in front of the name does not
    // matter: "a:name:2" matches "name:2". The size check must come first, since the unsigned
    // subtraction would wrap for a shorter text.
    [[nodiscard]] bool Sent(const std::string& event) const {
        return std::any_of(events->sent.begin(), events->sent.end(), [&event](const std::string& one) {
            return one.size() >= event.size() && one.compare(one.size() - event.size(), event.size(), event) == 0;
        });
    }
    // Counts by the ad event's name anywhere in the text, whatever the type number, so a second
    // sending of the same event shows up in the total.
    [[nodiscard]] size_t FlyingObjectEvents() const {
        const auto& design = *economy::LoadedTables().Get<config::TbDesignEventConfig>();
        return static_cast<size_t>(std::count_if(events->sent.begin(), events->sent.end(), [&](const std::string& one) {
            return one.find(design.FlyingObjectAd.View()) != std::string::npos;
        }));
    }
    // Counts only icons that are active themselves, so hidden ones left under the layer are not
    // taken for flying ones. A missing layer gives 0.
    [[nodiscard]] static size_t MoneyIconsFlying() {
        scene::SceneObject* layer = UIComponentSystem::GetTargetRoot(Windows(), UIWindowType::Normal);
        size_t icons = 0;
        for (size_t i = 0; layer && i < layer->ChildCount(); ++i) {
            const scene::SceneObject& child = layer->Child(i);
            if (child.ActiveSelf() && child.Name().starts_with("UIFlyMoney")) ++icons;
        }
        return icons;
    }
    // A missing or stopped timer gives 0, so a caller can add the difference to a wanted time: to
    // leave 1000 ms from 30000, it adds -29000.
    [[nodiscard]] static int64_t RestMs(EFlyingObjectType type) {
        const economy::WrapRepeatedRestTimer* timer = Bonus(type).actionTimer.Get();
        return timer && economy::WrapRepeatedRestTimerSystem::HasTimer(*timer) ? timer->restTime : 0;
    }

    // Built after the booted screen and destroyed before it, so the recorder hears what the
    // constructor body and the test cause, but not the boot itself. It must stay above the
    // pointer, which is initialised from it.
    testing::RecordingDesignEvents recording;
    testing::DesignEvents* events = recording.events;
};

TEST_F(FlyingGifts, TheClaimButtonFollowsTheRewardAdsAndTheFreeUse) {
    struct Case {
        bool adsOn;
        bool used;
        bool giftAd; // the gift pop-up's ad button; its get button shows otherwise
        bool extendAd;
    };
    // The gift asks for an ad only when ads are on and the free use is taken; the extension asks
    // whenever ads are on. The rows without ads must stay last, since the first of them removes
    // ads for good.
    const Case cases[] = {{true, false, false, true},
                          {true, true, true, true},
                          {false, true, false, false},
                          {false, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("ads on ") + (c.adsOn ? "yes" : "no") + ", free use taken " + (c.used ? "yes" : "no"));
        if (!c.adsOn) RemoveRewardAds();
        offers::FlyingObject& bonus = Bonus(EFlyingObjectType::SpeedUp);
        // The field is true once the free use is taken, the reverse of what its name suggests, so
        // it takes the case's value directly.
        bonus.firstTimeFreeAction = c.used;
        OpenGift(EFlyingObjectType::SpeedUp);
        EXPECT_EQ(Shows(kGift, kAd), c.giftAd);
        EXPECT_EQ(Shows(kGift, kGet), !c.giftAd);
        UIComponentSystem::HideWindow(Windows(), kGift);
        UIComponentSystem::ShowWindow(Windows(), kExtend, &bonus).Forget();
        Run(kFrameMs);
        EXPECT_EQ(Shows(kExtend, kAd), c.extendAd);
        EXPECT_EQ(Shows(kExtend, kGet), !c.extendAd);
        UIComponentSystem::HideWindow(Windows(), kExtend);
    }
}

TEST_F(FlyingGifts, TheMoneyPreviewShowsWhatTheShownButtonPays) {
    const auto& config = *economy::LoadedTables().Get<config::TbFlyingObjectConfig>();
    struct Case {
        EFlyingObjectType type;
        bool used;
        bool adsOn;
        bool byAd; // the ad's pay-out; the free money claim's otherwise
    };
    // Ads removed come last: they stay removed.
    const Case cases[] = {{EFlyingObjectType::FreeMoney, false, true, false},
                          {EFlyingObjectType::FreeMoney, true, true, true},
                          {EFlyingObjectType::SpeedUp, true, true, true},
                          {EFlyingObjectType::FreeMoney, true, false, false},
                          {EFlyingObjectType::FreeMoney, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int32_t>(c.type)) + (c.used ? " used" : " new") +
                     (c.adsOn ? " ads on" : " ads removed"));
        if (!c.adsOn) RemoveRewardAds();
        offers::FlyingObject& bonus = Bonus(c.type);
        bonus.firstTimeFreeAction = c.used;
        OpenGift(c.type);
        // The ad pays the income times the bonus's own RewardValue, the get button the income
        // times the first-time multiplier. With ads removed the get button pays the first-time sum
        // even after the free use is taken.
        const double value = c.byAd ? Income() * bonus.DocData().RewardValue : Income() * config.FreeMoneyFirstTimeMul;
        // Checked for SpeedUp as well, whose money text is filled in but hidden; the next check
        // covers the hiding.
        EXPECT_EQ(TextOf(kGift, kMoney),
                  RichTextHelper::GetMoneyFormat(economy::NumberUnitConversion::ToUnit(value, 1000, 3)));
        EXPECT_EQ(Shows(kGift, kMoney), c.type == EFlyingObjectType::FreeMoney);
        UIComponentSystem::HideWindow(Windows(), kGift);
    }
}

TEST_F(FlyingGifts, TheFirstFreeMoneyTapPaysTheFreeSumFromTheAdButtonAndSendsTheNextFlight) {
    // Worked out before the flight and then compared with both the preview and the wallet, so the
    // sum promised and the sum paid cannot drift apart.
    const double expected =
        Income() * economy::LoadedTables().Get<config::TbFlyingObjectConfig>()->FreeMoneyFirstTimeMul;
    TapGift(EFlyingObjectType::FreeMoney);
    EXPECT_TRUE(Shows(kGift, kGet));
    EXPECT_FALSE(Shows(kGift, kAd));
    EXPECT_FALSE(Shows(kGift, kClock));
    EXPECT_EQ(TextOf(kGift, kMoney),
              RichTextHelper::GetMoneyFormat(economy::NumberUnitConversion::ToUnit(expected, 1000, 3)));
    // No next flight is timed while the pop-up is open; the claim starts the timer, as the check
    // after the tap shows.
    EXPECT_FALSE(ReappearRuns());

    const double money = economy::NumericHelper::GetMoney();
    TapWindow(kGift, kGet);
    // The slack is one unit of money plus a billionth of the sum, for rounding in doubles: an
    // expected 2,000,000 may be off by 1.002.
    EXPECT_NEAR(economy::NumericHelper::GetMoney() - money, expected, expected * 1e-9 + 1.0);
    // Read straight after the tap, with no frames run here, while the icons are still in the
    // layer.
    EXPECT_EQ(MoneyIconsFlying(), 10u);
    EXPECT_FALSE(Visible(kGift));
    EXPECT_TRUE(ReappearRuns());
    EXPECT_TRUE(Bonus(EFlyingObjectType::FreeMoney).firstTimeFreeAction);
    EXPECT_EQ(FlyingObjectEvents(), 0u) << "a free claim is no ad";
}

TEST_F(FlyingGifts, TheClockReadsTheFirstFreeSecondsThenTheLocalisedDuration) {
    const auto& common = *economy::LoadedTables().Get<config::TbCommonConfig>();
    // The "30s" row below relies on this value, so a changed table stops the test here and not at
    // a puzzling text.
    ASSERT_EQ(common.FeatureFirstFreeTime, 30);
    struct Case {
        EFlyingObjectType type;
        bool used;
        std::string shown; // the value in the localised format, or the whole text before the first claim
    };
    const Case cases[] = {{EFlyingObjectType::SpeedUp, false, "30s"},
                          {EFlyingObjectType::SpeedUp, true, "1m"},
                          {EFlyingObjectType::AutomaticCollectionNote, true, "1.5m"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Bonus(c.type).firstTimeFreeAction = c.used;
        OpenGift(c.type);
        EXPECT_TRUE(Shows(kGift, kClock));
        const std::string text = TextOf(kGift, kClockText);
        if (c.used) {
            // The leading space keeps a longer number from matching: " 1m" is not found in " 21m".
            // The words around the duration are left free for the language in use.
            EXPECT_NE(text.find(" " + c.shown), std::string::npos) << text << ": the duration in its format";
        } else {
            EXPECT_EQ(text, c.shown);
        }
        UIComponentSystem::HideWindow(Windows(), kGift);
    }
}

TEST_F(FlyingGifts, ADeclineTakesNoTapDuringItsDelayThenPutsTheBonusBackAndSendsTheNextFlight) {
    TapGift(EFlyingObjectType::SpeedUp);
    // The flight itself took the type out of the pool, so finding it there after the decline
    // proves that the decline put it back.
    EXPECT_FALSE(InPool(EFlyingObjectType::SpeedUp));
    TapWindow(kGift, kDecline);
    EXPECT_TRUE(Visible(kGift)) << "the decline button is not pressable yet";
    Run(kDeclineReadyMs);
    TapWindow(kGift, kDecline);
    EXPECT_FALSE(Visible(kGift));
    EXPECT_TRUE(InPool(EFlyingObjectType::SpeedUp));
    EXPECT_TRUE(ReappearRuns());
    // A decline must return the bonus without starting its action.
    EXPECT_FALSE(offers::FlyingObjectSystem::IsRunning(Bonus(EFlyingObjectType::SpeedUp)));
}

TEST_F(FlyingGifts, AnAdClaimSendsItsTypeOnlyAfterTheModelGranted) {
    const EFlyingObjectType types[] = {EFlyingObjectType::FreeMoney, EFlyingObjectType::SpeedUp,
                                       EFlyingObjectType::AutomaticCollectionNote,
                                       EFlyingObjectType::AutomaticCollection};
    for (const EFlyingObjectType type : types) {
        SCOPED_TRACE(static_cast<int32_t>(type));
        // Marks the free use as taken, since otherwise the get button would show and no ad event
        // would be sent.
        Bonus(type).firstTimeFreeAction = true;
        const double money = economy::NumericHelper::GetMoney();
        OpenGift(type);
        ASSERT_TRUE(Shows(kGift, kAd));
        Claim(kGift);
        EXPECT_FALSE(Visible(kGift)) << "the ad paid and the pop-up closed";
        EXPECT_TRUE(Sent(Event("gift", type)));
        if (type == EFlyingObjectType::FreeMoney) {
            EXPECT_GT(economy::NumericHelper::GetMoney(), money);
        } else {
            EXPECT_TRUE(offers::FlyingObjectSystem::IsRunning(Bonus(type)));
        }
    }
    // One event for each of the four types. An exact count also catches a claim that reports
    // twice, which Sent would not notice.
    EXPECT_EQ(FlyingObjectEvents(), 4u);

    // An ad ticket pays at once, and counts as an ad.
    economy::Pocket& tickets =
        *economy::BackpackComponentSystem::GetChild(*Scene().GetComponent<economy::BackpackComponent>(), kAdTicket);
    economy::PocketSystem::Add(tickets, 1);
    OpenGift(EFlyingObjectType::SpeedUp);
    // Tapped directly and not through Claim, because no ad is to be waited for: the pop-up must be
    // closed as soon as the tap is done.
    TapWindow(kGift, kAd);
    EXPECT_FALSE(Visible(kGift));
    EXPECT_EQ(tickets.count, 0);
    EXPECT_EQ(FlyingObjectEvents(), 5u);

    // With rewarded ads removed the get button claims, and no ad is counted.
    RemoveRewardAds();
    // The loop above marked this type's free use as taken, so the get button shows here only
    // because ads are removed.
    OpenGift(EFlyingObjectType::AutomaticCollection);
    Claim(kGift);
    EXPECT_EQ(FlyingObjectEvents(), 5u);
}

TEST_F(FlyingGifts, TheCountdownShowsTheActionThenTheExtensionOpensOnceAtItsEnd) {
    TapGift(EFlyingObjectType::SpeedUp);
    TapWindow(kGift, kGet);
    scene::SceneObject& countDown = WindowNode(UIWindowId::UIMain, kSpeedUpCountDown);
    // Looks the text node up on each call and reads what it shows at that moment. It refers to the
    // main window's node, so it must not be called once the game has quit.
    const auto text = [&countDown] {
        return UIFindHelper::FindDeepChild(countDown, kCountDownText)->GetComponent<uikit::Text>()->GetText();
    };
    ASSERT_TRUE(countDown.ActiveInHierarchy());
    EXPECT_EQ(text(), "00:30");
    // Steps one second at a time and requires the exact text, so a skipped or repeated second
    // fails at once. Second 9 gets a padding zero and is expected as "00:09".
    for (int second = 29; second >= 1; --second) {
        Run(1000);
        ASSERT_EQ(text(), "00:" + std::string(second < 10 ? "0" : "") + std::to_string(second));
        ASSERT_TRUE(countDown.ActiveInHierarchy());
    }
    EXPECT_FALSE(Visible(kExtend));
    // The thirtieth second ends the action: the countdown goes and the extension opens, and not a
    // second earlier.
    Run(1000);
    EXPECT_FALSE(countDown.ActiveInHierarchy());
    ASSERT_TRUE(Visible(kExtend)) << "the ended action offers its extension";

    Claim(kExtend);
    EXPECT_FALSE(Visible(kExtend));
    EXPECT_TRUE(countDown.ActiveInHierarchy());
    EXPECT_TRUE(Sent(Event("extend", EFlyingObjectType::SpeedUp)));
    EXPECT_TRUE(Bonus(EFlyingObjectType::SpeedUp).alreadyExtendTime);
    // ExtendDuration is in seconds, hence the factor of 1000; the extra second carries the run
    // past the end of the action.
    Run(static_cast<int64_t>(Bonus(EFlyingObjectType::SpeedUp).DocData().ExtendDuration * 1000) + 1000);
    EXPECT_FALSE(countDown.ActiveInHierarchy());
    EXPECT_FALSE(Visible(kExtend)) << "one extension per flying object";
    EXPECT_TRUE(InPool(EFlyingObjectType::SpeedUp));

    // A long action drops its hours; after a save round trip the extension stays used.
    offers::FlyingObject& speedUp = Bonus(EFlyingObjectType::SpeedUp);
    offers::FlyingObjectSystem::ClaimActionAdReward(speedUp);
    // Adding the difference sets the rest to 3,725,000 ms whatever was left before. That is 1
    // hour, 2 minutes and 5 seconds, of which the countdown shows "02:05".
    economy::WrapRepeatedRestTimerSystem::AddRestTime(*speedUp.actionTimer.Get(),
                                                      3725000 - RestMs(EFlyingObjectType::SpeedUp));
    Run(kFrameMs);
    EXPECT_EQ(text(), "02:05");
    boot.Quit();

    // A second game on the same sandbox, so it starts from what the first one saved. From here
    // Bonus finds the reloaded game's objects, while Run would still drive the game that quit, so
    // frames go through `reloaded`.
    testsupport::GameBoot reloaded{sandbox};
    reloaded.Frames(40, kFrameMs);
    ASSERT_TRUE(Bonus(EFlyingObjectType::SpeedUp).alreadyExtendTime);
    economy::WrapRepeatedRestTimer& timer = *Bonus(EFlyingObjectType::SpeedUp).actionTimer.Get();
    // Leaves 2000 ms on the reloaded timer, which the 80 frames must outlast for the action to
    // end. The references taken before the quit belong to the old game and are not used again.
    economy::WrapRepeatedRestTimerSystem::AddRestTime(timer, 2000 - timer.restTime);
    reloaded.Frames(80, kFrameMs);
    EXPECT_FALSE(offers::FlyingObjectSystem::IsRunning(Bonus(EFlyingObjectType::SpeedUp)));
    EXPECT_FALSE(Visible(kExtend));
}

TEST_F(FlyingGifts, AnActionEndingWhileTheExtensionShowsAnotherIsOfferedWhenItHides) {
    for (const EFlyingObjectType type : {EFlyingObjectType::SpeedUp, EFlyingObjectType::AutomaticCollection}) {
        offers::FlyingObjectSystem::ClaimActionAdReward(Bonus(type));
        // Both actions are left with 1000 ms, so they end together while the one extension window
        // can show only one of them.
        economy::WrapRepeatedRestTimerSystem::AddRestTime(*Bonus(type).actionTimer.Get(), 1000 - RestMs(type));
    }
    Run(1500);
    ASSERT_TRUE(Visible(kExtend));
    UIFlyingObjectGiftExtend& window = *UIComponentSystem::GetWindow<UIFlyingObjectGiftExtend>(Windows());
    // Which of the two is offered first is left open: the test keeps the shown bonus and later
    // asks only for a different one.
    const offers::FlyingObject* first = window.data.Get();
    Run(kDeclineReadyMs);
    TapWindow(kExtend, kDecline);
    // The waiting offer is given one frame to open after the first has hidden.
    Run(kFrameMs);
    ASSERT_TRUE(Visible(kExtend)) << "the second bonus's offer follows";
    EXPECT_NE(window.data.Get(), first);
    // The decline button's delay starts anew with the second offer, so it has to be waited out
    // again.
    Run(kDeclineReadyMs);
    TapWindow(kExtend, kDecline);
    EXPECT_FALSE(Visible(kExtend));
    EXPECT_TRUE(InPool(EFlyingObjectType::SpeedUp));
    EXPECT_TRUE(InPool(EFlyingObjectType::AutomaticCollection));
}

TEST_F(FlyingGifts, ASpeedUpTappedThroughTheSceneCountsDownAndItsExtensionDeclines) {
    TapGift(EFlyingObjectType::SpeedUp);
    TapWindow(kGift, kGet);
    scene::SceneObject& countDown = WindowNode(UIWindowId::UIMain, kSpeedUpCountDown);
    EXPECT_TRUE(countDown.ActiveInHierarchy());
    // The rest is read while the action runs, so the wait follows the configured duration. Were
    // the action not running, RestMs would give 0 and the extension would be missing after one
    // second.
    Run(RestMs(EFlyingObjectType::SpeedUp) + 1000);
    ASSERT_TRUE(Visible(kExtend));
    Run(kDeclineReadyMs);
    TapWindow(kExtend, kDecline);
    EXPECT_FALSE(Visible(kExtend));
    EXPECT_FALSE(countDown.ActiveInHierarchy());
    EXPECT_TRUE(InPool(EFlyingObjectType::SpeedUp));
}

} // namespace
} // namespace ui
