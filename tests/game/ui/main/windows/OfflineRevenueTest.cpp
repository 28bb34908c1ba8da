// The offline revenue window over a studio that earns, quits and comes back in a booted game: what each
// claim pays with rewarded ads on and removed, a return too short to earn, a focus return while the window is
// up, which adds the time away, an ad that takes the focus away, and a quit with the offer unclaimed, which
// offers it again.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/ui/Text.h"
#include "game/economy/OfflineRevenueComponent.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/ui/main/windows/UIOfflineRevenue.h"
#include "tests/game/ui/main/BootedScreen.h"

namespace ui {
namespace {

namespace OfflineRevenueComponentSystem = economy::OfflineRevenueComponentSystem;
using testing::BootedScreen;

// Boots a game on a sandbox, quits it, moves the sandbox clock and boots again, then checks what
// the offline revenue window offers and what each button pays. The sandbox outlives each boot,
// which is how the clock and the saved studio carry over from one run to the next. The offer is
// the cacheRewardValue of the component on the current scene. Payments are measured by zeroing the
// money, running the claim and reading the money back. Everything belonging to a boot has to be
// fetched anew after a return.
constexpr UIWindowId kOffline = UIWindowId::UIOfflineRevenue;
constexpr const char* kDesc = "Panel/MiddleArea/Reward/ES_MoneyText_OfflineRevenue/E_MoneyValueText";
constexpr const char* kAd = "Panel/ES_AdCurrencyValueBtnOfflineRevenue/E_AdCurrencyValueButton";
constexpr const char* kMoney = "Panel/ES_MoneyBtnOffline/E_MoneyButton";
constexpr const char* kClose = "Panel/ES_CloseBtn/E_CloseButton";
// Frames run after the ad button is tapped, so that the ad can end and pay before the money is
// read.
constexpr int kAdFrames = 160;
// In seconds, as ComeBackAfter expects; the sandbox clock takes milliseconds, so an hour reaches
// it as 3600 * 1000 = 3,600,000.
constexpr int64_t kHour = 3600;

class OfflineRevenueWindow : public ::testing::Test {
protected:
    // A studio whose first producer works, saved as it quits.
    OfflineRevenueWindow() {
        Boot();
        production::World& world = BootedScreen::World(1);
        // Unlocks and starts the first producer by calling the systems directly, with the unlock
        // first, instead of tapping through the start button and the pop-up.
        production::WorldSystem::UnlockFirstChild(world);
        production::ProducerSystem::ManualAvailable(
            *production::ProducerComponentSystem::GetFirstChild(production::ProductionLineSystem::GetProducerComponent(
                *production::ProductionLineComponentSystem::GetFirstChild(
                    *world.GetComponent<production::ProductionLineComponent>()))));
        boot->Frames(20, BootedScreen::kFrameMs);
        // An EXPECT, since the ASSERT macros return from the function on failure and a constructor
        // does not allow that.
        EXPECT_FALSE(BootedScreen::Visible(kOffline)) << "a new game has nothing to offer";
    }

    // Used for the first start and for each return. The 40 frames let the start-up finish, so that
    // an offer due is on screen when this returns.
    void Boot() {
        boot.emplace(sandbox);
        boot->Frames(40, BootedScreen::kFrameMs);
    }
    /// Quits, stays away `seconds`, and starts the game again.
    void ComeBackAfter(int64_t seconds) {
        // The game must be gone before the clock moves, so that the save made at the quit carries
        // the earlier time and the gap counts as absence. References into the old boot end here,
        // so tests keep plain numbers and call Offer() again.
        boot.reset();
        sandbox.Clock().Advance(seconds * 1000);
        Boot();
    }
    // Taps the centre of the node, then runs one frame so that the tap is handled. The node is
    // looked up on each call because a reboot replaces it.
    void Tap(const char* path) {
        testsupport::TapAt(boot->Engine(), testsupport::ScreenPointIn(
                                               boot->Engine(), BootedScreen::WindowNode(kOffline, path), 0.5f, 0.5f));
        boot->Frames(1, BootedScreen::kFrameMs);
    }
    [[nodiscard]] static economy::OfflineRevenueComponent& Offer() {
        return *BootedScreen::Scene().GetComponent<economy::OfflineRevenueComponent>();
    }
    [[nodiscard]] static bool Shown(const char* path) {
        // Looks at the parents too: a node that is on itself but sits under one that is off counts
        // as not shown.
        return BootedScreen::WindowNode(kOffline, path).ActiveInHierarchy();
    }
    [[nodiscard]] static std::string Text(std::string_view path) {
        return BootedScreen::WindowNode(kOffline, path).GetComponent<uikit::Text>()->GetText();
    }
    // With the money set to zero first, the balance afterwards is the payment itself. The claim
    // has to run whatever frames it needs, because the money is read as soon as it returns.
    template <class Claim> double Paid(Claim claim) {
        BootedScreen::SetMoney(0);
        claim();
        return economy::NumericHelper::GetMoney();
    }
    // Read from the running game, so the expected amounts follow the configured multiplier instead
    // of repeating it.
    [[nodiscard]] static int32_t AdMul() { return OfflineRevenueComponentSystem::GetOfflineAdMul(Offer()); }

    // Declared before the boot, which is built on it: members are destroyed in reverse order, so
    // the game goes first and the sandbox is still there while it quits.
    testsupport::GameSandbox sandbox{"offline-revenue"};
    std::optional<testsupport::GameBoot> boot;
};

TEST_F(OfflineRevenueWindow, WithAdsOnTheCloseButtonPaysThePlainAmountAndTheAdButtonTheMultipliedOne) {
    ComeBackAfter(kHour);
    ASSERT_TRUE(BootedScreen::Visible(kOffline));
    // Copied before the claim, because a claim sets the cached value back to zero.
    const double plain = Offer().cacheRewardValue;
    ASSERT_GT(plain, 0);
    EXPECT_TRUE(Shown(kAd));
    EXPECT_FALSE(Shown(kMoney)) << "the money button is for the game without rewarded ads";
    // Searches for the amount instead of comparing the whole label, so other text around it does
    // not matter.
    EXPECT_NE(Text(kDesc).find(economy::NumberUnitConversion::ToUnit(plain, 1000, 3)), std::string::npos)
        << Text(kDesc);
    EXPECT_EQ(Text(std::string(kAd) + "/E_MulBg/E_AdMulValue"), "x" + std::to_string(AdMul()));
    EXPECT_EQ(Paid([&] { Tap(kClose); }), plain);
    EXPECT_FALSE(BootedScreen::Visible(kOffline));

    ComeBackAfter(kHour);
    ASSERT_TRUE(BootedScreen::Visible(kOffline));
    const double again = Offer().cacheRewardValue;
    // Tap runs a single frame, so the ad's frames belong inside the claim; run after it, they
    // would come too late for the money Paid reads.
    EXPECT_EQ(Paid([&] {
                  Tap(kAd);
                  boot->Frames(kAdFrames, BootedScreen::kFrameMs);
              }),
              again * AdMul());
    EXPECT_FALSE(BootedScreen::Visible(kOffline));
    EXPECT_EQ(Offer().cacheRewardValue, 0);
}

TEST_F(OfflineRevenueWindow, WithAdsRemovedTheMoneyButtonAndTheCloseButtonBothPayTheMultipliedAmount) {
    for (const char* button : {kMoney, kClose}) {
        boot->Frames(1, BootedScreen::kFrameMs);
        // Set before the quit, so that the window put up by the next boot is already the one
        // without the ad button.
        BootedScreen::SetRewardAds(false);
        ComeBackAfter(kHour);
        ASSERT_TRUE(BootedScreen::Visible(kOffline)) << button;
        const double plain = Offer().cacheRewardValue;
        EXPECT_FALSE(Shown(kAd)) << button;
        EXPECT_FALSE(Shown(kDesc)) << button;
        ASSERT_TRUE(Shown(kMoney)) << button;
        // The whole label is compared here, spaces included, and the amount is multiplied before
        // it is shortened to a unit.
        EXPECT_EQ(Text(std::string(kMoney) + "/E_MoneyValue"),
                  "<sprite name=T_钱> " + economy::NumberUnitConversion::ToUnit(plain * AdMul(), 1000, 3) + " ")
            << button;
        EXPECT_EQ(Paid([&] { Tap(button); }), plain * AdMul()) << button;
        EXPECT_FALSE(BootedScreen::Visible(kOffline)) << button;
    }
}

TEST_F(OfflineRevenueWindow, AReturnShorterThanOnePeriodOffersNothing) {
    // Read from the boot that is about to quit and kept as a number. It is used as seconds: the
    // absence is five seconds short of one period.
    const int32_t period = OfflineRevenueComponentSystem::GetOfflineRevenueCalDuration(Offer());
    ComeBackAfter(period - 5);
    EXPECT_FALSE(BootedScreen::Visible(kOffline));
}

// The game in the background with the offer on screen was not running either: the offer on screen takes
// in that hour too, and pays it.
TEST_F(OfflineRevenueWindow, AFocusReturnWhileTheWindowIsUpAddsTheTimeAwayToTheOfferOnScreen) {
    ComeBackAfter(kHour);
    ASSERT_TRUE(BootedScreen::Visible(kOffline));
    const double plain = Offer().cacheRewardValue;
    // No frame runs between losing and regaining the focus, so the hour can only be noticed
    // through the focus return.
    boot->Engine().Focus(false);
    sandbox.Clock().Advance(kHour * 1000);
    boot->Engine().Focus(true);
    boot->Frames(2, BootedScreen::kFrameMs);
    EXPECT_TRUE(BootedScreen::Visible(kOffline));
    // The first hour came from the quit and the second from the background, so the offer must be
    // exactly double, not replaced by the newer hour alone.
    EXPECT_EQ(Offer().cacheRewardValue, 2 * plain) << "two hours away";
    EXPECT_NE(Text(kDesc).find(economy::NumberUnitConversion::ToUnit(2 * plain, 1000, 3)), std::string::npos)
        << Text(kDesc);
    EXPECT_TRUE(Shown(kAd));
    EXPECT_EQ(Paid([&] { Tap(kClose); }), 2 * plain);
}

TEST_F(OfflineRevenueWindow, AnAdThatTakesTheFocusAwayStillPaysTheMultipliedAmount) {
    ComeBackAfter(kHour);
    ASSERT_TRUE(BootedScreen::Visible(kOffline));
    const double plain = Offer().cacheRewardValue;
    EXPECT_EQ(Paid([&] {
                  Tap(kAd);
                  boot->Frames(10, BootedScreen::kFrameMs);
                  // The focus goes and comes back ten frames after the tap without the clock being
                  // moved, so the expected payment has no time away added to it. The full count of
                  // ad frames follows, for the ad to finish.
                  boot->Engine().Focus(false);
                  boot->Engine().Focus(true);
                  boot->Frames(kAdFrames, BootedScreen::kFrameMs);
              }),
              plain * AdMul());
    EXPECT_FALSE(BootedScreen::Visible(kOffline));
}

// Both cases run in the same game, one after the other: each is claimed at the end of its round,
// so the next starts with no offer left over.
TEST_F(OfflineRevenueWindow, AnOfferLeftOpenAtAQuitIsOfferedAgainAndAClaimEndsIt) {
    struct Case {
        const char* what;
        int64_t away;
    };
    const int64_t longest = OfflineRevenueComponentSystem::GetOfflineRevenueMaxDuration(Offer());
    for (const Case c : {Case{"an hour away", kHour}, Case{"longer than the longest absence paid", longest + kHour}}) {
        ComeBackAfter(c.away);
        ASSERT_TRUE(BootedScreen::Visible(kOffline)) << c.what;
        const double offered = Offer().cacheRewardValue;
        // Quits with the window still open. The ten extra seconds must not change the amount: 3610
        // seconds away in all offers the same as 3600, and so does an absence already beyond the
        // longest one paid.
        ComeBackAfter(10);
        ASSERT_TRUE(BootedScreen::Visible(kOffline)) << c.what;
        EXPECT_EQ(Offer().cacheRewardValue, offered) << c.what << ": nothing lost, nothing gained";
        EXPECT_EQ(Paid([&] { Tap(kClose); }), offered) << c.what;
    }
    // The same ten seconds as inside the loop, but after a claim: there the unclaimed offer came
    // back, here there is none to bring back.
    ComeBackAfter(10);
    EXPECT_FALSE(BootedScreen::Visible(kOffline)) << "the claim's save stamped the time";
}

} // namespace
} // namespace ui
