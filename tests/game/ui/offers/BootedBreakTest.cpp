/*
 * Boots the entire game and steps it frame by frame to check the interstitial loop from end to
 * end. The fixture's constructor leaves the loop started, and the test then waits for the tip, for
 * the rest window that follows it, and for the next tip after the player has taken the gems. All
 * times are simulated milliseconds added up from the frames run, so a wait of several minutes does
 * not take minutes of real time.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "game/economy/NumericHelper.h"
#include "game/economy/feature/WrapFeatureComponent.h"
#include "game/offers/ads/AdComponent.h"
#include "game/offers/ads/AdInterstitialComponent.h"
#include "game/offers/ads/AdInterstitialLoopComponent.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "tests/support/GameBoot.h"
#include "tests/support/ScreenProbes.h"

namespace ui {
namespace {

// The whole game headless on the local ad service, the interstitial loop switched on as producer progress
// switches it on.
class BootedBreak : public ::testing::Test {
protected:
    static constexpr int64_t kFrameMs = 50;

    BootedBreak() {
        // Two seconds of game time (40 frames of 50 ms) pass before the ad components are looked
        // up, because the lookups below dereference their results unchecked.
        boot.Frames(40, kFrameMs);
        offers::AdComponent& ad = *testsupport::GameBoot::Scene().GetComponent<offers::AdComponent>();
        offers::AdInterstitialComponent& interstitial = *offers::AdComponentSystem::GetAdInterstitial(ad);
        interstitial.GetComponent<economy::WrapFeatureComponent>()->active = true;
        offers::AdInterstitialLoopComponentSystem::Start(
            *offers::AdInterstitialComponentSystem::GetAdInterstitialLoop(interstitial));
    }

    [[nodiscard]] static UIComponent& Windows() { return *testsupport::GameBoot::Scene().GetComponent<UIComponent>(); }
    [[nodiscard]] static bool Visible(UIWindowId id) { return UIComponentSystem::IsWindowInVisible(Windows(), id); }
    /// Runs until the window shows (at most `limitMs`); the time it took.
    int64_t RunUntilShown(UIWindowId id, int64_t limitMs) {
        int64_t ms = 0;
        // Visibility is tested before each frame, so a window that is already up costs 0 ms. A
        // wait that runs out returns the limit rounded up to a whole frame: 4000 gives 80 frames
        // and 4000, which fails a "less than 4000" check.
        while (!Visible(id) && ms < limitMs) {
            boot.Frames(1, kFrameMs);
            ms += kFrameMs;
        }
        return ms;
    }

    // Declared before `boot`, which is built from it and is destroyed first.
    testsupport::GameSandbox sandbox{"booted-break"};
    testsupport::GameBoot boot{sandbox};
};

TEST_F(BootedBreak, TheLoopLeadsThroughTheTipToTheBreakWhoseGetButtonPaysAndClosesIt) {
    const int64_t firstLoopMs = RunUntilShown(UIWindowId::UIAdInterstitialTip, 400'000);
    ASSERT_TRUE(Visible(UIWindowId::UIAdInterstitialTip)) << "no tip within the loop";
    EXPECT_GT(firstLoopMs, 30'000) << "a loop lasts minutes, even sped up";
    // The wait begins with the tip just shown, so 3.5 s is 70 frames and leaves ten frames of
    // slack.
    EXPECT_LT(RunUntilShown(UIWindowId::UIRest, 4000), 4000) << "the break follows the tip's 3.5 s";
    EXPECT_FALSE(Visible(UIWindowId::UIAdInterstitialTip));

    const int32_t gems = economy::NumericHelper::GetGem();
    const scene::SceneObject& get = *UIFindHelper::FindDeepChild(
        *UIComponentSystem::GetWindow(Windows(), UIWindowId::UIRest)->UITransform(), "Panel/ES_GetBtn/E_GetButton");
    testsupport::TapAt(boot.Engine(), testsupport::ScreenPointIn(boot.Engine(), get, 0.5f, 0.5f));
    boot.Frames(1, kFrameMs);
    EXPECT_EQ(economy::NumericHelper::GetGem(), gems + 5);
    EXPECT_FALSE(Visible(UIWindowId::UIRest));

    // This wait starts right after the close, as the first one started right after the loop's
    // start, so the two are comparable. The tolerance of 1000 ms is 20 frames.
    const int64_t secondLoopMs = RunUntilShown(UIWindowId::UIAdInterstitialTip, 400'000);
    EXPECT_TRUE(Visible(UIWindowId::UIAdInterstitialTip));
    EXPECT_NEAR(static_cast<double>(secondLoopMs), static_cast<double>(firstLoopMs), 1000.0)
        << "the next break comes a full loop later";
}

} // namespace
} // namespace ui
