/*
 * Drives the piggy bank and diamond bank windows, together with their buttons on the main screen,
 * in a headless game. A test first switches the piggy bank on or unlocks the diamond bank, then
 * sets the saved steps and amount on the component or lets the clock build them up. It opens the
 * window directly or through the main button and taps a take-out. Results are read from the
 * window's nodes, the flying icons, the sent design events and the difference in the wallet around
 * the tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/ui/Image.h"
#include "game/config/TimedOfferConfig.h"
#include "game/economy/GameStatsComponent.h"
#include "game/economy/NumberUnitConversion.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/offers/timed/Banks.h"
#include "game/ui/framework/RichTextHelper.h"
#include "game/ui/offers/payout/Banks.h"
#include "tests/game/ui/offers/payout/PayoutBoot.h"

namespace ui {
namespace {

constexpr UIWindowId kPiggy = UIWindowId::UIPiggyBank;
constexpr UIWindowId kDiamond = UIWindowId::UIDiamondPig;
constexpr std::string_view kPiggyBtn = "Panel/EG_RightUpperBar/ES_PiggyBankBtn";
constexpr std::string_view kPiggyButton = "Panel/EG_RightUpperBar/ES_PiggyBankBtn/E_PiggybanButton";
constexpr std::string_view kDiamondBtn = "Panel/EG_RightUpperBar/ES_DiamondPigBtn";
constexpr std::string_view kDiamondButton = "Panel/EG_RightUpperBar/ES_DiamondPigBtn/E_DiamondPigButton";
constexpr std::string_view kGet = "Panel/ES_GetBtn/E_GetButton";
constexpr std::string_view kGray = "Panel/ES_GrayGetBtn/E_GetButton";
constexpr std::string_view kAd = "Panel/ES_AdCurrencyValueBtn/E_AdCurrencyValueButton";
constexpr std::string_view kAdValue = "Panel/ES_AdCurrencyValueBtn/E_AdCurrencyValueButton/E_AdRewardValue";
constexpr std::string_view kAdMul = "Panel/ES_AdCurrencyValueBtn/E_AdCurrencyValueButton/E_MulBg/E_AdMulValue";
constexpr std::string_view kFill = "Panel/ES_ProgressBar/E_Progress";
constexpr std::string_view kFullMark = "Panel/E_Progress_Max";
constexpr std::string_view kClose = "Panel/ES_CloseBtn/E_CloseButton";

// GoogleTest constructs a new fixture for each test, so every test boots its own game and changes
// such as removed reward ads do not reach the next one.
class Banks : public ::testing::Test, public testing::PayoutBoot {
protected:
    // The base's defaults apply: all lines are built and the money is spent before the test body
    // starts.
    Banks() : PayoutBoot("payout-banks") {}

    [[nodiscard]] static offers::PiggyBankComponent& Piggy() {
        return *Scene().GetComponent<offers::PiggyBankComponent>();
    }
    [[nodiscard]] static offers::DiamondBankComponent& Diamond() {
        return *Scene().GetComponent<offers::DiamondBankComponent>();
    }
    /// The piggy bank's switch goes on, as the feature step would turn it.
    void SwitchPiggyOn() {
        Piggy().GetComponent<economy::WrapFeatureComponent>()->active = true;
        // The feature is marked active before the saving starts, and the frame afterwards lets the
        // main screen show the button, which tests check right after this call.
        offers::PiggyBankComponentSystem::StartSpawn(Piggy());
        Advance(kFrameMs);
    }
    /// `steps` saving steps with `saved` money in the bank.
    static void Fill(int32_t steps, double saved) {
        // Writes the component's fields and nothing else, so a main button already on screen keeps
        // its old look until something refreshes it.
        Piggy().saveTimes = steps;
        Piggy().moneySaved = saved;
    }
    [[nodiscard]] static bool MainShows(std::string_view path) { return Shows(UIWindowId::UIMain, path); }
    // Takes the path of the inner button node, such as kPiggyButton, because the progress bar
    // hangs below that one and not below the outer node kPiggyBtn.
    [[nodiscard]] static float MainFill(std::string_view button) {
        return WindowNode(UIWindowId::UIMain, std::string(button) + "/ES_ProgressBar/E_Progress")
            .GetComponent<uikit::Image>()
            ->FillAmount();
    }
    [[nodiscard]] static float WindowFill(UIWindowId id) {
        return WindowNode(id, kFill).GetComponent<uikit::Image>()->FillAmount();
    }
    // A guide without children counts as no finger. The check covers the whole hierarchy, so a
    // finger under a hidden button also gives false.
    [[nodiscard]] static bool FingerOn(std::string_view button) {
        const scene::SceneObject& guide = WindowNode(UIWindowId::UIMain, std::string(button) + "/EG_Guide");
        return guide.ChildCount() > 0 && guide.Child(0).ActiveInHierarchy();
    }
    [[nodiscard]] static bool Clicked() {
        return economy::GameStatsComponentSystem::GetBool(*Scene().GetComponent<economy::GameStatsComponent>(),
                                                          economy::GameStatsType::HasClickPiggyBankBtn);
    }
};

TEST_F(Banks, ThePiggyWindowOffersTheTakeOutsBySavedStepsAndRewardAds) {
    SwitchPiggyOn();
    struct Case {
        int32_t steps;
        bool adsOn;
        bool get, gray, ad;
    };
    // Ads removed come last: they stay removed.
    const Case cases[] = {{0, true, false, true, false},
                          {1, true, true, false, true},
                          {0, false, false, true, false},
                          {1, false, true, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.steps) + (c.adsOn ? " steps, ads on" : " steps, ads removed"));
        if (!c.adsOn) RemoveRewardAds();
        Fill(c.steps, 100.0 * c.steps);
        Open(kPiggy, &Piggy());
        EXPECT_EQ(Shows(kPiggy, kGet), c.get);
        EXPECT_EQ(Shows(kPiggy, kGray), c.gray);
        EXPECT_EQ(Shows(kPiggy, kAd), c.ad);
        // The bar shows steps over the maximum: with a maximum of 10, one step would fill 0.1. No
        // case reaches the maximum, so the full mark stays hidden.
        EXPECT_FLOAT_EQ(WindowFill(kPiggy), static_cast<float>(c.steps) / static_cast<float>(Piggy().saveMaxTimes));
        EXPECT_FALSE(Shows(kPiggy, kFullMark));
        // Each round closes the window, so the next Open shows it again with the new savings.
        TapWindow(kPiggy, kClose);
        EXPECT_FALSE(Visible(kPiggy));
    }
}

TEST_F(Banks, TheAdTakeOutPaysTheSavingsTimesTheMultiplierAndTheFreeOneTheSavings) {
    // The amounts below are worked out with a multiplier of 3. Another value in the table stops
    // the test here, before the sums fail less clearly.
    ASSERT_EQ(economy::LoadedTables().Get<config::TbPiggyBankConfig>()->RewardValue, 3);
    SwitchPiggyOn();
    Fill(1, 1200);
    Open(kPiggy, &Piggy());
    // 1200 saved times 3 gives 3600, already multiplied in the caption.
    EXPECT_EQ(TextOf(kPiggy, kAdValue), testing::ShortMoney(3600));
    EXPECT_EQ(TextOf(kPiggy, kAdMul), "x3");
    const double before = Money();
    // TapAd returns once the window has closed or its wait runs out, so the check for a hidden
    // window tells whether the ad paid.
    TapAd(kPiggy, kAd);
    EXPECT_FALSE(Visible(kPiggy));
    EXPECT_DOUBLE_EQ(Money() - before, 3600);
    EXPECT_EQ(Piggy().moneySaved, 0);
    EXPECT_EQ(Piggy().saveTimes, 0);
    EXPECT_EQ(Sent(economy::LoadedTables().Get<config::TbDesignEventConfig>()->PiggyBankAd), 1u);

    Advance(3000); // the ad's icons land
    Fill(1, 1200);
    Open(kPiggy, &Piggy());
    const double plain = Money();
    TapWindow(kPiggy, kGet);
    EXPECT_FALSE(Visible(kPiggy));
    EXPECT_DOUBLE_EQ(Money() - plain, 1200);
    // The ad's icons would be counted too if they were still in flight, hence the three seconds
    // before this second take-out.
    EXPECT_EQ(MoneyIconsFlying(), 10u);
    // The count runs over the whole test, so the 1 is the event of the ad take-out above.
    EXPECT_EQ(Sent(economy::LoadedTables().Get<config::TbDesignEventConfig>()->PiggyBankAd), 1u)
        << "the free take-out is no ad";
}

TEST_F(Banks, ATakeOutPaysWhatTheBankHoldsAtTheTapNotWhatWasShown) {
    SwitchPiggyOn();
    Fill(1, 1200);
    Open(kPiggy, &Piggy());
    // The bank changes under the open window. The tap must pay the new 1500, not the 1200 it was
    // opened with.
    Fill(2, 1500);
    const double before = Money();
    TapWindow(kPiggy, kGet);
    EXPECT_DOUBLE_EQ(Money() - before, 1500);
}

TEST_F(Banks, ThePiggyButtonShowsFromTheSwitchWithItsFingerUntilTheFirstClick) {
    EXPECT_FALSE(MainShows(kPiggyBtn)) << "hidden before the feature";
    SwitchPiggyOn();
    ASSERT_TRUE(MainShows(kPiggyBtn));
    EXPECT_TRUE(FingerOn(kPiggyButton));
    EXPECT_FALSE(MainShows(std::string(kPiggyButton) + "/E_RedDot"));

    Fill(Piggy().saveMaxTimes, 5000);
    // Fill leaves the button alone, so the refresh is called by hand before the red dot, full mark
    // and bar are read.
    UIMainSystem::RefreshPiggyBankBtn(*GetMainWindow(Piggy()));
    EXPECT_TRUE(MainShows(std::string(kPiggyButton) + "/E_RedDot"));
    EXPECT_TRUE(MainShows(std::string(kPiggyButton) + "/E_Progress_Max"));
    EXPECT_FLOAT_EQ(MainFill(kPiggyButton), 1.0f);

    TapWindow(UIWindowId::UIMain, kPiggyButton);
    ASSERT_TRUE(Visible(kPiggy));
    EXPECT_TRUE(Clicked());
    EXPECT_FALSE(FingerOn(kPiggyButton));
    EXPECT_TRUE(Shows(kPiggy, kFullMark));

    // No refresh by hand this time: the take-out itself has to bring the button back to empty. The
    // finger stays away because the first click is remembered.
    TapWindow(kPiggy, kGet);
    EXPECT_FLOAT_EQ(MainFill(kPiggyButton), 0.0f) << "emptying restarts the saving, which refreshes the button";
    EXPECT_FALSE(MainShows(std::string(kPiggyButton) + "/E_RedDot"));
    EXPECT_FALSE(FingerOn(kPiggyButton));
}

TEST_F(Banks, StepsSavedOnTheClockArePaidByTheButtonAndTheGetButton) {
    SwitchPiggyOn();
    const auto& config = *economy::LoadedTables().Get<config::TbPiggyBankConfig>();
    // Two intervals in milliseconds plus one second of margin: an interval of 60 s gives 60 * 2000
    // + 1000 = 121000 ms, enough for two steps but not for a third.
    Advance(static_cast<int64_t>(config.PiggyBankInterval) * 2000 + 1000);
    ASSERT_EQ(Piggy().saveTimes, 2);
    const double saved = Piggy().moneySaved;
    EXPECT_GT(saved, 0);
    // The clock's steps must reach the button without a refresh call from the test.
    EXPECT_FLOAT_EQ(MainFill(kPiggyButton), 2.0f / static_cast<float>(Piggy().saveMaxTimes));
    TapWindow(UIWindowId::UIMain, kPiggyButton);
    ASSERT_TRUE(Visible(kPiggy));
    const double before = Money();
    TapWindow(kPiggy, kGet);
    EXPECT_DOUBLE_EQ(Money() - before, saved);
}

TEST_F(Banks, ThePiggyWindowKeepsItsBankForAShowOfAnotherContext) {
    SwitchPiggyOn();
    Fill(1, 1200);
    Open(kPiggy, &Piggy());
    TapWindow(kPiggy, kClose);
    // The second show passes the diamond bank as context. The window must still offer and pay the
    // 1200 of the piggy bank it was first opened with.
    Open(kPiggy, &Diamond());
    ASSERT_TRUE(Visible(kPiggy));
    EXPECT_TRUE(Shows(kPiggy, kGet));
    const double before = Money();
    TapWindow(kPiggy, kGet);
    EXPECT_DOUBLE_EQ(Money() - before, 1200);
}

TEST_F(Banks, TheDiamondBankShowsOnceUnlockedAndPaysItsGems) {
    EXPECT_FALSE(MainShows(kDiamondBtn)) << "hidden before an ad removal";
    offers::DiamondBankComponentSystem::Unlock(Diamond());
    Advance(kFrameMs);
    ASSERT_TRUE(MainShows(kDiamondBtn));

    // Three of ten steps is not full, yet the free take-out is already offered.
    Diamond().saveTimes = 3;
    Diamond().gemSaved = 15;
    TapWindow(UIWindowId::UIMain, kDiamondButton);
    ASSERT_TRUE(Visible(kDiamond));
    EXPECT_EQ(TextOf(kDiamond, "Panel/E_Count"), "3/10");
    EXPECT_TRUE(Shows(kDiamond, kGet));
    EXPECT_FALSE(Shows(kDiamond, kGray));
    const int32_t before = Gems();
    TapWindow(kDiamond, kGet);
    EXPECT_FALSE(Visible(kDiamond));
    EXPECT_EQ(Gems() - before, 15);
    // Gem icons are counted on another layer than money icons, under their own name prefix.
    EXPECT_EQ(GemIconsFlying(), 5u);
    EXPECT_FLOAT_EQ(MainFill(kDiamondButton), 0.0f);

    // Opening the emptied bank again proves that the count and the buttons are rebuilt: "0/10"
    // with the gray button in place of the free one.
    TapWindow(UIWindowId::UIMain, kDiamondButton);
    EXPECT_EQ(TextOf(kDiamond, "Panel/E_Count"), "0/10");
    EXPECT_FALSE(Shows(kDiamond, kGet));
    EXPECT_TRUE(Shows(kDiamond, kGray));
}

} // namespace
} // namespace ui
