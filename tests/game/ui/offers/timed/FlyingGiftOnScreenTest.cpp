// The flying gifts' pop-ups and the main screen's countdowns and side-bar boosts as the window draws them,
// probed at their nodes. With MS_SCREENSHOT_DIR set, each picture is also written there as a PNG for a person
// to look at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "game/offers/sidebar/SideBarAd.h"
#include "game/offers/timed/FlyingObjectSystem.h"
#include "game/ui/framework/core/UIComponent.h"
#include "game/ui/framework/core/UIFindHelper.h"
#include "game/ui/framework/core/UIWindow.h"
#include "game/ui/main/UIMain.h"
#include "tests/support/ScreenProbes.h"
#include "tests/support/WindowBoot.h"

namespace ui {
namespace {

using config::EFlyingObjectType;

// The probes below accept a pixel when Near holds with a tolerance of 16, so these stay exact
// colours and the slack lives in the expectations.
const testsupport::Rgba kGreen = testsupport::Rgba::Of("#4CC77A");
const testsupport::Rgba kTeal = testsupport::Rgba::Of("#22B5A8");
const testsupport::Rgba kBadgeBlue = testsupport::Rgba::Of("#36B6F0");

// The constructor body runs once the sandbox and the window are built, so the 90 frames let the
// game come up before a test looks for its windows.
class FlyingGiftsOnScreen : public ::testing::Test {
protected:
    FlyingGiftsOnScreen() { boot.Frames(90); }

    // Two frames run first, so that a change made just before the call is drawn before the
    // capture.
    void Draw(const char* name) {
        boot.Frames(2);
        boot.Window().Capture(name);
    }
    [[nodiscard]] static UIComponent& Windows() { return *testsupport::GameBoot::Scene().GetComponent<UIComponent>(); }
    [[nodiscard]] static offers::FlyingObject& Bonus(EFlyingObjectType type) {
        return *offers::FlyingObjectComponentSystem::GetChild(
            *testsupport::GameBoot::Scene().GetComponent<offers::FlyingObjectComponent>(), type);
    }
    // The window must have been shown and the path must exist in it: both pointers are
    // dereferenced unchecked.
    [[nodiscard]] static scene::SceneObject& Node(UIWindowId id, std::string_view path) {
        return *UIFindHelper::FindDeepChild(*UIComponentSystem::GetWindow(Windows(), id)->UITransform(), path);
    }
    [[nodiscard]] testsupport::Rgba At(UIWindowId id, std::string_view path, float fx, float fy) {
        return boot.Window().At(testsupport::ScreenPointIn(boot.Engine(), Node(id, path), fx, fy));
    }
    // The window's opening is started and not waited for, so it completes during the frames that
    // follow. The bonus goes along as the window's data and must outlive its showing.
    void Show(UIWindowId id, EFlyingObjectType type) {
        UIComponentSystem::ShowWindow(Windows(), id, &Bonus(type)).Forget();
        boot.Frames(160); // the decline button fades in
    }

    // Declared before the boot, which takes it in its initialiser; swapping the two would hand
    // over an unbuilt sandbox.
    testsupport::GameSandbox sandbox{"flying-gifts-on-screen"};
    testsupport::WindowBoot boot{sandbox};
};

TEST_F(FlyingGiftsOnScreen, TheGiftPopupShowsItsRewardAndTheButtonThatClaimsIt) {
    Show(UIWindowId::UIFlyingObjectGift, EFlyingObjectType::FreeMoney);
    Draw("flying_gift_money.png");
    EXPECT_TRUE(At(UIWindowId::UIFlyingObjectGift, "Panel/ES_GetBtn/E_GetButton", 0.1f, 0.5f).Near(kGreen, 16));
    UIComponentSystem::HideWindow(Windows(), UIWindowId::UIFlyingObjectGift);

    // True means the free use is already taken, despite the name. Without it the pop-up would
    // offer the get button and the teal probe on the ad button would fail.
    Bonus(EFlyingObjectType::SpeedUp).firstTimeFreeAction = true;
    Show(UIWindowId::UIFlyingObjectGift, EFlyingObjectType::SpeedUp);
    Draw("flying_gift_speed_up.png");
    EXPECT_TRUE(At(UIWindowId::UIFlyingObjectGift, "Panel/ES_AdBtn/E_AdButton", 0.9f, 0.5f).Near(kTeal, 16));
    UIComponentSystem::HideWindow(Windows(), UIWindowId::UIFlyingObjectGift);

    // The free use is left untaken here: the extension asks for an ad either way.
    Show(UIWindowId::UIFlyingObjectGiftExtend, EFlyingObjectType::AutomaticCollectionNote);
    Draw("flying_gift_extend.png");
    EXPECT_TRUE(At(UIWindowId::UIFlyingObjectGiftExtend, "Panel/ES_AdBtn/E_AdButton", 0.9f, 0.5f).Near(kTeal, 16));
}

TEST_F(FlyingGiftsOnScreen, TheMainScreenShowsTheRunningBonusesAndTheSideBarBoosts) {
    // The claims go straight to the model, without pop-ups, so that no window covers the main
    // screen in the picture.
    for (const EFlyingObjectType type : {EFlyingObjectType::SpeedUp, EFlyingObjectType::AutomaticCollection,
                                         EFlyingObjectType::AutomaticCollectionNote})
        offers::FlyingObjectSystem::ClaimActionAdReward(Bonus(type));
    auto& boosts = *testsupport::GameBoot::Scene().GetComponent<offers::SideBarAdComponent>();
    for (const config::ESideBarAdType type :
         {config::ESideBarAdType::DoubleSpeed, config::ESideBarAdType::DoubleIncome}) {
        offers::SideBarAd& ad = *offers::SideBarAdComponentSystem::GetChild(boosts, type);
        // Both boosts are made active by hand, but only DoubleIncome is started, so the picture
        // holds one running boost and one waiting. The teal probe below reads the waiting one.
        ad.featureComponent.Get()->active = true;
        if (type == config::ESideBarAdType::DoubleIncome) offers::SideBarAdSystem::StartAction(ad);
    }
    UIMain& main = *GetMainWindow(testsupport::GameBoot::Scene());
    // The fields were written directly, so the two slots are refreshed by hand before the frames
    // run.
    for (const MainSlot slot : {MainSlot::SideBarAdDoubleSpeed, MainSlot::SideBarAdDoubleIncome})
        UIMainSystem::RefreshHosted(main, slot);
    boot.Frames(300);
    Draw("main_timed_offers.png");
    EXPECT_TRUE(
        At(UIWindowId::UIMain, "Panel/E_LeftGroup/ES_FlyingObjectSpeedUpCountDown", 0.08f, 0.45f).Near(kBadgeBlue, 16));
    EXPECT_TRUE(At(UIWindowId::UIMain, "Panel/EG_RightGroup/ES_SideBarAdDoubleSpeed", 0.08f, 0.5f).Near(kTeal, 16));
}

} // namespace
} // namespace ui
