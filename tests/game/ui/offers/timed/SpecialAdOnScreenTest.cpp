// The special ads' window, its extension and the main screen's buttons as the window draws them, probed at
// their nodes. With MS_SCREENSHOT_DIR set, each picture is also written there as a PNG for a person to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "game/framework/EntityEventSystem.h"
#include "game/offers/sidebar/BoostAd.h"
#include "game/production/world/WorldSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowBoot.h"

namespace ui {
namespace {

using config::ESpecialAdType;

// Reference colours for the probes. Each comparison gives its own tolerance, since drawn pixels
// need not match exactly.
const testsupport::Rgba kGreen = testsupport::Rgba::Of("#4CC77A");
const testsupport::Rgba kTeal = testsupport::Rgba::Of("#22B5A8");
const testsupport::Rgba kMegaphoneRed = testsupport::Rgba::Of("#D8343F");
const testsupport::Rgba kHeartPink = testsupport::Rgba::Of("#F27BA0");

class SpecialAdsOnScreen : public ::testing::Test {
protected:
    // The game needs its start-up frames before there is a current world, whose component is
    // activated here.
    SpecialAdsOnScreen() {
        boot.Frames(90);
        offers::SpecialAdComponentSystem::Activate(Component());
    }

    // Must come before the probes of a test: the frames let pending changes reach the screen, and
    // the capture takes the picture. A failed write of the PNG is ignored and does not fail the
    // test.
    void Draw(const char* name) {
        boot.Frames(2);
        boot.Window().Capture();
        if (const char* folder = std::getenv("MS_SCREENSHOT_DIR"))
            static_cast<void>(boot.Window().Backend().WriteScreenshot(std::filesystem::path(folder) / name));
    }
    [[nodiscard]] static framework::EntityScene& Scene() { return testsupport::GameBoot::Scene(); }
    [[nodiscard]] static UIComponent& Windows() { return *Scene().GetComponent<UIComponent>(); }
    [[nodiscard]] static offers::SpecialAdComponent& Component() {
        return *production::WorldSystem::GetCurrentWorld(Scene())->GetComponent<offers::SpecialAdComponent>();
    }
    [[nodiscard]] static offers::SpecialAd& Ad(ESpecialAdType type) {
        return *offers::SpecialAdComponentSystem::GetChildByType(Component(), type);
    }
    // Adding the ad changes the model, and the event announces it to the rest of the game. The
    // buttons' test does both before it expects an ad on the main screen.
    static void Spawn(offers::SpecialAd& ad) {
        offers::SpecialAdComponentSystem::Add(Component(), ad);
        framework::EntityEventSystem::Instance()->Publish(Scene(),
                                                          offers::SpecialAdSpawnEvent{framework::EntityRef(ad)});
    }
    // The window must already be loaded and the path must exist, because both lookups are
    // dereferenced as they come.
    [[nodiscard]] static scene::SceneObject& Node(UIWindowId id, std::string_view path) {
        return *UIFindHelper::FindDeepChild(*UIComponentSystem::GetWindow(Windows(), id)->UITransform(), path);
    }
    // fx and fy are fractions of the node's rectangle: 0.5 and 0.5 give its centre, 0.1 and 0.5 a
    // point near one side at half height.
    [[nodiscard]] testsupport::Rgba At(UIWindowId id, std::string_view path, float fx, float fy) {
        return boot.Window().At(testsupport::ScreenPointIn(boot.Engine(), Node(id, path), fx, fy));
    }
    // The show is not awaited. The frames that follow must be enough for the window to load and
    // settle before it is drawn.
    void Show(UIWindowId id, offers::SpecialAd& ad) {
        UIComponentSystem::ShowWindow(Windows(), id, &ad).Forget();
        boot.Frames(160); // the decline button fades in
    }

    // Declared before the boot that is built on it: members are constructed in this order and
    // destroyed in reverse, so the sandbox outlives the game.
    testsupport::GameSandbox sandbox{"special-ads-on-screen"};
    testsupport::WindowBoot boot{sandbox};
};

TEST_F(SpecialAdsOnScreen, TheWindowAndItsExtensionShowTheAdAndTheButtonThatClaimsIt) {
    offers::SpecialAd& ad = Ad(ESpecialAdType::SuperAdvertise);
    Show(UIWindowId::UISpecialAd, ad);
    Draw("special_ad_first.png");
    EXPECT_TRUE(At(UIWindowId::UISpecialAd, "Panel/ES_GetBtn/E_GetButton", 0.1f, 0.5f).Near(kGreen, 16));
    EXPECT_TRUE(At(UIWindowId::UISpecialAd, "Panel/MiddleArea/E_BigImage", 0.5f, 0.09f).Near(kMegaphoneRed, 24));
    // Hidden before the extension is shown, so that the second picture holds one of the two
    // windows.
    UIComponentSystem::HideWindow(Windows(), UIWindowId::UISpecialAd);

    Show(UIWindowId::UISpecialAdExtend, Ad(ESpecialAdType::HotLive));
    Draw("special_ad_extend.png");
    EXPECT_TRUE(At(UIWindowId::UISpecialAdExtend, "Panel/ES_AdBtn/E_AdButton", 0.9f, 0.5f).Near(kTeal, 16));
}

TEST_F(SpecialAdsOnScreen, TheMainScreenShowsAWaitingAdAndARunningOneInItsGlow) {
    offers::SpecialAd& waiting = Ad(ESpecialAdType::SuperAdvertise);
    offers::SpecialAd& running = Ad(ESpecialAdType::EasyLike);
    Spawn(waiting);
    Spawn(running);
    // Both ads are spawned but only this one is claimed, which puts a waiting and a running ad
    // into the same picture.
    offers::SpecialAdSystem::ClaimGetReward(running);
    boot.Frames(4);
    Draw("special_ad_buttons.png");
    EXPECT_TRUE(
        At(UIWindowId::UIMain, "Panel/E_LeftGroup/ES_SpecialAdSuperAdvertise/E_SpecialAdsBtn/E_Icon", 0.5f, 0.09f)
            .Near(kMegaphoneRed, 24));
    const testsupport::Rgba heart =
        At(UIWindowId::UIMain, "Panel/E_LeftGroup/ES_SpecialAdEasyLike/E_SpecialAdsEffect", 0.5f, 0.5f);
    EXPECT_TRUE(heart.Near(kHeartPink, 32)) << heart;
}

} // namespace
} // namespace ui
