// The get-stars window opened from the upgrade window's header in a booted game: the ad claim while rewarded
// ads are on (no daily use, the header's button back after every reappear period), the counted get claim
// once they are removed (refused at the day's limit, the button back at the day boundary), and an ad left
// early or a close that change nothing.

#include <gtest/gtest.h>

#include "game/config/WorldConfig.h"
#include "game/economy/feature/LoadedTables.h"
#include "game/economy/feature/WrapDailyTimes.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/ui/main/windows/UIGetStars.h"
#include "tests/game/ui/main/BootedScreen.h"

namespace ui {
namespace {

namespace WorldSystem = production::WorldSystem;
using testing::BootedScreen;

constexpr UIWindowId kStars = UIWindowId::UIGetStars;
constexpr const char* kHeaderButton = "Panel/E_StarCount/E_Get5Stars";
constexpr const char* kAd = "Panel/ES_AdBtn/E_AdButton";
constexpr const char* kGet = "Panel/ES_GetBtn/E_GetButton";
constexpr const char* kClose = "Panel/ES_CloseBtn/E_CloseButton";
// Frames to run after the ad button is tapped, used both for an ad that pays and for one closed
// early, before the result is checked.
constexpr int kAdFrames = 160;
// Stars that one claim adds, the same for the ad button and the get button.
constexpr int32_t kReward = 3;

class GetStarsWindow : public ::testing::Test {
protected:
    // The order matters: the world is built and its get-stars feature switched on before the
    // upgrade window opens, and the frames then let the header settle before a test looks for its
    // button.
    GetStarsWindow() {
        BootedScreen::BuildEverything(World());
        World().uiUpgradeGetStarsFeatureComponent->active = true;
        UIComponentSystem::ShowWindow(BootedScreen::Windows(), UIWindowId::UIUpgrade).Forget();
        screen.boot.Frames(20, BootedScreen::kFrameMs);
    }

    [[nodiscard]] static production::World& World() { return BootedScreen::World(1); }
    [[nodiscard]] static economy::WrapDailyTimes& Daily() { return *World().starDailyTimes.Get(); }
    // Asks for activity in the hierarchy, so a button under a hidden parent also counts as not
    // offered.
    [[nodiscard]] static bool Offered() {
        return BootedScreen::WindowNode(UIWindowId::UIUpgrade, kHeaderButton).ActiveInHierarchy();
    }
    [[nodiscard]] static bool Shown(const char* path) {
        return BootedScreen::WindowNode(kStars, path).ActiveInHierarchy();
    }
    // A failed ASSERT here leaves only this helper; the test that called it carries on.
    void OpenFromHeader() {
        ASSERT_TRUE(Offered());
        screen.TapWindow(UIWindowId::UIUpgrade, kHeaderButton);
        ASSERT_TRUE(BootedScreen::Visible(kStars));
    }
    /// The reappear period of the get-stars offer, and a little more.
    void WaitForTheOfferToReappear() {
        // The sum is in milliseconds and is run as one-second frames. The extra one makes up for
        // the integer division: a sum of 60,032 would give 60 + 1 = 61 frames, so the wait is
        // never shorter than the period.
        const int64_t periodMs =
            economy::LoadedTables().Get<config::TbWorldConfig>()->GetStarsReapearDuration + 2 * BootedScreen::kFrameMs;
        screen.boot.Frames(static_cast<int>(periodMs / 1000) + 1, 1000);
    }
    BootedScreen screen{"get-stars"};
};

TEST_F(GetStarsWindow, WithAdsOnEachAdClaimGivesStarsWithoutADailyUseAndTheOfferComesBackAfterItsPeriod) {
    // The counter starts at its limit, so an ad claim that looked at it would be refused and the
    // star check below would fail.
    Daily().times = Daily().maxTimes;
    // The second round shows that the reappear timer starts again after a claim and does not work
    // just once.
    for (int claim = 1; claim <= 2; ++claim) {
        OpenFromHeader();
        EXPECT_TRUE(Shown(kAd)) << claim;
        EXPECT_FALSE(Shown(kGet)) << claim;
        // Taken after the window opens and before the tap, so the difference is this claim's
        // alone: a total of 10 must become 13.
        const int32_t stars = WorldSystem::GetTotalStar(World());
        screen.TapWindow(kStars, kAd);
        screen.boot.Frames(kAdFrames, BootedScreen::kFrameMs);
        EXPECT_FALSE(BootedScreen::Visible(kStars)) << claim;
        EXPECT_EQ(WorldSystem::GetTotalStar(World()), stars + kReward) << claim;
        EXPECT_EQ(Daily().times, Daily().maxTimes) << claim << ": not counted";
        EXPECT_FALSE(Offered()) << claim << ": the reappear timer runs";
        WaitForTheOfferToReappear();
        EXPECT_TRUE(Offered()) << claim << ": back whatever the daily counter";
    }
}

TEST_F(GetStarsWindow, WithAdsRemovedEachGetCountsADailyUseUntilTheLimitThenTheOfferWaitsForTheDayBoundary) {
    // Switched before the window opens, because the choice between the two buttons is checked as
    // soon as it is up.
    BootedScreen::SetRewardAds(false);
    // Leaves exactly one use, so the single claim below both succeeds and reaches the limit.
    Daily().times = Daily().maxTimes - 1;
    OpenFromHeader();
    EXPECT_TRUE(Shown(kGet));
    EXPECT_FALSE(Shown(kAd));
    const int32_t stars = WorldSystem::GetTotalStar(World());
    screen.TapWindow(kStars, kGet);
    EXPECT_FALSE(BootedScreen::Visible(kStars));
    EXPECT_EQ(WorldSystem::GetTotalStar(World()), stars + kReward);
    EXPECT_EQ(Daily().times, Daily().maxTimes);
    // The same wait brings the button back in the ad test, so here only the spent counter can be
    // keeping it hidden.
    WaitForTheOfferToReappear();
    EXPECT_FALSE(Offered()) << "the day's uses are spent";

    // A window opened before the limit was reached gives nothing once it is.
    UIComponentSystem::ShowWindow(BootedScreen::Windows(), kStars).Forget();
    screen.boot.Frames(1, BootedScreen::kFrameMs);
    // The window still closes on this tap, but the total stays at one reward above the start, not
    // two.
    screen.TapWindow(kStars, kGet);
    EXPECT_FALSE(BootedScreen::Visible(kStars));
    EXPECT_EQ(WorldSystem::GetTotalStar(World()), stars + kReward);

    // The reappear period has already passed, so clearing the daily counter is enough and one
    // frame brings the button back.
    WorldSystem::DailyTimesReset(World());
    screen.boot.Frames(1, BootedScreen::kFrameMs);
    EXPECT_TRUE(Offered()) << "a new day";
}

TEST_F(GetStarsWindow, AnAdLeftEarlyOrACloseChangesNothing) {
    // The outcome has to be scripted before the ad button is tapped, since it decides how the next
    // rewarded ad ends.
    BootedScreen::Ads().ScriptShow(platform::AdFormat::Rewarded, platform::LocalShowOutcome::ClosedEarly);
    const int32_t stars = WorldSystem::GetTotalStar(World());
    OpenFromHeader();
    screen.TapWindow(kStars, kAd);
    screen.boot.Frames(kAdFrames, BootedScreen::kFrameMs);
    // An unpaid ad leaves the window open, which is why the close button can be tapped next in the
    // same opening.
    EXPECT_TRUE(BootedScreen::Visible(kStars)) << "the ad did not pay";
    screen.TapWindow(kStars, kClose);
    EXPECT_FALSE(BootedScreen::Visible(kStars));
    EXPECT_EQ(WorldSystem::GetTotalStar(World()), stars);
    // Neither path starts the reappear timer, so the header button is there without any wait.
    EXPECT_TRUE(Offered());
}

} // namespace
} // namespace ui
